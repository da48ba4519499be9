#include "page_bridge.h"

#include <emscripten.h>

#include <array>
#include <cstdlib>

// The page is the one the instance was made with (Module.page), not a global looked up by name.
// clang-format off
EM_JS(void, zewp_page_started, (const char* program, int length), {
  Module.page.started(UTF8ToString(program, length));
});
EM_JS(void, zewp_page_show, (const std::uint8_t* cells, int cells_length, int row, int column, int shown, int start,
                             int stop, const char* text, int length), {
  Module.page.show(HEAPU8.subarray(cells, cells + cells_length), row, column, shown !== 0, start, stop,
                UTF8ToString(text, length));
});
EM_JS(void, zewp_page_announce, (const char* words, int length), {
  Module.page.announce(UTF8ToString(words, length));
});
// A key's name into the module's buffer of size bytes: its length, 0 for a name too long to be a
// key's, -1 for no key.
EM_JS(int, zewp_page_take_key, (char* buffer, int size), {
  const name = Module.page.takeKey();
  if (name === null) return -1;
  return lengthBytesUTF8(name) < size ? stringToUTF8(name, buffer, size) : 0;
});
EM_ASYNC_JS(int, zewp_page_wait_key, (char* buffer, int size, double deadline), {
  const name = await Module.page.waitKey(deadline);
  if (name === null) return -1;
  return lengthBytesUTF8(name) < size ? stringToUTF8(name, buffer, size) : 0;
});
EM_JS(int, zewp_page_milliseconds_into_day, (), {
  const now = new Date();
  return ((now.getHours() * 60 + now.getMinutes()) * 60 + now.getSeconds()) * 1000 + now.getMilliseconds();
});
EM_JS(void, zewp_page_tone, (int frequency, double seconds), {
  Module.page.tone(frequency, seconds);
});
EM_JS(int, zewp_page_pauses_hold, (), {
  return Module.page.pausesHold() ? 1 : 0;
});
EM_JS(void, zewp_page_hand_over, (const char* program, int length, const char* state), {
  Module.page.handOver(UTF8ToString(program, length), UTF8ToString(state));
});
EM_JS(void, zewp_page_end, (), {
  Module.page.end();
});
EM_JS(void, zewp_page_fail, (const char* line), {
  Module.page.fail(UTF8ToString(line));
});
// The await that never ends: Asyncify unwinds this instance's stack back to the page, and nothing
// ever resumes it.
EM_ASYNC_JS(void, zewp_page_stop_here, (), {
  await new Promise(() => {});
});
// clang-format on

namespace zewp::browser::page {
namespace {

// Longer than the longest name of a key the browser gives.
std::array<char, 64> key_name;

std::optional<std::string_view> KeyName(int length) {
  if (length < 0) return std::nullopt;
  return std::string_view(key_name.data(), static_cast<std::size_t>(length));
}

}  // namespace

void Started(std::string_view program) { zewp_page_started(program.data(), static_cast<int>(program.size())); }

void Show(std::span<const std::uint8_t> cells, int cursor_row, int cursor_column, bool cursor_shown, int cursor_start,
          int cursor_stop, const std::string& text) {
  zewp_page_show(cells.data(), static_cast<int>(cells.size()), cursor_row, cursor_column, cursor_shown ? 1 : 0,
                 cursor_start, cursor_stop, text.data(), static_cast<int>(text.size()));
}

void Announce(std::string_view words) { zewp_page_announce(words.data(), static_cast<int>(words.size())); }

std::optional<std::string_view> TakeKey() {
  return KeyName(zewp_page_take_key(key_name.data(), static_cast<int>(key_name.size())));
}

std::optional<std::string_view> WaitKey(double deadline) {
  return KeyName(zewp_page_wait_key(key_name.data(), static_cast<int>(key_name.size()), deadline));
}
double Now() { return emscripten_get_now(); }
int MillisecondsIntoDay() { return zewp_page_milliseconds_into_day(); }
void Tone(int frequency, double seconds) { zewp_page_tone(frequency, seconds); }
bool PausesHold() { return zewp_page_pauses_hold() != 0; }

void HandOver(std::string_view program, const std::string& state_hex) {
  zewp_page_hand_over(program.data(), static_cast<int>(program.size()), state_hex.c_str());
}

void End() { zewp_page_end(); }
void Fail(const std::string& line) { zewp_page_fail(line.c_str()); }

void StopHere() {
  zewp_page_stop_here();
  std::abort();  // never reached: nothing resumes the wait
}

}  // namespace zewp::browser::page
