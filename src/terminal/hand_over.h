// Starting the next program of the set in place of this one, with no gap between the two: the
// terminal stays raw and on its screen across the exec, the caught signals are held back until
// the next program has its own handlers, and the modes the learner's terminal had before the set
// started travel along, so that whichever program ends the set gives those back.
#pragma once

#include <termios.h>

#include <optional>
#include <string>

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

// The original modes the program before handed on, taken out of the environment, over the modes
// now for what the text does not carry; none without them, or when the text is malformed.
std::optional<termios> TakeHandedModes(const termios& now);

}  // namespace zewp::terminal
