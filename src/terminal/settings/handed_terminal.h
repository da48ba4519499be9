// The terminal as the program before handed it over, read from the two variables a hand-over
// sets: whether it shows the alternate screen, and the modes the learner's terminal had before
// the set started, which whichever program ends the set gives back.
#pragma once

#include <termios.h>

#include <optional>

namespace zewp::terminal {

// Set for the next program: "alternate" while the terminal shows the alternate screen, so that
// only the program that finally ends gives the terminal's own back; "normal" on a terminal
// without one. Either way the next program takes the screen over as it is.
inline constexpr const char* kScreenVariable = "ZEWP_TUTORIAL_SCREEN";
// Set for the next program: the terminal's modes from before the set started, as ModesText
// writes them.
inline constexpr const char* kModesVariable = "ZEWP_TUTORIAL_MODES";

// What a program started by a hand-over takes over: the screen of the program before, and the
// modes the terminal had before the set started, which it gives back.
struct HandedTerminal {
  bool alternate_screen = false;
  termios original_modes{};
};

// The hand-over the two variables tell of (their values, none where unset), read over the modes
// the terminal has now (`now`, none where they cannot be read). Only a terminal found as a
// hand-over leaves it, raw and without echo, was handed over: variables set from outside for a
// terminal in its own modes are ignored, so that they cannot choose the modes it is left in.
// Both must be well-formed, or neither is taken.
std::optional<HandedTerminal> HandOverFound(const char* screen, const char* modes, const std::optional<termios>& now);

}  // namespace zewp::terminal
