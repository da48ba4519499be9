// What a program of the set is started with, read before the terminal is touched: its command
// line (only --help and --version) and the state block in the environment.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "toolkit/program.h"
#include "toolkit/shared_state.h"

namespace zewp::terminal {

struct ArgumentCheck {
  bool run = true;      // false: the program ends at once with the status
  int exit_status = 0;
  std::string output;   // for stdout
  std::string error;    // for stderr, one line
};

ArgumentCheck CheckArguments(const toolkit::Program& info, const std::vector<std::string>& arguments);

struct StartState {
  std::optional<toolkit::SharedState> state;
  std::string error;  // one line for stderr when the block is malformed
};

// The block from the value of ZEWP_TUTORIAL_STATE: all zero when the variable is not set.
StartState StateFromEnvironment(const toolkit::Program& info, const char* value);

}  // namespace zewp::terminal
