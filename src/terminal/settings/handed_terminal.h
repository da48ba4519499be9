// The terminal as the program before handed it over, read from the variables a hand-over sets:
// whether it shows the alternate screen, and what the learner's terminal had before the set
// started (its modes, and its cursor as far as it told), which whichever program ends the set
// gives back.
#pragma once

#include <termios.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "terminal/settings/found_cursor.h"

namespace zewp::terminal {

// Set for the next program: "alternate" while the terminal shows the alternate screen, so that
// only the program that finally ends gives the terminal's own back; "normal" on a terminal
// without one. Either way the next program takes the screen over as it is.
inline constexpr const char* kScreenVariable = "ZEWP_TUTORIAL_SCREEN";
// Set for the next program: the terminal's modes from before the set started, as ModesText
// writes them.
inline constexpr const char* kModesVariable = "ZEWP_TUTORIAL_MODES";
// Set for the next program where the terminal told of its cursor, or is still to: as
// HandedCursorText writes it.
inline constexpr const char* kCursorVariable = "ZEWP_TUTORIAL_CURSOR";
// Set for the next program where keys were typed ahead of the hand-over, read by the program
// before and not used: the bytes as hexadecimal text, two digits a byte.
inline constexpr const char* kTypedVariable = "ZEWP_TUTORIAL_TYPED";
// More typed ahead than this is no learner's; the rest is dropped.
inline constexpr std::size_t kLongestTypedAhead = 4096;

// What a program started by a hand-over takes over: the screen of the program before, the modes
// and the cursor the terminal had before the set started, which it gives back, and the keys typed
// ahead, which it takes first.
struct HandedTerminal {
  bool alternate_screen = false;
  termios original_modes{};
  HandedCursor cursor;
  std::string typed_ahead;
};

// Bytes as the typed-ahead variable holds them, and back: none for a text of another form.
std::string TypedAheadText(std::string_view bytes);
std::optional<std::string> TypedAheadFromText(std::string_view text);

// The hand-over the variables tell of (their values, none where unset), read over the modes the
// terminal has now (`now`, none where they cannot be read). Only a terminal found as a hand-over
// leaves it, raw and without echo, was handed over: variables set from outside for a terminal in
// its own modes are ignored, so that they cannot choose the modes it is left in. The screen's and
// the modes' must be well-formed, or none is taken; a cursor or keys of another form are taken as
// unknown and none.
struct HandOverVariables {
  const char* screen = nullptr;
  const char* modes = nullptr;
  const char* cursor = nullptr;
  const char* typed = nullptr;
};
std::optional<HandedTerminal> HandOverFound(const HandOverVariables& variables, const std::optional<termios>& now);

}  // namespace zewp::terminal
