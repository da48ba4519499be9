// A key a learner presses, with a text the screen then shows: a step of a walk through the
// programs, which the scripted device can type ahead.
#pragma once

#include <string_view>

#include "toolkit/key.h"

namespace zewp::scripted {

struct WalkStep {
  toolkit::Key key;
  // Where the answer to the key shows, and a text of that row (UTF-8); row 0 for the key after
  // which the program hands over or ends.
  int row = 0;
  std::string_view shows;
};

}  // namespace zewp::scripted
