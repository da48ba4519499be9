#include "program_arguments.h"

#include "sound.h"

namespace zewp::terminal {

ArgumentCheck CheckArguments(const toolkit::Program& info, const std::vector<std::string>& arguments) {
  const std::string name(info.name);
  if (arguments.empty()) return {};
  const std::string& first = arguments.front();
  if (arguments.size() == 1 && first == "--help") {
    std::string help = "Usage: " + name + "\n" + name + ": " + std::string(info.summary) + ".\n";
    help += "It takes no arguments; the keyboard is its only input.\n\n";
    help += "Environment:\n";
    help += std::string("  ") + toolkit::kStateVariable +
            "  the shared state block handed over by the program before (none: all zero)\n";
    help += std::string("  ") + kSoundVariable + "  speaker, bell or off (default: speaker)\n";
    help += "  NO_COLOR             when set and not empty, the screen is shown without colours\n";
    help += "  ESCDELAY             milliseconds to wait before a lone Escape is taken (default: 50)\n";
    return {false, 0, help, ""};
  }
  if (arguments.size() == 1 && first == "--version") {
    return {false, 0, name + " (ZEWP tutorial) 1.0.0\n", ""};
  }
  const std::string& wrong = (first == "--help" || first == "--version") ? arguments[1] : first;
  return {false, 2, "", name + ": unexpected argument '" + wrong + "' (try --help)\n"};
}

StartState StateFromEnvironment(const toolkit::Program& info, const char* value) {
  if (!value) return {toolkit::SharedState{}, ""};
  toolkit::StateDecoding decoding = toolkit::DecodeState(value);
  if (decoding.state) return {std::move(decoding.state), ""};
  return {std::nullopt, std::string(info.name) + ": " + toolkit::kStateVariable + " is malformed: " + decoding.fault + "\n"};
}

}  // namespace zewp::terminal
