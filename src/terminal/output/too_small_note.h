// What the learner sees in place of the screen while the window is too small for it: the size
// needed, the size now and how to leave, wrapped to the window.
#pragma once

#include <string>
#include <vector>

namespace zewp::terminal {

// The note's lines, none wider than the window less its last column (a character there may
// scroll the window) and no more than the window has rows; a word too long for a line is cut.
std::vector<std::string> TooSmallNote(int columns_needed, int rows_needed, int columns, int rows);

}  // namespace zewp::terminal
