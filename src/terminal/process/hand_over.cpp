#include "terminal/process/hand_over.h"

#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string_view>

#include "terminal/process/terminal_restore.h"
#include "terminal/process/terminal_signals.h"
#include "terminal/settings/found_cursor.h"
#include "terminal/settings/modes_text.h"

namespace zewp::terminal {

int StartInPlace(const std::string& path, const std::string& name, const HandedOn& handed) {
  // From here on a signal waits for the next program, or for this one should the exec fail.
  signals::BlockCaught();
  setenv(toolkit::kStateVariable, toolkit::EncodeState(handed.state).c_str(), 1);
  setenv(kScreenVariable, handed.alternate_screen ? "alternate" : "normal", 1);
  setenv(kModesVariable, ModesText(handed.original_modes).c_str(), 1);
  if (handed.cursor != HandedCursor{}) setenv(kCursorVariable, HandedCursorText(handed.cursor).c_str(), 1);
  if (!handed.typed_ahead.empty()) setenv(kTypedVariable, TypedAheadText(handed.typed_ahead).c_str(), 1);
  char* const arguments[] = {const_cast<char*>(name.c_str()), nullptr};
  execv(path.c_str(), arguments);
  const int fault = errno;
  for (const char* name : {kScreenVariable, kModesVariable, kCursorVariable, kTypedVariable}) unsetenv(name);
  return fault;
}

void GiveBackHandedTerminal(const HandedTerminal& handed, std::string_view restore_bytes, int input_fd, int output_fd) {
  restore::SaveModes(input_fd, output_fd, handed.original_modes);
  restore::SetRestoreBytes(restore_bytes);
  restore::GiveBack();
}

}  // namespace zewp::terminal
