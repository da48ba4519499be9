// The video memory of the simulated PC: 80x25 cells of a code page 437 byte and an attribute,
// the cursor and its shape. Every rule of printing lives here once; the terminal only draws it
// and the tests only read it.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace zewp::toolkit {

inline constexpr int kScreenRows = 25;
inline constexpr int kScreenColumns = 80;

// A PC text attribute: bits 0-3 foreground, bits 4-6 background, bit 7 blink.
struct Attribute {
  // The byte's fields as the PC's video memory has them (and the page's canvas reads them): the
  // foreground in the low four bits, the background in the three above, blink in the top one.
  static constexpr int kForegroundMask = 0x0f;
  static constexpr int kBackgroundShift = 4;
  static constexpr int kBackgroundMask = 0x07;
  static constexpr int kBlinkBit = 0x80;

  std::uint8_t value = 0x07;

  static constexpr Attribute From(int foreground, int background) {
    // Foreground 16-31 is foreground - 16, blinking; values beyond the ranges are masked.
    int fg = foreground & 31;
    return Attribute{static_cast<std::uint8_t>(
        (fg & kForegroundMask) | ((background & kBackgroundMask) << kBackgroundShift) | (fg >= 16 ? kBlinkBit : 0))};
  }
  constexpr int foreground() const { return value & kForegroundMask; }
  constexpr int background() const { return (value >> kBackgroundShift) & kBackgroundMask; }
  constexpr bool blink() const { return (value & kBlinkBit) != 0; }
  friend constexpr bool operator==(Attribute, Attribute) = default;
};

struct Cell {
  std::uint8_t character = ' ';
  Attribute attribute{};
  friend constexpr bool operator==(const Cell&, const Cell&) = default;
};
// Cells are equal exactly when their bytes are, so a run of them is compared as bytes.
static_assert(std::has_unique_object_representations_v<Cell>);

// Cursor shape: start and stop line in the 8-line character cell, 0 = top.
struct CursorShape {
  // The scan lines of a cell that a shape counts, whatever the cell's pixel rows.
  static constexpr int kCellLines = 8;

  int start = 8;
  int stop = 6;
  // Start line 8 lies below the cell (the hidden-cursor shape); a start after the stop draws nothing.
  constexpr bool draws() const { return start < kCellLines && start <= stop; }
  friend constexpr bool operator==(const CursorShape&, const CursorShape&) = default;
};

inline constexpr CursorShape kHiddenCursor{8, 6};
inline constexpr CursorShape kTypingCursor{5, 6};
// The cursor of an answer typed at a prompt, as at the DOS prompt.
inline constexpr CursorShape kAnswerCursor{6, 7};

// A run of cells on one row, 1-based: where a selector stands.
struct CellSpan {
  int row = 0;
  int column = 0;
  int length = 0;
  constexpr bool Holds(int at_row, int at_column) const {
    return at_row == row && at_column >= column && at_column < column + length;
  }
  friend constexpr bool operator==(const CellSpan&, const CellSpan&) = default;
};

// A cell's place, 1-based.
struct CellPlace {
  int row = 1;
  int column = 1;
  friend constexpr bool operator==(const CellPlace&, const CellPlace&) = default;
};

// Selections that stand at once, at the most (a directory's and a menu's); a further one
// replaces the oldest.
inline constexpr int kMostSelections = 4;

class TextScreen {
 public:
  TextScreen();

  // Cells are addressed 1-based, row 1-25, column 1-80; a row or column beyond is clamped to the
  // screen.
  const Cell& at(int row, int column) const { return cells_[Index(row, column)]; }
  Cell& at(int row, int column) { return cells_[Index(row, column)]; }
  // The 80 cells of a row (clamped to the screen), for a writer that compares a row at a time.
  std::span<const Cell, kScreenColumns> row_cells(int row) const {
    return std::span<const Cell, kScreenColumns>(&cells_[Index(row, 1)], kScreenColumns);
  }

  // Prints code page 437 text at the cursor in the current attribute. A text longer than the rest
  // of the row starts at column 1 of the next row; a character written in column 80 moves the
  // cursor to column 1 of the next row, scrolling the screen up when that is below row 25.
  void Print(std::string_view text);
  // Prints as Print does and declares the cells printed a selection: the item a selector now
  // stands on, which a listener is told is selected (colours alone do not say it: a highlight is
  // drawn in the same ones). A selection lasts until Print or PrintSelected writes one of its
  // cells again, or the screen is cleared; scrolling moves it with its row.
  void PrintSelected(std::string_view text);
  // The selections standing, the one declared last at the end.
  std::span<const CellSpan> selections() const {
    return std::span<const CellSpan>(selections_.data(), static_cast<std::size_t>(selection_count_));
  }
  // The line end: cursor to column 1 of the next row; on row 25 the screen scrolls up instead.
  void LineEnd();
  // Every cell blank in the current attribute; cursor to row 1, column 1.
  void Clear();

  Attribute attribute() const { return attribute_; }
  void set_attribute(Attribute attribute) { attribute_ = attribute; }

  int cursor_row() const { return cursor_row_; }
  int cursor_column() const { return cursor_column_; }
  // Row and column are clamped to the screen.
  void MoveCursor(int row, int column);
  bool cursor_visible() const { return cursor_visible_; }
  void set_cursor_visible(bool visible) { cursor_visible_ = visible; }
  CursorShape cursor_shape() const { return cursor_shape_; }
  void set_cursor_shape(CursorShape shape) { cursor_shape_ = shape; }
  // Whether a cursor is to be seen: the visible flag and a shape that draws.
  bool cursor_shown() const { return cursor_visible_ && cursor_shape_.draws(); }

  // Where a listener's attention is, for a screen reader that follows the cursor: the cursor
  // where the learner sees one, else the place the speech gave once the screen settled (the
  // console sets it), else the cursor's place.
  CellPlace focus() const { return cursor_shown() || !focus_ ? CellPlace{cursor_row_, cursor_column_} : *focus_; }
  void set_focus(CellPlace place) { focus_ = place; }

  // The characters of one row as code page 437 bytes (80 of them).
  std::string RowBytes(int row) const;
  // The characters of one row as UTF-8: with its trailing blanks left out for tests and messages,
  // or kept, 80 characters, for the page's text mirror.
  enum class TrailingBlanks { kLeftOut, kKept };
  std::string RowText(int row, TrailingBlanks blanks = TrailingBlanks::kLeftOut) const;
  // True when a row shows nothing: every cell a blank (or NUL) on a black background.
  bool RowIsBlank(int row) const;

  // The screen as the lesson made it: its cells, attribute, cursor and selections. The focus is
  // left out: the console, not the lesson, moves it.
  friend bool operator==(const TextScreen& a, const TextScreen& b) {
    // Cells compare as their bytes: the speech compares the screen at every wait.
    return std::memcmp(a.cells_.data(), b.cells_.data(), sizeof(a.cells_)) == 0 && a.attribute_ == b.attribute_ &&
           a.cursor_row_ == b.cursor_row_ && a.cursor_column_ == b.cursor_column_ &&
           a.cursor_visible_ == b.cursor_visible_ && a.cursor_shape_ == b.cursor_shape_ &&
           a.selections_ == b.selections_ && a.selection_count_ == b.selection_count_;
  }

 private:
  // Inline: the screen writer looks at every cell of every screen it draws.
  static constexpr int Index(int row, int column) {
    return (std::clamp(row, 1, kScreenRows) - 1) * kScreenColumns + (std::clamp(column, 1, kScreenColumns) - 1);
  }
  void ScrollUp();
  // Print's work; how many times the screen scrolled up.
  int Write(std::string_view text);
  // Ends the selections that hold the cell.
  void Unselect(int row, int column);
  void RemoveSelection(int index);

  std::array<Cell, kScreenRows * kScreenColumns> cells_{};
  // Unused entries stay zero, so that screens compare by their selections standing.
  std::array<CellSpan, kMostSelections> selections_{};
  int selection_count_ = 0;
  std::optional<CellPlace> focus_;
  Attribute attribute_{};
  int cursor_row_ = 1;
  int cursor_column_ = 1;
  bool cursor_visible_ = true;
  CursorShape cursor_shape_ = kHiddenCursor;
};

}  // namespace zewp::toolkit
