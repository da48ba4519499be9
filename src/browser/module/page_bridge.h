// The page as the module sees it: the one place that calls out of WebAssembly, into the page that
// the instance was made with (its Module.page, which implements the bridge's interface ZewpPage,
// bridge/page_bridge.d.ts). Each call is one event or one question; page_calls.js, the module's
// JavaScript library, passes it on, and the type check holds that library to the interface.
// WaitKey and StopHere yield to the browser's event loop by Asyncify.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace zewp::browser::page {

// The running program's name, for the title.
void Started(std::string_view program);
// The screen, crossing once: its pairs of code page 437 byte and attribute, row by row, and its
// cursor.
void Show(std::span<const std::uint8_t> cells, int cursor_row, int cursor_column, bool cursor_shown, int cursor_start,
          int cursor_stop);
// Words for a listener, what the module's speech says once the screen has settled (UTF-8, a line
// for each thing said).
void Announce(std::string_view words);
// The name of the next key as KeyFromPage reads it (valid until the next call), or none: at once,
// or waiting until the deadline on Now() (a negative deadline: until a key comes). Waiting runs no
// script; a deadline is one timer. A name too long for any key comes as an empty one.
std::optional<std::string_view> TakeKey();
std::optional<std::string_view> WaitKey(double deadline);
// performance.now(), and the milliseconds since local midnight by the browser's clock.
double Now();
int MillisecondsIntoDay();
// A tone of the PC speaker, and the console's beep, which refuses a key.
void Tone(int frequency, double seconds);
void Beep(int frequency, double seconds);
// Whether the page's Hold pauses is on: a question, with nothing said (the toolkit's speech says
// a held pause).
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
