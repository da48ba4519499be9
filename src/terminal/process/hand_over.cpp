#include "terminal/process/hand_over.h"

#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string_view>

#include "terminal/database/terminfo.h"
#include "terminal/process/modes_text.h"
#include "terminal/process/terminal_restore.h"
#include "terminal/process/terminal_signals.h"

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

std::optional<HandedTerminal> HandOverFound(const char* screen, const char* modes, const std::optional<termios>& now) {
  if (!screen || !modes || !now) return std::nullopt;
  const std::string_view screen_value = screen;
  if (screen_value != "alternate" && screen_value != "normal") return std::nullopt;
  // As the program before left it: no line editing, no echo, no signals from keys.
  if ((now->c_lflag & (ICANON | ECHO | ISIG)) != 0) return std::nullopt;
  const std::optional<termios> original = ModesFromText(modes, *now);
  if (!original) return std::nullopt;
  return HandedTerminal{screen_value == "alternate", *original};
}

std::optional<HandedTerminal> TakeHandOver(int fd) {
  termios now{};
  const bool readable = tcgetattr(fd, &now) == 0;
  std::optional<HandedTerminal> handed = HandOverFound(std::getenv(kScreenVariable), std::getenv(kModesVariable),
                                                       readable ? std::optional(now) : std::nullopt);
  unsetenv(kScreenVariable);
  unsetenv(kModesVariable);
  return handed;
}

void GiveBackHandedTerminal(const HandedTerminal& handed, int input_fd, int output_fd) {
  const bool known = terminfo::Load(output_fd) == terminfo::LoadResult::kLoaded;
  const std::string show_cursor = known ? terminfo::String("cnorm") : "";
  const std::string leave_alternate = known ? terminfo::String("rmcup") : "";
  std::string bytes = "\x1b[0m" + (show_cursor.empty() ? std::string("\x1b[?25h") : show_cursor);
  if (handed.alternate_screen) {
    bytes += leave_alternate.empty() ? "\x1b[?1049l" : leave_alternate;
  } else {
    bytes += "\r\n";
  }
  restore::SaveModes(input_fd, output_fd, handed.original_modes);
  restore::SetRestoreBytes(bytes);
  restore::GiveBack();
}

}  // namespace zewp::terminal
