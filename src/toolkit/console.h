// The console operations the lesson scripts call, on one TextScreen, with a Device for keys,
// time, sound and the end of the program.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "device.h"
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

  // At once: a key that waits, or none.
  std::optional<Key> PollKey();
  // A key, or none once the clock, which read the time given, shows its next second: the timed
  // pause's wait.
  std::optional<Key> WaitKeyOrNextSecond(ClockTime now);
  // Blocks until a key arrives and gives the whole key.
  Key WaitKey();
  // Waits for one key and gives its first character (NUL for a key without a character code).
  char WaitChar();
  // Prints the prompt and "? ", echoes the typing (Backspace erases) until Return, ends the line.
  std::string ReadLine(std::string_view prompt);

  void Tone(int frequency, int ticks);
  void Beep();
  ClockTime TimeOfDay() { return device_.TimeOfDay(); }
  bool DisplayIsMonochrome();
  // The soft-key label line and texts have no counterpart on a terminal.
  void SoftKeyLineOff() {}
  void ClearSoftKey(int /*function_key*/) {}

  [[noreturn]] void HandOver(std::string_view program, const SharedState& state);
  [[noreturn]] void EndProgram();

 private:
  Device& device_;
  TextScreen screen_;
};

}  // namespace zewp::toolkit
