#include "text_screen.h"

#include <algorithm>

#include "cp437.h"

namespace zewp::toolkit {

TextScreen::TextScreen() { Clear(); }

void TextScreen::Clear() {
  cells_.fill(Cell{' ', attribute_});
  selections_ = {};
  selection_count_ = 0;
  focus_.reset();
  cursor_row_ = 1;
  cursor_column_ = 1;
}

void TextScreen::MoveCursor(int row, int column) {
  cursor_row_ = std::clamp(row, 1, kScreenRows);
  cursor_column_ = std::clamp(column, 1, kScreenColumns);
}

void TextScreen::ScrollUp() {
  std::copy(cells_.begin() + kScreenColumns, cells_.end(), cells_.begin());
  std::fill(cells_.end() - kScreenColumns, cells_.end(), Cell{' ', attribute_});
  for (int i = selection_count_ - 1; i >= 0; --i) {
    if (--selections_[i].row < 1) RemoveSelection(i);
  }
}

void TextScreen::RemoveSelection(int index) {
  std::copy(selections_.begin() + index + 1, selections_.begin() + selection_count_, selections_.begin() + index);
  selections_[--selection_count_] = CellSpan{};
}

void TextScreen::Unselect(int row, int column) {
  for (int i = selection_count_ - 1; i >= 0; --i) {
    if (selections_[i].Holds(row, column)) RemoveSelection(i);
  }
}

void TextScreen::LineEnd() {
  cursor_column_ = 1;
  if (cursor_row_ == kScreenRows) {
    ScrollUp();
  } else {
    ++cursor_row_;
  }
}

void TextScreen::Print(std::string_view text) { Write(text); }

int TextScreen::Write(std::string_view text) {
  int scrolls = 0;
  if (text.empty()) return scrolls;
  const auto line_end = [&] {
    if (cursor_row_ == kScreenRows) ++scrolls;
    LineEnd();
  };
  int room = kScreenColumns - cursor_column_ + 1;
  if (cursor_column_ > 1 && static_cast<int>(text.size()) > room) line_end();
  for (char ch : text) {
    if (selection_count_ > 0) Unselect(cursor_row_, cursor_column_);
    cells_[Index(cursor_row_, cursor_column_)] = Cell{static_cast<std::uint8_t>(ch), attribute_};
    if (cursor_column_ == kScreenColumns) {
      line_end();
    } else {
      ++cursor_column_;
    }
  }
  return scrolls;
}

void TextScreen::PrintSelected(std::string_view text) {
  if (text.empty()) return;
  // Where Write puts the text's first character: a text too long for the rest of the row starts
  // on the next one.
  if (cursor_column_ > 1 && static_cast<int>(text.size()) > kScreenColumns - cursor_column_ + 1) LineEnd();
  const int row = cursor_row_;
  const int column = cursor_column_;
  const int scrolls = Write(text);
  if (row - scrolls < 1) return;  // scrolled off the screen as it was printed
  if (selection_count_ == kMostSelections) RemoveSelection(0);
  // The span is the text's cells on its first row.
  selections_[selection_count_++] =
      CellSpan{row - scrolls, column, std::min(static_cast<int>(text.size()), kScreenColumns - column + 1)};
}

std::string TextScreen::RowBytes(int row) const {
  std::string bytes;
  bytes.reserve(kScreenColumns);
  for (const Cell& cell : row_cells(row)) bytes += static_cast<char>(cell.character);
  return bytes;
}

std::string TextScreen::RowText(int row, TrailingBlanks blanks) const {
  std::string bytes = RowBytes(row);
  if (blanks == TrailingBlanks::kLeftOut) {
    while (!bytes.empty() && (bytes.back() == ' ' || bytes.back() == '\0')) bytes.pop_back();
  }
  std::string text;
  for (char ch : bytes) AppendUtf8(text, kCp437ToUnicode[static_cast<std::uint8_t>(ch)]);
  return text;
}

bool TextScreen::RowIsBlank(int row) const {
  const std::span<const Cell, kScreenColumns> cells = row_cells(row);
  return std::all_of(cells.begin(), cells.end(), [](const Cell& cell) {
    return (cell.character == ' ' || cell.character == 0) && cell.attribute.background() == 0;
  });
}

}  // namespace zewp::toolkit
