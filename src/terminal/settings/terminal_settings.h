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
#include "terminal/settings/found_cursor.h"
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
  // Asked at start where the terminal can tell (a program started from outside, on a terminal
  // whose cursor it sets): the cursor's style and colour as they are, then the cursor's position,
  // whose report comes after every answer; empty where nothing is asked.
  std::string questions;
  // The palette entry asked for, whose colour is the cursor's where the terminal answers no OSC 12
  // query: COLORFGBG's foreground.
  std::optional<int> cursor_palette_entry;
  // The cursor as the terminal told of it, here or to the program before.
  FoundCursor found_cursor;
  // Answers to the questions still awaited until then, asked by the program before; none where
  // this program asks, or nothing is awaited.
  std::optional<toolkit::Milliseconds> answers_until;
  // Keys the program before read and did not use, taken before the terminal's.
  std::string typed_ahead;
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
  // Where a sound card or server would show itself, looked at before the first tone.
  SoundPlaces sound_places;
  BlinkStyle blink = BlinkStyle::kTerminal;
  bool pauses_hold = false;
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

// A sound card's control device (/dev/snd/controlC0 to 31), a PulseAudio or PipeWire socket in the
// user's runtime folder, or the system's PulseAudio; the user's and the system's ALSA configuration,
// which may name another output. Named outright by PULSE_SERVER, PIPEWIRE_REMOTE or
// ALSA_CONFIG_PATH.
SoundPlaces SoundPlacesFor(const TerminalEnvironment& environment);

// The cursor as the terminal told of it, given back in place of the entry's or the known
// terminal's defaults: its style where the program sets one, its colour where it sets that.
void TakeFoundCursor(const FoundCursor& found, TerminalSettings& settings);

// The bytes that give the terminal its own attributes, cursor and cursor colour back; the
// screen itself is left to the caller.
std::string GiveBackBytes(const TerminalSettings& settings);

}  // namespace zewp::terminal
