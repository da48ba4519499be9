// The screens of the walk of Lesson One as a learner meets them: each part's program played on
// the scripted device with the block the parts before it handed on, stopped at the wait after
// each of its keys, with what the speech said there; and a few screens a learner meets off the
// walk, with the sounds they make.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "programs/lesson_one_walk.h"
#include "toolkit/text_screen.h"

namespace zewp::tools {

// A screen at a wait of the walk (a step that hands over or ends: the screen the learner saw
// then), and what the speech said as the program came to it.
struct SaidScreen {
  toolkit::TextScreen screen;
  std::string said;  // the announcements there, one line each; empty: nothing
};

struct PartScreens {
  SaidScreen arrival;             // at the program's first wait for a key
  std::vector<SaidScreen> steps;  // after each step's key: at the next wait, the hand-over or the end
};

// The screens of a part that arrives with that block.
PartScreens ScreensOfPart(const programs::Walk& part, const toolkit::SharedState& arrived);

// A screen off the walk: a part's program played with its first steps of the walk, then a key of
// its own; what the screen shows then, and the sounds that key made.
struct AsideScreen {
  std::string_view name;
  std::string_view program;
  std::size_t steps;  // of the walk before the key
  toolkit::TextScreen screen;
  std::string said;
  int wrong_key_tones = 0;
  int beeps = 0;
};

std::vector<AsideScreen> AsideScreens();

}  // namespace zewp::tools
