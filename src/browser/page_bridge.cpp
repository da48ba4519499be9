#include "page_bridge.h"

#include <emscripten.h>

#include <cstdlib>

// clang-format off
EM_JS(void, zewp_page_started, (const char* program, int length), {
  zewpPage.started(UTF8ToString(program, length));
});
EM_JS(void, zewp_page_show, (const std::uint8_t* cells, int row, int column, int shown, int start, int stop,
                             const char* text, int length), {
  zewpPage.show(HEAPU8.subarray(cells, cells + 4000), row, column, shown !== 0, start, stop, UTF8ToString(text, length));
});
EM_JS(int, zewp_page_take_key, (), {
  return zewpPage.takeKey();
});
EM_ASYNC_JS(int, zewp_page_wait_key, (double deadline), {
  return await zewpPage.waitKey(deadline);
});
EM_JS(int, zewp_page_milliseconds_into_day, (), {
  const now = new Date();
  return ((now.getHours() * 60 + now.getMinutes()) * 60 + now.getSeconds()) * 1000 + now.getMilliseconds();
});
EM_JS(void, zewp_page_tone, (int frequency, double seconds), {
  zewpPage.tone(frequency, seconds);
});
EM_JS(void, zewp_page_hand_over, (const char* program, int length, const char* state), {
  zewpPage.handOver(UTF8ToString(program, length), UTF8ToString(state));
});
EM_JS(void, zewp_page_end, (), {
  zewpPage.end();
});
EM_JS(void, zewp_page_fail, (const char* line), {
  zewpPage.fail(UTF8ToString(line));
});
// The await that never ends: Asyncify unwinds this instance's stack back to the page, and nothing
// ever resumes it.
EM_ASYNC_JS(void, zewp_page_stop_here, (), {
  await new Promise(() => {});
});
// clang-format on

namespace zewp::browser::page {

void Started(std::string_view program) { zewp_page_started(program.data(), static_cast<int>(program.size())); }

void Show(const std::uint8_t* cells, int cursor_row, int cursor_column, bool cursor_shown, int cursor_start,
          int cursor_stop, const std::string& text) {
  zewp_page_show(cells, cursor_row, cursor_column, cursor_shown ? 1 : 0, cursor_start, cursor_stop, text.data(),
                 static_cast<int>(text.size()));
}

int TakeKey() { return zewp_page_take_key(); }
int WaitKey(double deadline) { return zewp_page_wait_key(deadline); }
double Now() { return emscripten_get_now(); }
int MillisecondsIntoDay() { return zewp_page_milliseconds_into_day(); }
void Tone(int frequency, double seconds) { zewp_page_tone(frequency, seconds); }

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
