// How to drive the learner's terminal, worked out from the environment and the terminal
// database's answers: its colours, its character set, the strings that draw, clear and give the
// screen back, the key sequences it sends, how blinking text blinks, and whether the screen was
// handed over by the program before. Pure: every rule is a case in a table, and the environment
// and the answers are read at the edge.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "terminal/database/database_answers.h"
#include "terminal/input/key_decoder.h"
#include "terminal/output/screen_writer.h"
#include "terminal/settings/terminal_environment.h"
#include "terminal/settings/tutorial_settings.h"
#include "terminal/sound/sound.h"
#include "toolkit/clock.h"
#include "toolkit/key.h"
#include "toolkit/screen_timing.h"

namespace zewp::terminal {

// The window's size where neither the window nor the entry tells it: the terminal of old.
inline constexpr int kFallbackRows = 24;
inline constexpr int kFallbackColumns = 80;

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
  // The cursor's colour while the program runs, and the terminal's own given back; both empty
  // where the terminal's own cursor is seen on the PC's black.
  std::string set_cursor_color;
  std::string reset_cursor_color;
  // The window's size where the terminal cannot tell it.
  int database_rows = kFallbackRows;
  int database_columns = kFallbackColumns;
  // The database's key sequences, for the key decoder.
  std::vector<KeySequence> key_sequences;
  toolkit::Milliseconds escape_delay = kDefaultEscapeDelay;
  // Started by a hand-over: the screen of the program before is drawn over as it is.
  bool screen_inherited = false;
  // The alternate screen is in use, by this program or the one before.
  bool alternate_screen = false;
  SoundChoice sound = SoundChoice::kSpeaker;
  BlinkStyle blink = BlinkStyle::kTerminal;
  bool pauses_hold = false;
  // Reader mode: the speech's words written as lines, the screen not drawn. The terminal's screen,
  // cursor and colours are left as they are, so every string that would change them is empty.
  bool reader = false;
  // The flash of a wrong key: the entry's own, cut at its delay into what reverses the screen and
  // what puts it back, shown for the delay; where the entry has no timed flash both are empty, and
  // the writer draws the screen in reverse video for the default time.
  std::string flash_on;
  std::string flash_off;
  toolkit::Milliseconds flash_time = toolkit::kFlashMs;
};

TerminalSettings SettingsFor(const TerminalEnvironment& environment, const DatabaseAnswers& answers);

// The colour mode: NO_COLOR set (not empty) wins over all; then a mode forced by ZEWP_TUTORIAL_COLORS;
// none where the entry has fewer than 8 colours; the PC's own colours in 24-bit where the
// terminal says it shows them (COLORTERM truecolor or 24bit, the entry's RGB or Tc, a TERM
// ending in -direct), but never inside GNU screen; the fixed part of the 256-colour palette
// where the entry has 256 colours or more (or the terminal is known to); else 16 or 8.
ColorMode ColorModeFor(const TerminalEnvironment& environment, const DatabaseAnswers& answers);

// The bytes that give the terminal its own attributes, cursor and cursor colour back; the
// screen itself is left to the caller.
std::string GiveBackBytes(const TerminalSettings& settings);

}  // namespace zewp::terminal
