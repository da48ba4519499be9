// The sound of the tutorial: the wrong-key tone and the console's beep, on the sound card where
// there is one, otherwise as the terminal's bell.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "alsa_speaker.h"

namespace zewp::terminal {

inline constexpr const char* kSoundVariable = "ZEWP_TUTORIAL_SOUND";

class Sound {
 public:
  virtual ~Sound() = default;
  // A tone of the frequency for ticks / 18.2 seconds.
  virtual void Tone(int frequency, int ticks) = 0;
  virtual void Beep() = 0;
  // The sound card is let go before a hand-over or a suspend.
  virtual void Close() {}
};

// Rings the terminal bell, one BEL, for a tone and for a beep alike.
class TerminalBell : public Sound {
 public:
  explicit TerminalBell(std::function<void(std::string_view)> write) : write_(std::move(write)) {}
  void Tone(int, int) override { write_("\a"); }
  void Beep() override { write_("\a"); }

 private:
  std::function<void(std::string_view)> write_;
};

class Silence : public Sound {
 public:
  void Tone(int, int) override {}
  void Beep() override {}
};

// Opens the sound card at the first sound: its player, or none when there is no card.
using SoundCardOpener = std::function<std::unique_ptr<TonePlayer>()>;
// ALSA's default device.
std::unique_ptr<TonePlayer> OpenDefaultSoundCard();

// The sound for a ZEWP_TUTORIAL_SOUND setting: "off" is silence, "bell" the terminal bell;
// "speaker", no setting and anything else the sound card, or the bell when there is none.
std::unique_ptr<Sound> MakeSound(const char* setting, std::function<void(std::string_view)> write_to_terminal,
                                 SoundCardOpener open_card = OpenDefaultSoundCard);
// Whether a setting is one of speaker, bell and off, or none at all (unset or empty); any other
// is worth a warning before MakeSound takes the default for it.
bool IsKnownSoundSetting(const char* setting);

}  // namespace zewp::terminal
