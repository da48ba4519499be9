// How to drive the learner's terminal, worked out from the environment and the terminal
// database's answers: its colours, its character set, the strings that draw, clear and give the
// screen back, the key sequences it sends, and whether the screen was handed over by the program
// before. Pure: every rule is a case in a table, and the answers are read at the edge.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "database_answers.h"
#include "known_terminals.h"
#include "screen_writer.h"
#include "sound.h"
#include "toolkit/clock.h"
#include "toolkit/key.h"
#include "toolkit/screen_timing.h"

namespace zewp::terminal {

// The variable that forces a colour mode: "16", "256" or "24bit".
inline constexpr const char* kColorsVariable = "ZEWP_TUTORIAL_COLORS";

// What the environment says, as it was found (none for a variable that is not set).
struct TerminalEnvironment {
  TerminalIdentity terminal;                 // TERM and the variables of known terminals
  std::optional<std::string> no_color;       // NO_COLOR
  std::optional<std::string> colorterm;      // COLORTERM
  std::optional<std::string> forced_colors;  // kColorsVariable
  std::optional<std::string> escape_delay;   // ESCDELAY, in milliseconds
  bool locale_is_utf8 = false;               // the locale's character set
  std::optional<std::string> handed_screen;  // kScreenVariable of a hand-over
  std::optional<std::string> sound;          // kSoundVariable
};

struct KeySequence {
  std::string bytes;
  toolkit::Key key;
};

struct TerminalSettings {
  // What the screen writer needs; rows and columns are the database's until the window says.
  TerminalCapabilities writer;
  bool monochrome = false;
  std::string enter_alternate;
  std::string leave_alternate;
  std::string clear;  // the whole screen cleared, the cursor at the top left
  std::string reset_attributes;
  std::string reset_cursor_style;  // empty unless the writer sets the cursor's style
  // The window's size where the terminal cannot tell it.
  int database_rows = 24;
  int database_columns = 80;
  // The database's key sequences, for the key decoder.
  std::vector<KeySequence> key_sequences;
  toolkit::Milliseconds escape_delay = 50;
  // Started by a hand-over: the screen of the program before is drawn over as it is.
  bool screen_inherited = false;
  // The alternate screen is in use, by this program or the one before.
  bool alternate_screen = false;
  SoundChoice sound = SoundChoice::kSpeaker;
  // The flash of a wrong key: the entry's own, cut at its delay into what reverses the screen and
  // what puts it back, shown for the delay; where the entry has no timed flash both are empty, and
  // the writer draws the screen in reverse video for the default time.
  std::string flash_on;
  std::string flash_off;
  toolkit::Milliseconds flash_time = toolkit::kFlashMs;
};

TerminalSettings SettingsFor(const TerminalEnvironment& environment, const DatabaseAnswers& answers);

// The colour mode: NO_COLOR set (not empty) wins over all; then a mode forced by kColorsVariable;
// none where the entry has fewer than 8 colours; the PC's own colours in 24-bit where the
// terminal says it shows them (COLORTERM truecolor or 24bit, the entry's RGB or Tc, a TERM
// ending in -direct), but never inside GNU screen; the fixed part of the 256-colour palette
// where the entry has 256 colours or more (or the terminal is known to); else 16 or 8.
ColorMode ColorModeFor(const TerminalEnvironment& environment, const DatabaseAnswers& answers);
// The mode a kColorsVariable setting forces; none for any other text.
std::optional<ColorMode> ForcedColorMode(std::string_view setting);

// The environment of this process; the hand-over's screen variable is taken out of it, so that it
// reaches no program the lessons do not start.
TerminalEnvironment TakeTerminalEnvironment();

}  // namespace zewp::terminal
