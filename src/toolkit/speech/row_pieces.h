// A row of the screen in pieces: runs of text set apart by two blanks or more, or by drawing, each
// with its columns and what it says. A key label is one piece, though its cap is drawn: it is said
// as words with the text around it (key_labels.h), which may go on in the next row.
#pragma once

#include <string>
#include <vector>

#include "toolkit/text_screen.h"

namespace zewp::toolkit::speech {

struct Piece {
  int row;            // 1-25
  std::size_t start;  // its first column and the column after it, 0-based
  std::size_t end;
  std::u32string text;  // as the screen shows it
  std::u32string says;  // its words, key labels as shown
  // Every cell with a character in a selection the screen declares.
  bool selected = false;
  // Every cell with a character on a coloured background: drawn as a band, as a highlight is.
  bool lit = false;
};

// The pieces of the row that say something, left to right.
std::vector<Piece> RowPieces(const TextScreen& screen, int row);

// The pieces of every row, row by row.
std::vector<std::vector<Piece>> ScreenPieces(const TextScreen& screen);

}  // namespace zewp::toolkit::speech
