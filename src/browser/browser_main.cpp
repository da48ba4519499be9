// The entry of the module: the page calls zewp_run with the program and the block its address
// names (or the ones a hand-over gives), each time in a fresh instance of the module.
#include <emscripten.h>

#include <optional>
#include <string_view>

#include "browser_device.h"
#include "page_bridge.h"
#include "page_start.h"
#include "programs/program_table.h"
#include "toolkit/lesson.h"

namespace {

std::optional<std::string_view> Given(const char* text) {
  if (!text) return std::nullopt;
  return std::string_view(text);
}

}  // namespace

// program, state: as the address gives them; null when it gives none.
extern "C" EMSCRIPTEN_KEEPALIVE void zewp_run(const char* program, const char* state) {
  using namespace zewp;
  const auto set = programs::AllPrograms();
  const browser::PageStart start = browser::ReadPageStart(set, Given(program), Given(state));
  if (!start.program) {
    browser::page::Fail(start.error);
    return;
  }
  browser::page::Started(start.program->name);
  browser::BrowserDevice device(set);
  toolkit::Lesson lesson(device, start.state, *start.program);
  toolkit::PlayProgram(*start.program, lesson);
}
