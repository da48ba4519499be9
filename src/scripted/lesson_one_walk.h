// The walk of Lesson One as data: the keys a learner presses from LSN1X's title to its hand-over,
// and from LSN1B's Document Directory to its hand-over, with what the screen shows after each.
// The learner cuts every timed pause short with Space, types every command right the first time,
// tours the whole Main Menu once, names the document "demo" and types "Ann" on the editing
// screen. The scene tests, the end-to-end tests, the bench, the pictures and the browser tests all
// play this one walk.
#pragma once

#include <span>
#include <string_view>

#include "toolkit/key.h"

namespace zewp::scripted {

struct WalkStep {
  toolkit::Key key;
  // Where the answer to the key shows, and a text of that row (UTF-8); row 0 for the key after
  // which the program hands over.
  int row = 0;
  std::string_view shows;
};

struct Walk {
  std::string_view program;
  std::span<const WalkStep> steps;
};

// LSN1X, then LSN1B.
std::span<const Walk> LessonOneWalks();

}  // namespace zewp::scripted
