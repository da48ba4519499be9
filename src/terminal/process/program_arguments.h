// What a program of the set is started with, read before the terminal is touched: its command
// line (only --help, -h and --version), the state block in the environment, and whether standard
// input and output are a terminal.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/program.h"
#include "toolkit/shared_state.h"

namespace zewp::terminal {

// The command's name as it was invoked: the last part of argv[0] (zewp-tutorial through the
// installed link), or the program's own name when argv[0] has none.
std::string InvokedName(const char* argv0, std::string_view own_name);

struct ArgumentCheck {
  bool run = true;  // false: the program ends at once with the status
  int exit_status = 0;
  std::string output;  // for stdout
  std::string error;   // for stderr, one line
};

// The help's usage line, the version and the hint of a wrong argument name the command as it was
// invoked; the messages name the program itself.
ArgumentCheck CheckArguments(const toolkit::Program& info, std::string_view invoked_as,
                             const std::vector<std::string>& arguments);

struct StartState {
  std::optional<toolkit::SharedState> state;
  std::string error;  // one line for stderr when the block is malformed
};

// The block from the value of ZEWP_TUTORIAL_STATE: all zero when the variable is not set.
StartState StateFromEnvironment(const toolkit::Program& info, const std::optional<std::string>& value);

// One line for stderr saying which of standard input and standard output is not a terminal;
// empty when both are.
std::string TerminalCheck(const toolkit::Program& info, bool input_is_terminal, bool output_is_terminal);

}  // namespace zewp::terminal
