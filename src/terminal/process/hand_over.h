// Starting the next program of the set in place of this one, with no gap between the two: the
// terminal stays raw and on its screen across the exec, the caught signals are held back until
// the next program has its own handlers, and the modes the learner's terminal had before the set
// started travel along, so that whichever program ends the set gives those back.
#pragma once

#include <termios.h>

#include <optional>
#include <string>
#include <string_view>

#include "toolkit/shared_state.h"

namespace zewp::terminal {

// Set for the next program: "alternate" while the terminal shows the alternate screen, so that
// only the program that finally ends gives the terminal's own back; "normal" on a terminal
// without one. Either way the next program takes the screen over as it is.
inline constexpr const char* kScreenVariable = "ZEWP_TUTORIAL_SCREEN";
// Set for the next program: the terminal's modes from before the set started, as ModesText
// writes them.
inline constexpr const char* kModesVariable = "ZEWP_TUTORIAL_MODES";

struct HandedOn {
  toolkit::SharedState state;
  bool alternate_screen = false;
  termios original_modes{};
};

// Runs the program at `path` under `name` in place of this one. Returns only when it cannot be
// started, with the reason (an errno value); the caught signals are then still held back.
int StartInPlace(const std::string& path, const std::string& name, const HandedOn& handed);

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

// For a program started by a hand-over that ends before it opens its device (a malformed state
// block, an unusable TERM): the bytes written that undo what the program before set, and the
// modes from before the set given back.
void GiveBackHandedTerminal(const HandedTerminal& handed, std::string_view restore_bytes, int input_fd, int output_fd);

}  // namespace zewp::terminal
