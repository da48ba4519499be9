// The picture of the keyboard on the editing screen: unlabelled single-line key caps on rows 10 to
// 19, columns 10 to 73, drawn from a table of caps, with the typewriter keys optionally in light
// cyan.
#pragma once

#include <array>
#include <string>

#include "toolkit/lesson.h"

namespace zewp::lesson1b {

inline constexpr int kKeyboardTopRow = 10;
inline constexpr int kKeyboardBottomRow = 19;

// A run of caps side by side: count caps of the same width from first_column on, each with its
// top edge on top_row and its bottom edge on bottom_row (one row lower for a flat cap; a tall cap
// has its sides on the rows between).
struct KeyCapRun {
  int top_row;
  int bottom_row;
  int first_column;
  int width;
  int count = 1;
};

// The caps of the picture, key row by key row (two screen rows each), left to right. Every key row
// begins with the two columns of function keys; the tall cap at columns 59-61 is Return, the tall
// cap at columns 71-73 the "+" key of the numeric pad (EXECUTE), the cap of width 30 the space bar.
inline constexpr std::array kKeyCaps = {
    KeyCapRun{10, 11, 10, 3, 2}, KeyCapRun{10, 11, 17, 3},    KeyCapRun{10, 11, 20, 3, 12},
    KeyCapRun{10, 11, 56, 6},    KeyCapRun{10, 11, 62, 6},    KeyCapRun{10, 11, 68, 6},

    KeyCapRun{12, 13, 10, 3, 2}, KeyCapRun{12, 13, 17, 4},    KeyCapRun{12, 13, 21, 3, 11},
    KeyCapRun{12, 13, 54, 4},    KeyCapRun{12, 15, 59, 3},    KeyCapRun{12, 13, 62, 3, 4},

    KeyCapRun{14, 15, 10, 3, 2}, KeyCapRun{14, 15, 17, 6},    KeyCapRun{14, 15, 23, 3, 12},
    KeyCapRun{14, 15, 62, 3, 3}, KeyCapRun{14, 19, 71, 3},

    KeyCapRun{16, 17, 10, 3, 2}, KeyCapRun{16, 17, 17, 4},    KeyCapRun{16, 17, 21, 3, 11},
    KeyCapRun{16, 17, 54, 5},    KeyCapRun{16, 17, 59, 3, 4},

    KeyCapRun{18, 19, 10, 3, 2}, KeyCapRun{18, 19, 17, 6},    KeyCapRun{18, 19, 23, 30},
    KeyCapRun{18, 19, 53, 6},    KeyCapRun{18, 19, 59, 6},    KeyCapRun{18, 19, 65, 6},
};

// The keys that work like those of a typewriter, as columns of a pair of screen rows.
struct TypewriterBlockRows {
  int top_row;  // the block covers this row and the one below it
  int first_column;
  int last_column;
};

inline constexpr std::array kTypewriterBlock = {
    TypewriterBlockRows{10, 20, 55}, TypewriterBlockRows{12, 21, 58}, TypewriterBlockRows{14, 23, 58},
    TypewriterBlockRows{16, 17, 58}, TypewriterBlockRows{18, 23, 58},
};

// One screen row of the picture (code page 437), from column 1 to the last cap's column.
std::string KeyboardPictureRow(int row);

// Paints the picture from row 10, column 1, every row ending its line: all in 7 on 0, or with the
// typewriter block in 11 on 0.
void PaintKeyboardPicture(toolkit::Lesson& lesson, bool typewriter_block_highlighted);

}  // namespace zewp::lesson1b
