// A built program run without a terminal: stdin from /dev/null, stdout and stderr captured, and
// no controlling terminal at all, so that it cannot find the developer's terminal through
// /dev/tty either. For the errors a program reports before it takes over a terminal.
#pragma once

#include <string>
#include <vector>

#include "exit_status.h"
#include "program_environment.h"
#include "pty_session.h"

namespace zewp::e2e {

struct CapturedRun {
  ExitStatus status = ExitStatus::Running();  // Running() only when it was killed at the timeout
  std::string out;
  std::string err;
};

// Runs the program to its end; one still running at the timeout is killed.
CapturedRun RunWithoutTerminal(const std::string& program, const std::vector<std::string>& arguments = {},
                               const Environment& environment = DefaultEnvironment(),
                               Timeout timeout = kDefaultTimeout);

}  // namespace zewp::e2e
