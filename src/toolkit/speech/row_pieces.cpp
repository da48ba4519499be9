#include "row_pieces.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <utility>

#include "characters.h"
#include "key_labels.h"
#include "piece_text.h"

namespace zewp::toolkit::speech {
namespace {

// Whether every cell of the piece with a character passes the test, given its 1-based column.
template <typename Test>
bool EveryCharacter(const std::u32string& text, std::size_t start, std::size_t end, Test test) {
  for (std::size_t column = start; column < end; ++column) {
    if (!IsBlank(text[column]) && !test(static_cast<int>(column) + 1)) return false;
  }
  return true;
}

}  // namespace

std::vector<Piece> RowPieces(const TextScreen& screen, int row) {
  const std::u32string text = RowCharacters(screen, row);
  std::vector<bool> in_label(text.size(), false);
  for (const LabelSpan& span : KeyLabelSpans(text))
    std::fill(in_label.begin() + span.start, in_label.begin() + span.end, true);

  std::vector<Piece> pieces;
  std::ptrdiff_t start = -1;
  std::size_t blanks = 0;
  const auto close = [&](std::size_t end) {
    if (start < 0) return;
    const auto first = static_cast<std::size_t>(start);
    start = -1;
    std::u32string shown = text.substr(first, end - first);
    std::u32string says = SpokenText(shown);
    if (says.empty()) return;
    const bool selected = EveryCharacter(text, first, end, [&](int column) {
      const auto selections = screen.selections();
      return std::any_of(selections.begin(), selections.end(),
                         [&](const CellSpan& span) { return span.Holds(row, column); });
    });
    const bool lit = EveryCharacter(text, first, end,
                                    [&](int column) { return screen.at(row, column).attribute.background() != 0; });
    pieces.push_back({row, first, end, std::move(shown), std::move(says), selected, lit});
  };
  for (std::size_t column = 0; column <= text.size(); ++column) {
    const char32_t ch = column < text.size() ? text[column] : U' ';
    if (column == text.size() || (IsDrawing(ch) && !in_label[column])) {
      close(column - blanks);
      blanks = 0;
    } else if (IsBlank(ch)) {
      ++blanks;
      if (blanks == 2) close(column - 1);
    } else {
      if (start < 0) start = static_cast<std::ptrdiff_t>(column);
      blanks = 0;
    }
  }
  return pieces;
}

namespace {

// Whether the same selections, in the same order, stand on the row of both screens.
bool SameSelections(std::span<const CellSpan> a, std::span<const CellSpan> b, int row) {
  const auto on_row = [row](const CellSpan& span) { return span.row == row; };
  auto a_next = std::find_if(a.begin(), a.end(), on_row);
  auto b_next = std::find_if(b.begin(), b.end(), on_row);
  while (a_next != a.end() && b_next != b.end()) {
    if (!(*a_next == *b_next)) return false;
    a_next = std::find_if(a_next + 1, a.end(), on_row);
    b_next = std::find_if(b_next + 1, b.end(), on_row);
  }
  return a_next == a.end() && b_next == b.end();
}

}  // namespace

bool SameRow(const TextScreen& a, const TextScreen& b, int row) {
  // Cells compare as their bytes (text_screen.h).
  return std::memcmp(a.row_cells(row).data(), b.row_cells(row).data(), sizeof(Cell) * kScreenColumns) == 0 &&
         SameSelections(a.selections(), b.selections(), row);
}

PieceRows ScreenPieces(const TextScreen& screen) {
  PieceRows rows;
  rows.reserve(kScreenRows);
  for (int row = 1; row <= kScreenRows; ++row) rows.push_back(RowPieces(screen, row));
  return rows;
}

PieceRows ScreenPieces(const TextScreen& screen, const TextScreen& before, PieceRows& before_pieces) {
  PieceRows rows;
  rows.reserve(kScreenRows);
  for (int row = 1; row <= kScreenRows; ++row) {
    rows.push_back(SameRow(screen, before, row) ? std::move(before_pieces[row - 1]) : RowPieces(screen, row));
  }
  return rows;
}

}  // namespace zewp::toolkit::speech
