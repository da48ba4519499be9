#include "terminal/settings/handed_terminal.h"

#include <string_view>

#include "terminal/settings/modes_text.h"

namespace zewp::terminal {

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

}  // namespace zewp::terminal
