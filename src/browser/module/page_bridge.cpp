#include "page_bridge.h"

#include <emscripten.h>

#include <array>
#include <cstdlib>

// The calls into the page, each defined by the module's JavaScript library (page_calls.js): a
// call that it does not define is an undefined symbol, and the link fails.
extern "C" {
void zewp_page_started(const char* program, int length);
void zewp_page_show(const std::uint8_t* cells, int cells_length, int row, int column, int shown, int start, int stop);
void zewp_page_announce(const char* words, int length);
// A key's name into the buffer of size bytes: its length, 0 for a name too long to be a key's, -1
// for no key.
int zewp_page_take_key(char* buffer, int size);
int zewp_page_wait_key(char* buffer, int size, double deadline);
int zewp_page_milliseconds_into_day();
void zewp_page_tone(int frequency, double seconds);
void zewp_page_beep(int frequency, double seconds);
int zewp_page_pauses_hold();
void zewp_page_hand_over(const char* program, int length, const char* state);
void zewp_page_end();
void zewp_page_fail(const char* line);
void zewp_page_stop_here();
}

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
          int cursor_stop) {
  zewp_page_show(cells.data(), static_cast<int>(cells.size()), cursor_row, cursor_column, cursor_shown ? 1 : 0,
                 cursor_start, cursor_stop);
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
void Beep(int frequency, double seconds) { zewp_page_beep(frequency, seconds); }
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
