#include "terminfo.h"

#include <curses.h>
#include <term.h>

namespace zewp::terminal::terminfo {

LoadResult Load(int fd) {
  int status = 0;
  if (setupterm(nullptr, fd, &status) == OK) return LoadResult::kLoaded;
  return status == -1 ? LoadResult::kNoDatabase : LoadResult::kUnknownTerminal;
}

std::string String(const char* capability) {
  const char* value = tigetstr(capability);
  if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return {};
  return StripPadding(value);
}

int Number(const char* capability) {
  const int value = tigetnum(capability);
  return value < 0 ? -1 : value;
}

bool Flag(const char* capability) { return tigetflag(capability) > 0; }

std::string Format(const std::string& capability, int first, int second) {
  const char* formatted = tiparm(capability.c_str(), first, second);
  return formatted ? StripPadding(formatted) : std::string();
}

std::string StripPadding(std::string_view capability) {
  std::string out;
  for (std::size_t i = 0; i < capability.size(); ++i) {
    if (capability[i] == '$' && i + 1 < capability.size() && capability[i + 1] == '<') {
      const std::size_t close = capability.find('>', i + 2);
      if (close != std::string_view::npos &&
          capability.substr(i + 2, close - i - 2).find_first_not_of("0123456789.*/ ") == std::string_view::npos) {
        i = close;
        continue;
      }
    }
    out += capability[i];
  }
  return out;
}

}  // namespace zewp::terminal::terminfo
