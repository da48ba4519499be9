// The entry of the module: the page calls zewp_run with the program and the block its address
// names (or the ones a hand-over gives), each time in a fresh instance of the module.
#include <emscripten.h>

#include <cstddef>
#include <optional>
#include <string_view>

#include "browser_device.h"
#include "page_bridge.h"
#include "page_start.h"
#include "programs/program_table.h"
#include "toolkit/lesson.h"

namespace {

// A part of the address as the page copied it into the module's memory; a negative length: none.
std::optional<std::string_view> Given(const char* text, int length) {
  if (length < 0 || (length > 0 && !text)) return std::nullopt;
  return std::string_view(text, static_cast<std::size_t>(length));
}

}  // namespace

// How many bytes of each part of the address the page copies in at the most: one more than is
// ever read, so that a longer part is seen as too long.
extern "C" EMSCRIPTEN_KEEPALIVE int zewp_address_part_room() {
  return static_cast<int>(zewp::browser::kLongestAddressPart + 1);
}

// program, state: the bytes of each as the address gives them, copied into the module's heap by
// the page, and their lengths (-1 when the address gives none).
extern "C" EMSCRIPTEN_KEEPALIVE void zewp_run(const char* program, int program_length, const char* state,
                                              int state_length) {
  using namespace zewp;
  const auto set = programs::AllPrograms();
  const browser::PageStart start =
      browser::ReadPageStart(set, Given(program, program_length), Given(state, state_length));
  if (!start.program) {
    browser::page::Fail(start.error);
    return;
  }
  browser::page::Started(start.program->name);
  browser::BrowserDevice device(set);
  toolkit::Lesson lesson(device, start.state, *start.program);
  toolkit::PlayProgram(*start.program, lesson);
}
