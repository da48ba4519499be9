// Starting the next program of the set in place of this one, with no gap between the two: the
// terminal stays raw and on its screen across the exec, the caught signals are held back until
// the next program has its own handlers, and the modes the learner's terminal had before the set
// started travel along, so that whichever program ends the set gives those back.
#pragma once

#include <termios.h>

#include <string>
#include <string_view>

#include "terminal/settings/handed_terminal.h"
#include "toolkit/shared_state.h"

namespace zewp::terminal {

struct HandedOn {
  toolkit::SharedState state;
  bool alternate_screen = false;
  termios original_modes{};
  HandedCursor cursor;
  std::string typed_ahead;
};

// Runs the program at `path` under `name` in place of this one. Returns only when it cannot be
// started, with the reason (an errno value); the caught signals are then still held back.
int StartInPlace(const std::string& path, const std::string& name, const HandedOn& handed);

// For a program started by a hand-over that ends before it opens its device (a malformed state
// block, an unusable TERM): the bytes written that undo what the program before set, and the
// modes from before the set given back.
void GiveBackHandedTerminal(const HandedTerminal& handed, std::string_view restore_bytes, int input_fd, int output_fd);

}  // namespace zewp::terminal
