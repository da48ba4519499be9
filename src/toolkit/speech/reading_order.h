// The order a listener hears a screen in: row by row, except where text is set in two columns
// side by side, which are read one after the other; and the lines grouped into paragraphs, their
// key labels said as words.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "row_pieces.h"

namespace zewp::toolkit::speech {

// The columns of a screen that has two side by side: the right one's first column and the rows
// they share.
struct Columns {
  std::size_t right;
  int top;
  int bottom;
};
std::optional<Columns> FindColumns(const std::vector<std::vector<Piece>>& piece_rows);

// A piece and where it stands: outside the columns, in the left one or in the right one.
enum class Side { kOutside, kLeft, kRight };
struct PlacedPiece {
  const Piece* piece;
  Side side;
};

// Every piece of the screen in the order it is read.
std::vector<PlacedPiece> ReadingOrder(const std::vector<std::vector<Piece>>& piece_rows);

struct Paragraph {
  std::u32string text;
  std::vector<const Piece*> pieces;
};

// The pieces, as paragraphs: a line is a row's pieces on one side, and lines of rows one after
// another on one side make a paragraph. A selected piece among others on its line is said to be
// selected, as is a line that is all selected. says gives a piece's words (empty: none).
std::vector<Paragraph> Paragraphs(const std::vector<PlacedPiece>& ordered,
                                  const std::function<std::u32string(const Piece&)>& says);

}  // namespace zewp::toolkit::speech
