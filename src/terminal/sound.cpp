#include "sound.h"

#include <string_view>

#include "alsa_speaker.h"

namespace zewp::terminal {
namespace {

// Tones on the sound card; the bell stands in whenever the card is gone or was never there.
class Speaker : public Sound {
 public:
  Speaker(std::unique_ptr<TonePlayer> player, std::function<void(std::string_view)> write_to_terminal)
      : player_(std::move(player)), bell_(std::move(write_to_terminal)) {}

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
  }
  void Reopen() override {
    if (!player_) player_ = OpenAlsaSpeaker().speaker;
  }

 private:
  bool Playing() const { return player_ && player_->is_open(); }

  std::unique_ptr<TonePlayer> player_;
  TerminalBell bell_;
};

}  // namespace

std::unique_ptr<Sound> MakeSound(const char* setting, std::function<void(std::string_view)> write_to_terminal) {
  const std::string_view choice = setting ? setting : "";
  if (choice == "off") return std::make_unique<Silence>();
  if (choice == "bell") return std::make_unique<TerminalBell>(std::move(write_to_terminal));
  SpeakerOpening opening = OpenAlsaSpeaker();
  if (!opening.speaker) return std::make_unique<TerminalBell>(std::move(write_to_terminal));
  return std::make_unique<Speaker>(std::move(opening.speaker), std::move(write_to_terminal));
}

}  // namespace zewp::terminal
