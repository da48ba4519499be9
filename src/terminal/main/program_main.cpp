#include "terminal/main/program_main.h"

#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "terminal/device/terminal_device.h"
#include "terminal/output/escaped_text.h"
#include "terminal/output/standard_output.h"
#include "terminal/process/hand_over.h"
#include "terminal/process/program_arguments.h"
#include "terminal/settings/terminal_environment.h"
#include "terminal/settings/tutorial_settings.h"
#include "toolkit/lesson.h"

namespace zewp::terminal {

int RunProgram(const toolkit::Program& info, std::span<const toolkit::Program> set, int argc, char** argv) {
  const std::string name(info.name);
  const std::vector<std::string> arguments(argv + std::min(argc, 1), argv + argc);
  const ArgumentCheck check = CheckArguments(info, InvokedName(argc > 0 ? argv[0] : nullptr, info.name), arguments);
  if (!check.run) {
    if (!check.output.empty()) {
      // A reader that has gone is a failure to write, told in one line, not a death by SIGPIPE.
      const auto found = std::signal(SIGPIPE, SIG_IGN);
      const int fault = WriteAndClose(stdout, check.output);
      std::signal(SIGPIPE, found);
      if (fault != 0) {
        std::fprintf(stderr, "%s: cannot write to standard output: %s\n", name.c_str(), std::strerror(fault));
        return 1;
      }
    }
    std::fputs(check.error.c_str(), stderr);
    return check.exit_status;
  }

  const TerminalEnvironment environment = TakeTerminalEnvironment(STDIN_FILENO);
  // Started by a hand-over, the program has the terminal raw on the screen of the one before:
  // every way out gives it back first, so that the line is read on the terminal's own screen.
  const std::optional<HandedTerminal>& handed = environment.handed;
  const auto refuse = [&](const std::string& line) {
    if (handed) {
      GiveBackHandedTerminal(*handed, TerminalDevice::HandedTerminalGiveBack(environment), STDIN_FILENO, STDOUT_FILENO);
    }
    std::fputs(line.c_str(), stderr);
    return 2;
  };

  StartState start = StateFromEnvironment(info, environment.state_block);
  if (!start.state) return refuse(start.error);

  if (const std::string refusal = TerminalCheck(info, isatty(STDIN_FILENO), isatty(STDOUT_FILENO)); !refusal.empty()) {
    return refuse(refusal);
  }
  // Said once, by the program started from outside, and only when it is about to run; one started
  // by a hand-over would write it over the screen it takes over.
  std::string warnings;
  if (!handed) {
    for (const TutorialSetting& setting : TutorialSettings()) {
      warnings += SettingWarning(info.name, setting, environment.Setting(setting.id));
    }
    std::fputs(warnings.c_str(), stderr);
  }
  auto opened = TerminalDevice::Open(info.name, argc > 0 ? argv[0] : nullptr, set, environment, !warnings.empty());
  // The reason may repeat TERM's value, which is anybody's text.
  if (auto* error = std::get_if<std::string>(&opened)) return refuse(EscapedText(*error) + "\n");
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
    std::fprintf(stderr, "%s: %s\n", name.c_str(), failure.c_str());
  }
  return 1;
}

}  // namespace zewp::terminal
