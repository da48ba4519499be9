#include "text_screen.h"

#include <algorithm>

#include "cp437.h"

namespace zewp::toolkit {

TextScreen::TextScreen() { Clear(); }

void TextScreen::Clear() {
  cells_.fill(Cell{' ', attribute_});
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
}

void TextScreen::LineEnd() {
  cursor_column_ = 1;
  if (cursor_row_ == kScreenRows) {
    ScrollUp();
  } else {
    ++cursor_row_;
  }
}

void TextScreen::Print(std::string_view text) {
  if (text.empty()) return;
  int room = kScreenColumns - cursor_column_ + 1;
  if (cursor_column_ > 1 && static_cast<int>(text.size()) > room) LineEnd();
  for (char ch : text) {
    cells_[Index(cursor_row_, cursor_column_)] = Cell{static_cast<std::uint8_t>(ch), attribute_};
    if (cursor_column_ == kScreenColumns) {
      LineEnd();
    } else {
      ++cursor_column_;
    }
  }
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
