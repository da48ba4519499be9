// The console operations the lesson scripts call, on one TextScreen, with a Device for keys,
// time, sound and the end of the program. Each wait for the learner says what is new on the screen
// through the device, by the speech's view of it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "device.h"
#include "speech/speech_view.h"
#include "text_screen.h"

namespace zewp::toolkit {

// SetCursor's arguments; any left out stays as it is.
struct CursorPlace {
  std::optional<int> row;
  std::optional<int> column;
  std::optional<bool> visible;
  std::optional<CursorShape> shape;  // start and stop line
};

class Console {
 public:
  explicit Console(Device& device) : device_(device) {}

  TextScreen& screen() { return screen_; }
  const TextScreen& screen() const { return screen_; }
  Device& device() { return device_; }

  // Text screen of 80x25, colour 7 on 0.
  void InitTextScreen();
  void ClearScreen();
  void SetCursor(const CursorPlace& place);
  void SetTextColor(int foreground, int background);
  // Texts are code page 437 bytes.
  void PrintText(std::string_view text);
  void PrintLine(std::string_view text);
  // Prints the item a selector now stands on (TextScreen::PrintSelected).
  void PrintSelected(std::string_view text) { screen_.PrintSelected(text); }

  // At once: a key that waits, or none. A look at the keyboard while drawing: nothing is said.
  std::optional<Key> PollKey();
  // A key, or none once the clock, which read the time given, shows its next second: the timed
  // pause's wait, on a settled screen.
  std::optional<Key> WaitKeyOrNextSecond(ClockTime now);
  // Blocks until a key arrives and gives the whole key; the screen has settled.
  Key WaitKey();
  // The next wait is a pause that only Space ends, which is said last.
  void PauseHolds() { speech_.PauseHolds(); }
  // Waits for one key and gives its first character (NUL for a key without a character code).
  char WaitChar();
  // Prints the prompt and "? ", echoes the typing (Backspace erases) until Return, ends the line.
  std::string ReadLine(std::string_view prompt);

  void Tone(int frequency, int ticks);
  // The wrong-key tone, said as "Wrong key."
  void WrongKeyTone();
  // The standard beep, which refuses a key: "Key refused."
  void Beep();
  ClockTime TimeOfDay() { return device_.TimeOfDay(); }
  bool DisplayIsMonochrome();
  // The soft-key label line and texts have no counterpart on a terminal.
  void SoftKeyLineOff() {}
  void ClearSoftKey(int /*function_key*/) {}

  [[noreturn]] void HandOver(std::string_view program, const SharedState& state);
  // Says the end, then ends the program.
  [[noreturn]] void EndProgram();

 private:
  // The screen is shown and has settled: what is new on it is said.
  void Settle();
  std::optional<Key> Read(std::optional<Milliseconds> deadline);

  Device& device_;
  TextScreen screen_;
  speech::SpeechView speech_;
};

}  // namespace zewp::toolkit
