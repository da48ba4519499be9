#include "row_wraps.h"

namespace zewp::e2e {

RowWraps::RowWraps(int rows, int columns)
    : terminal_(vterm_new(rows, columns)), rows_(rows), columns_(columns), continued_(static_cast<std::size_t>(rows)) {
  vterm_set_utf8(terminal_.get(), 1);
  VTermState* state = vterm_obtain_state(terminal_.get());
  callbacks_.putglyph = PutGlyph;
  callbacks_.movecursor = MoveCursor;
  callbacks_.erase = Erase;
  callbacks_.scrollrect = Scroll;
  vterm_state_set_callbacks(state, &callbacks_, this);
  vterm_state_reset(state, 1);
}

void RowWraps::Feed(std::string_view bytes) { vterm_input_write(terminal_.get(), bytes.data(), bytes.size()); }

void RowWraps::Resize(int rows, int columns) {
  rows_ = rows;
  columns_ = columns;
  continued_.assign(static_cast<std::size_t>(rows), false);
  vterm_set_size(terminal_.get(), rows, columns);
}

std::vector<int> RowWraps::ContinuedRows() const {
  std::vector<int> rows;
  for (int row = 0; row < rows_; ++row) {
    if (continued_[static_cast<std::size_t>(row)]) rows.push_back(row + 1);
  }
  return rows;
}

int RowWraps::PutGlyph(VTermGlyphInfo* /*info*/, VTermPos position, void* user) {
  auto& self = *static_cast<RowWraps*>(user);
  if (position.col == 0 && position.row < self.rows_) {
    const bool wrapped = !self.moved_since_glyph_ && self.last_glyph_.col == self.columns_ - 1 &&
                         self.last_glyph_.row + 1 == position.row;
    self.continued_[static_cast<std::size_t>(position.row)] = wrapped;
  }
  self.last_glyph_ = position;
  self.moved_since_glyph_ = false;
  return 1;
}

// libvterm tells of the cursor lazily: a move is told before the control that makes it, and at
// the end of the bytes fed. Only a move away from the last glyph's place counts.
int RowWraps::MoveCursor(VTermPos position, VTermPos /*old*/, int /*visible*/, void* user) {
  auto& self = *static_cast<RowWraps*>(user);
  const bool behind_glyph = position.row == self.last_glyph_.row &&
                            (position.col == self.last_glyph_.col + 1 || position.col == self.last_glyph_.col);
  if (!behind_glyph) self.moved_since_glyph_ = true;
  return 1;
}

int RowWraps::Erase(VTermRect rect, int /*selective*/, void* user) {
  auto& self = *static_cast<RowWraps*>(user);
  if (rect.start_col == 0 && rect.end_col >= self.columns_) {
    for (int row = rect.start_row; row < rect.end_row && row < self.rows_; ++row) {
      self.continued_[static_cast<std::size_t>(row)] = false;
    }
  }
  return 1;
}

// Rows scrolled up or down take their flags with them.
int RowWraps::Scroll(VTermRect rect, int down, int /*right*/, void* user) {
  auto& self = *static_cast<RowWraps*>(user);
  if (down == 0 || rect.start_col != 0 || rect.end_col < self.columns_) return 0;
  std::vector<bool> moved = self.continued_;
  for (int row = rect.start_row; row < rect.end_row && row < self.rows_; ++row) {
    const int from = row + down;
    moved[static_cast<std::size_t>(row)] =
        from >= rect.start_row && from < rect.end_row && self.continued_[static_cast<std::size_t>(from)];
  }
  self.continued_ = moved;
  return 0;  // libvterm then tells the rows' erasing, which clears the new ones
}

}  // namespace zewp::e2e
