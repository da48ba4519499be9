// Where the next program of the set lives: beside the running program, in the directory of its
// executable with symbolic links resolved, never found through a PATH search.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zewp::terminal {

// The full path of the program named beside the executable at own_path; none for a name that
// is not a plain file name.
std::optional<std::string> SiblingProgramPath(std::string_view own_path, std::string_view name);

// The running program's own executable, symbolic links resolved; argv0 when the system cannot say.
std::optional<std::string> OwnExecutablePath(const char* argv0);

}  // namespace zewp::terminal
