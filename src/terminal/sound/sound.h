// The sound of the tutorial: the wrong-key tone and the console's beep, on the sound card where
// there is one, otherwise as the terminal's bell; or, where nothing is to be heard, as a flash of
// the screen, so that a wrong key is always seen or heard.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "terminal/sound/alsa_speaker.h"
#include "terminal/sound/sound_places.h"

namespace zewp::terminal {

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

// Flashes the screen for a tone and for a beep alike: the lessons tell a learner by the tone that a
// key was wrong.
class ScreenFlash : public Sound {
 public:
  explicit ScreenFlash(std::function<void()> flash) : flash_(std::move(flash)) {}
  void Tone(int, int) override { flash_(); }
  void Beep() override { flash_(); }

 private:
  std::function<void()> flash_;
};

class Silence : public Sound {
 public:
  void Tone(int, int) override {}
  void Beep() override {}
};

// Opens the sound card at the first sound: its player, or none when there is no card.
using SoundCardOpener = std::function<std::unique_ptr<TonePlayer>()>;
// ALSA's default device, where the places show that a sound device may be there.
SoundCardOpener DefaultSoundCard(SoundPlaces places);

// What a ZEWP_TUTORIAL_SOUND setting asks for.
enum class SoundChoice {
  kSpeaker,  // "speaker", no setting and anything else: the sound card, or the bell without one
  kBell,     // "bell": the terminal's bell
  kFlash,    // "flash" and "off": the screen flashes, nothing sounds
  kSilent,   // "silent": neither sound nor flash
};

// The sound of a choice; flash_screen flashes the screen once.
std::unique_ptr<Sound> MakeSound(SoundChoice choice, std::function<void(std::string_view)> write_to_terminal,
                                 std::function<void()> flash_screen, SoundCardOpener open_card);

}  // namespace zewp::terminal
