// What the two stand-ins paint with besides the toolkit's box: centred lines, and their start-up.
#pragma once

#include <string_view>

#include "toolkit/lesson.h"

namespace zewp::standins {

// Prints the text (code page 437, no wider than the screen) on the row, centred on the screen.
void PrintCentred(toolkit::Lesson& lesson, int row, std::string_view text);

// A stand-in's start-up: its name in the block, and the screen 80x25 in 7 on 0, cleared, no
// cursor drawn.
void StartStandIn(toolkit::Lesson& lesson);

}  // namespace zewp::standins
