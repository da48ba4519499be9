// The one place of the terminal's side that reads the environment.
#include "terminal/settings/terminal_environment.h"

#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>

#include "terminal/settings/locale_codeset.h"
#include "toolkit/shared_state.h"

namespace zewp::terminal {
namespace {

std::optional<std::string> Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::optional<std::string>(value) : std::nullopt;
}

std::string VariableOrEmpty(const char* name) { return Variable(name).value_or(""); }

}  // namespace

std::optional<std::string> TerminalEnvironment::Setting(SettingId id) const {
  const auto found = tutorial_settings.find(SettingOf(id).variable);
  return found == tutorial_settings.end() ? std::nullopt : std::optional<std::string>(found->second);
}

TerminalEnvironment TakeTerminalEnvironment(int fd) {
  TerminalEnvironment environment;
  TerminalIdentity& terminal = environment.terminal;
  terminal.term = VariableOrEmpty("TERM");
  terminal.term_program = VariableOrEmpty("TERM_PROGRAM");
  terminal.vte_version = VariableOrEmpty("VTE_VERSION");
  terminal.konsole_version = VariableOrEmpty("KONSOLE_VERSION");
  terminal.xterm_version = VariableOrEmpty("XTERM_VERSION");
  terminal.mlterm = Variable("MLTERM").has_value();
  terminal.screen_session = Variable("STY").has_value();
  terminal.tmux_session = Variable("TMUX").has_value();
  terminal.kitty_window = Variable("KITTY_WINDOW_ID").has_value();
  terminal.alacritty_window = Variable("ALACRITTY_WINDOW_ID").has_value() || Variable("ALACRITTY_SOCKET").has_value();
  environment.colorfgbg = Variable("COLORFGBG");
  environment.no_color = Variable("NO_COLOR");
  environment.colorterm = Variable("COLORTERM");
  environment.escape_delay = Variable("ESCDELAY");
  for (const TutorialSetting& setting : TutorialSettings()) {
    const std::string name(setting.variable);
    if (const auto value = Variable(name.c_str())) environment.tutorial_settings.emplace(name, *value);
  }
  environment.state_block = Variable(toolkit::kStateVariable);
  environment.database_folders = {VariableOrEmpty("TERMINFO"), VariableOrEmpty("HOME"),
                                  VariableOrEmpty("TERMINFO_DIRS")};
  const char* lc_all = std::getenv("LC_ALL");
  const char* lc_ctype = std::getenv("LC_CTYPE");
  const char* lang = std::getenv("LANG");
  environment.locale_is_utf8 = LocaleIsUtf8(CharacterTypeLocale(lc_all, lc_ctype, lang));
  environment.runtime_folder = Variable("XDG_RUNTIME_DIR");
  environment.user_id = getuid();
  environment.pulse_server = Variable("PULSE_SERVER");
  environment.pipewire_remote = Variable("PIPEWIRE_REMOTE");
  environment.alsa_config = Variable("ALSA_CONFIG_PATH");

  termios now{};
  const bool readable = tcgetattr(fd, &now) == 0;
  environment.handed = HandOverFound({std::getenv(kScreenVariable), std::getenv(kModesVariable),
                                      std::getenv(kCursorVariable), std::getenv(kTypedVariable)},
                                     readable ? std::optional(now) : std::nullopt);
  for (const char* name : {kScreenVariable, kModesVariable, kCursorVariable, kTypedVariable}) unsetenv(name);
  return environment;
}

}  // namespace zewp::terminal
