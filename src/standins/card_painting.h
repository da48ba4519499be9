// What the two stand-ins paint with: the double-line box of the lessons' notes and centred lines.
#pragma once

#include <string_view>

#include "toolkit/lesson.h"

namespace zewp::standins {

// A double-line frame with blank inside, rows top to bottom and columns left to right inclusive,
// in the colour in force.
void PaintDoubleBox(toolkit::Lesson& lesson, int top, int left, int bottom, int right);

// Prints the text (code page 437, no wider than the screen) on the row, centred on the screen.
void PrintCentred(toolkit::Lesson& lesson, int row, std::string_view text);

// A stand-in's start-up: its name in the block, and the screen 80x25 in 7 on 0, cleared, no
// cursor drawn.
void StartStandIn(toolkit::Lesson& lesson);

}  // namespace zewp::standins
