// One terminal's entry in the terminal database, read from its compiled form (the file the
// database holds for each terminal type): the capabilities this set asks for by their standard
// places in the file, and every extended one ("Ss", "Se") by its name. A pure reader, apart from
// the terminal and the file system.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace zewp::terminal::terminfo {

struct Entry {
  std::map<std::string, bool, std::less<>> flags;  // the flags that are set
  std::map<std::string, int, std::less<>> numbers;
  std::map<std::string, std::string, std::less<>> strings;
};

// The entry in the bytes of a compiled file; none when they are not one (a wrong magic number,
// counts that run past the end, a string that is not terminated).
std::optional<Entry> ParseEntry(std::string_view bytes);

}  // namespace zewp::terminal::terminfo
