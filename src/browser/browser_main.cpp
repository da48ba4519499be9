// The entry of the module: the page calls zewp_run with the program and the block its address
// names (or the ones a hand-over gives), each time in a fresh instance of the module. The page
// copies the two texts into a buffer of the module's, never onto its stack.
#include <emscripten.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "browser_device.h"
#include "page_bridge.h"
#include "page_start.h"
#include "programs/program_table.h"
#include "toolkit/lesson.h"

namespace {

// Far more than any address the page takes; the module's memory is a few megabytes.
constexpr int kLargestAddressText = 256 * 1024;
std::string address_text;

// The text of length bytes at offset in the buffer; a negative length: none given.
std::optional<std::string_view> Given(std::size_t offset, int length) {
  if (length < 0) return std::nullopt;
  return std::string_view(address_text).substr(offset, static_cast<std::size_t>(length));
}

}  // namespace

// Room for the program's name and the state block, each as UTF-8 with a NUL after it, one after
// the other; null when bytes is more than the module takes.
extern "C" EMSCRIPTEN_KEEPALIVE char* zewp_address_buffer(int bytes) {
  if (bytes < 0 || bytes > kLargestAddressText) return nullptr;
  address_text.assign(static_cast<std::size_t>(bytes), '\0');
  return address_text.data();
}

// The lengths in bytes of the program's name and the state block in the buffer, as the address
// gives them; -1 when it gives none.
extern "C" EMSCRIPTEN_KEEPALIVE void zewp_run(int program_length, int state_length) {
  using namespace zewp;
  const std::size_t program_room = program_length < 0 ? 0 : static_cast<std::size_t>(program_length) + 1;
  const std::size_t state_room = state_length < 0 ? 0 : static_cast<std::size_t>(state_length) + 1;
  if (program_room + state_room > address_text.size()) {
    browser::page::Fail("The tutorial cannot start: the address did not reach it whole.");
    return;
  }
  const auto set = programs::AllPrograms();
  const browser::PageStart start =
      browser::ReadPageStart(set, Given(0, program_length), Given(program_room, state_length));
  if (!start.program) {
    browser::page::Fail(start.error);
    return;
  }
  browser::page::Started(start.program->name);
  browser::BrowserDevice device(set);
  toolkit::Lesson lesson(device, start.state, *start.program);
  toolkit::PlayProgram(*start.program, lesson);
  // A script ends by a hand-over or the end of the program; one that returns ends here.
  lesson.console().EndProgram();
}
