#include "terminal/process/program_arguments.h"

#include <cctype>

#include "terminal/input/key_decoder.h"
#include "terminal/output/escaped_text.h"
#include "terminal/process/hand_over.h"
#include "terminal/settings/tutorial_settings.h"
#include "toolkit/shared_state.h"

namespace zewp::terminal {
namespace {

std::string HelpText(const toolkit::Program& info, const std::string& command) {
  std::string summary(info.summary);
  if (!summary.empty()) summary[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(summary[0])));
  std::string help = "Usage: " + command + " [--help | --version]\n" + summary + ".\n";
  help += "It takes no arguments; the keyboard is its only input.\n\n";
  help += "  -h, --help  show this text and exit\n";
  help += "  --version   show the version and exit\n\n";
  help += "Environment:\n";
  help += SettingsHelp();
  help += "  NO_COLOR             when set and not empty, the screen is shown without colours\n";
  help += "  COLORTERM            truecolor or 24bit: the PC's own colours, exactly\n";
  help += "  ESCDELAY             milliseconds to wait before a lone Escape is taken (default: " +
          std::to_string(kDefaultEscapeDelay) + ")\n";
  help += "  TERM                 the terminal's type, looked up in the terminal database\n";
  help += std::string("  ") + toolkit::kStateVariable + ", " + kScreenVariable + ", " + kModesVariable + ",\n  " +
          kCursorVariable + ", " + kTypedVariable +
          "\n                       set by the programs for the next one; not to be set by hand\n\n";
  help += "The keys and the exit statuses: man zewp-tutorial\n";
  return help;
}

}  // namespace

std::string InvokedName(const char* argv0, std::string_view own_name) {
  std::string_view invoked = argv0 ? argv0 : "";
  if (const std::size_t slash = invoked.rfind('/'); slash != std::string_view::npos) invoked.remove_prefix(slash + 1);
  return std::string(invoked.empty() ? own_name : invoked);
}

ArgumentCheck CheckArguments(const toolkit::Program& info, std::string_view invoked_as,
                             const std::vector<std::string>& arguments) {
  const std::string name(info.name);
  const std::string command = EscapedText(invoked_as);
  if (arguments.empty()) return {};
  const std::string& first = arguments.front();
  const bool help = first == "--help" || first == "-h";
  if (arguments.size() == 1 && help) return {false, 0, HelpText(info, command), ""};
  if (arguments.size() == 1 && first == "--version") {
    return {false, 0, command + " (ZEWP tutorial) 1.0.0\n", ""};
  }
  const std::string& wrong = (help || first == "--version") ? arguments[1] : first;
  return {false, 2, "", name + ": unexpected argument '" + EscapedText(wrong) + "' (try '" + command + " --help')\n"};
}

StartState StateFromEnvironment(const toolkit::Program& info, const std::optional<std::string>& value) {
  if (!value) return {toolkit::SharedState{}, ""};
  toolkit::StateDecoding decoding = toolkit::DecodeState(*value);
  if (decoding.state) return {std::move(decoding.state), ""};
  return {std::nullopt,
          std::string(info.name) + ": " + toolkit::kStateVariable + " is malformed: " + decoding.fault + "\n"};
}

std::string TerminalCheck(const toolkit::Program& info, bool input_is_terminal, bool output_is_terminal) {
  if (input_is_terminal && output_is_terminal) return {};
  const char* which = !input_is_terminal && !output_is_terminal ? "neither standard input nor standard output is one"
                      : !input_is_terminal                      ? "standard input is not one"
                                                                : "standard output is not one";
  return std::string(info.name) + ": needs an interactive terminal, but " + which + "\n";
}

}  // namespace zewp::terminal
