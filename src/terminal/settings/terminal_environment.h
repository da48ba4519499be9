// What the outside world says about the terminal, read once, at start, into one value: the
// terminal's names, versions and marks, NO_COLOR, COLORFGBG, ESCDELAY, the tutorial's own
// settings, where the terminal database is, the locale's character set, where sound would be and
// the terminal handed over by the program before. Everything after is a pure function of this
// value and the terminal's entry.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "terminal/database/terminfo.h"
#include "terminal/settings/handed_terminal.h"
#include "terminal/settings/known_terminals.h"
#include "terminal/settings/tutorial_settings.h"

namespace zewp::terminal {

// As it was found: none for a variable that is not set.
struct TerminalEnvironment {
  TerminalIdentity terminal;                // TERM and the variables of known terminals
  std::optional<std::string> no_color;      // NO_COLOR
  std::optional<std::string> colorterm;     // COLORTERM
  std::optional<std::string> colorfgbg;     // COLORFGBG: the palette's foreground and background
  std::optional<std::string> escape_delay;  // ESCDELAY, in milliseconds
  // The variables of the tutorial's settings that are set, by name.
  std::map<std::string, std::string, std::less<>> tutorial_settings;
  std::optional<std::string> state_block;  // ZEWP_TUTORIAL_STATE
  terminfo::DatabaseFolders database_folders;
  bool locale_is_utf8 = false;  // the locale's character set
  // Where sound would be: XDG_RUNTIME_DIR (or the user's id, for its usual place), and the
  // variables that name a sound server or an ALSA configuration.
  std::optional<std::string> runtime_folder;
  unsigned user_id = 0;
  std::optional<std::string> pulse_server;     // PULSE_SERVER
  std::optional<std::string> pipewire_remote;  // PIPEWIRE_REMOTE
  std::optional<std::string> alsa_config;      // ALSA_CONFIG_PATH
  // The terminal as the program before handed it over, if this program was started so.
  std::optional<HandedTerminal> handed;

  std::optional<std::string> Setting(SettingId id) const;
  // The choice the setting names; none where it is not set or names none.
  template <typename Choice>
  std::optional<Choice> Chosen(SettingId id) const {
    return ChosenValue<Choice>(id, Setting(id));
  }
};

// The environment of this process, with the terminal on fd; the hand-over's variables are taken
// out of it, so that they reach no program the lessons do not start.
TerminalEnvironment TakeTerminalEnvironment(int fd);

}  // namespace zewp::terminal
