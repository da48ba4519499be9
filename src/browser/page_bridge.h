// The page's script as the module sees it: the one place that calls out of WebAssembly, into the
// page that the instance was made with (its Module.page: page.js's zewpPage). WaitKey and StopHere
// yield to the browser's event loop by Asyncify.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace zewp::browser::page {

// The running program's name, for the title.
void Started(std::string_view program);
// cells: the screen's pairs of code page 437 byte and attribute, row by row; text: the screen as
// ScreenText gives it.
void Show(std::span<const std::uint8_t> cells, int cursor_row, int cursor_column, bool cursor_shown, int cursor_start,
          int cursor_stop, const std::string& text);
// Words for a listener, what the module's speech says (UTF-8 lines).
void Announce(std::string_view words);
// The name of the next key as KeyFromPage reads it (valid until the next call), or none: at once,
// or waiting until the deadline on Now() (a negative deadline: until a key comes). Waiting runs no
// script; a deadline is one timer. A name too long for any key comes as an empty one.
std::optional<std::string_view> TakeKey();
std::optional<std::string_view> WaitKey(double deadline);
// performance.now(), and the milliseconds since local midnight by the browser's clock.
double Now();
int MillisecondsIntoDay();
void Tone(int frequency, double seconds);
// Whether the page's Hold pauses is on: each timed pause waits for Space.
bool PausesHold();
// Sets the address for the next program and starts it in a new instance of the module.
void HandOver(std::string_view program, const std::string& state_hex);
// The line under the screen that the tutorial has ended, and the button to start it again.
void End();
// One line in the page's error line; the keys are no longer taken.
void Fail(const std::string& line);
// Gives the browser back for good: this instance of the module never runs again.
[[noreturn]] void StopHere();

}  // namespace zewp::browser::page
