// The narrow seam between a lesson and the machine it runs on: the real terminal, the web page,
// or the scripted device of the tests. Drawing the screen, saying what is new on it, keys until a
// deadline on the device's clock, the time of day, sound, the learner's choice of pauses, and the
// two ways a program ends.
#pragma once

#include <optional>
#include <string_view>

#include "clock.h"
#include "key.h"
#include "shared_state.h"
#include "text_screen.h"

namespace zewp::toolkit {

class Device {
 public:
  virtual ~Device() = default;

  // Makes the learner see the screen as it is now (only what changed needs to be drawn).
  virtual void Show(const TextScreen& screen) = 0;
  // Words for a listener (UTF-8, one line for each thing said): what is new on the screen shown,
  // once the lesson waits for the learner, and the end before the program ends.
  virtual void Announce(std::string_view words) = 0;
  // What the learner's typing wrote on the screen since (UTF-8), before the words of the same
  // wait: never said, since a screen reader says the keys; a device that writes the speech as
  // text shows it, as a terminal echoes typing.
  virtual void EchoTyping(std::string_view typed) = 0;
  // The next key, waiting for it until the deadline on Now(): without a deadline until a key
  // comes, with one that has passed only a key already waiting. Ctrl-C never arrives here.
  virtual std::optional<Key> ReadKey(std::optional<Milliseconds> deadline) = 0;
  // The monotonic clock that deadlines are read on.
  virtual Milliseconds Now() = 0;
  // The local time of day.
  virtual ClockTime TimeOfDay() = 0;
  // A tone of the frequency for ticks / 18.2 seconds; the console's standard beep.
  virtual void Tone(int frequency, int ticks) = 0;
  virtual void Beep() = 0;
  // True when the display cannot show colours.
  virtual bool DisplayIsMonochrome() = 0;
  // True when the learner asked for time to listen: a timed pause then lasts until Space.
  virtual bool PausesHold() = 0;
  // How often the screen has been hidden from the learner so far (a terminal window too small to
  // show it, with a note in its place): a timed pause waits meanwhile and starts again after each.
  virtual int TimesScreenHidden() { return 0; }
  // Starts the program of the set with that name, giving it the block. Does not return.
  [[noreturn]] virtual void HandOver(std::string_view program, const SharedState& state) = 0;
  // Ends the program; the learner is back at the prompt. Does not return.
  [[noreturn]] virtual void EndProgram() = 0;
};

}  // namespace zewp::toolkit
