// The narrow seam between a lesson and the machine it runs on: the real terminal, or the scripted
// device of the tests. Keys, time, sound, drawing the screen, and the two ways a program ends.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "shared_state.h"
#include "text_screen.h"

namespace zewp::toolkit {

// A key as the scripts see it: one character, or NUL and the scan code for a key without one.
using Key = std::string;

enum class KeyWait {
  kNow,              // a key that is already waiting, or none
  kUntilNextSecond,  // a key, or none once the time of day has reached its next second
  kForever,          // block until a key arrives
};

class Device {
 public:
  virtual ~Device() = default;

  // Makes the learner see the screen as it is now (only what changed needs to be sent).
  virtual void Show(const TextScreen& screen) = 0;
  // The next key, within the wait given; Ctrl-C never arrives here.
  virtual std::optional<Key> ReadKey(KeyWait wait) = 0;
  // "HH:MM:SS" from the clock.
  virtual std::string TimeOfDay() = 0;
  // A tone of the frequency for ticks / 18.2 seconds; the console's standard beep.
  virtual void Tone(int frequency, int ticks) = 0;
  virtual void Beep() = 0;
  // True when the display cannot show colours.
  virtual bool DisplayIsMonochrome() = 0;
  // Starts the program of the set with that name, giving it the block. Does not return.
  [[noreturn]] virtual void HandOver(std::string_view program, const SharedState& state) = 0;
  // Ends the program; the learner is back at the shell. Does not return.
  [[noreturn]] virtual void EndProgram() = 0;
};

}  // namespace zewp::toolkit
