#include "hand_over.h"

#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "modes_text.h"
#include "terminal_signals.h"

namespace zewp::terminal {

int StartInPlace(const std::string& path, const std::string& name, const HandedOn& handed) {
  // From here on a signal waits for the next program, or for this one should the exec fail.
  signals::BlockCaught();
  setenv(toolkit::kStateVariable, toolkit::EncodeState(handed.state).c_str(), 1);
  setenv(kScreenVariable, handed.alternate_screen ? "alternate" : "normal", 1);
  setenv(kModesVariable, ModesText(handed.original_modes).c_str(), 1);
  char* const arguments[] = {const_cast<char*>(name.c_str()), nullptr};
  execv(path.c_str(), arguments);
  const int fault = errno;
  unsetenv(kScreenVariable);
  unsetenv(kModesVariable);
  return fault;
}

std::optional<termios> TakeHandedModes(const termios& now) {
  const char* text = std::getenv(kModesVariable);
  std::optional<termios> modes = text ? ModesFromText(text, now) : std::nullopt;
  unsetenv(kModesVariable);
  return modes;
}

}  // namespace zewp::terminal
