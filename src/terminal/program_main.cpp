#include "program_main.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "program_arguments.h"
#include "toolkit/lesson.h"
#include "terminal_device.h"

namespace zewp::terminal {

int RunProgram(const toolkit::Program& info, std::span<const toolkit::Program> set, int argc, char** argv) {
  const std::vector<std::string> arguments(argv + std::min(argc, 1), argv + argc);
  const ArgumentCheck check = CheckArguments(info, arguments);
  if (!check.run) {
    std::fputs(check.output.c_str(), stdout);
    std::fputs(check.error.c_str(), stderr);
    return check.exit_status;
  }

  StartState start = StateFromEnvironment(info, std::getenv(toolkit::kStateVariable));
  if (!start.state) {
    std::fputs(start.error.c_str(), stderr);
    return 2;
  }

  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    std::fprintf(stderr, "%s: needs an interactive terminal\n", std::string(info.name).c_str());
    return 2;
  }
  auto opened = TerminalDevice::Open(info.name, argc > 0 ? argv[0] : nullptr, set);
  if (auto* error = std::get_if<std::string>(&opened)) {
    std::fprintf(stderr, "%s\n", error->c_str());
    return 2;
  }
  {
    TerminalDevice& device = *std::get<std::unique_ptr<TerminalDevice>>(opened);
    std::string failure;
    try {
      toolkit::Lesson lesson(device, *start.state, info);
      toolkit::PlayProgram(info, lesson);
    } catch (const std::exception& fault) {
      failure = fault.what();
    }
    // Only a fault gets here: the device gives the terminal back as it goes.
    std::get<std::unique_ptr<TerminalDevice>>(opened).reset();
    std::fprintf(stderr, "%s: %s\n", std::string(info.name).c_str(), failure.c_str());
  }
  return 1;
}

}  // namespace zewp::terminal
