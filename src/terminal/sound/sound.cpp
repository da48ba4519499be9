#include "terminal/sound/sound.h"

#include <string_view>

#include "terminal/sound/alsa_speaker.h"

namespace zewp::terminal {
namespace {

// Tones on the sound card; the bell stands in whenever the card is gone or was never there.
// The card is opened at the first sound, not at start: most screens never sound, and reading the
// sound system's configuration would cost every program its start-up time and memory.
class Speaker : public Sound {
 public:
  Speaker(std::function<void(std::string_view)> write_to_terminal, SoundCardOpener open_card)
      : open_card_(std::move(open_card)), bell_(std::move(write_to_terminal)) {}

  void Tone(int frequency, int ticks) override {
    if (Playing()) {
      player_->Tone(frequency, ticks);
    } else {
      bell_.Tone(frequency, ticks);
    }
  }
  void Beep() override {
    if (Playing()) {
      player_->Beep();
    } else {
      bell_.Beep();
    }
  }
  void Close() override {
    if (player_) player_->Close();
    player_.reset();
    tried_ = false;  // opened again at the next sound, after a resume
  }

 private:
  bool Playing() {
    if (!tried_) {
      player_ = open_card_();
      tried_ = true;
    }
    return player_ && player_->is_open();
  }

  SoundCardOpener open_card_;
  std::unique_ptr<TonePlayer> player_;
  bool tried_ = false;
  TerminalBell bell_;
};

}  // namespace

SoundCardOpener DefaultSoundCard(SoundPlaces places) {
  return [places = std::move(places)]() -> std::unique_ptr<TonePlayer> {
    if (!SoundMayBeThere(places)) return nullptr;
    return OpenAlsaSpeaker().speaker;
  };
}

std::unique_ptr<Sound> MakeSound(SoundChoice choice, std::function<void(std::string_view)> write_to_terminal,
                                 std::function<void()> flash_screen, SoundCardOpener open_card) {
  switch (choice) {
    case SoundChoice::kBell:
      return std::make_unique<TerminalBell>(std::move(write_to_terminal));
    case SoundChoice::kFlash:
      return std::make_unique<ScreenFlash>(std::move(flash_screen));
    case SoundChoice::kSilent:
      return std::make_unique<Silence>();
    case SoundChoice::kSpeaker:
      break;
  }
  return std::make_unique<Speaker>(std::move(write_to_terminal), std::move(open_card));
}

}  // namespace zewp::terminal
