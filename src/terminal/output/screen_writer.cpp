#include "terminal/output/screen_writer.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "terminal/output/ascii_stand_ins.h"
#include "toolkit/cp437.h"
#include "toolkit/palette.h"

namespace zewp::terminal {
namespace {

using toolkit::Attribute;
using toolkit::Cell;
using toolkit::TextScreen;

// PC colours 0-7 are black, blue, green, cyan, red, magenta, brown, white; ANSI orders them
// black, red, green, yellow (brown), blue, magenta, cyan, white.
constexpr std::array<int, 8> kAnsiOfPc = {0, 4, 2, 6, 1, 5, 3, 7};

std::string AnsiMove(int row, int column) { return "\x1b[" + std::to_string(row) + ";" + std::to_string(column) + "H"; }

// The SGR code of a colour (an ANSI index) in the rendition's form: "33", "38;5;130",
// "38;2;170;85;0" for a foreground.
std::string ColorCode(int ansi_color, Rendition::Codes codes, bool background) {
  switch (codes) {
    case Rendition::Codes::kPalette:
      if (background) return std::to_string(40 + ansi_color);
      return std::to_string(ansi_color < 8 ? 30 + ansi_color : 90 + ansi_color - 8);
    case Rendition::Codes::kFixed256:
      return std::string(background ? "48;5;" : "38;5;") + std::to_string(kFixed256OfPc[PcColorOfAnsi(ansi_color)]);
    case Rendition::Codes::kTrueColor:
      break;
  }
  const std::uint32_t rgb = toolkit::kCgaPalette[PcColorOfAnsi(ansi_color)];
  return std::string(background ? "48;2;" : "38;2;") + std::to_string(rgb >> 16) + ";" +
         std::to_string((rgb >> 8) & 0xFF) + ";" + std::to_string(rgb & 0xFF);
}

int ParameterCount(const std::string& code) { return 1 + static_cast<int>(std::count(code.begin(), code.end(), ';')); }

// The codes in order, as few sequences as hold them with at most kLongestSgr parameters each.
std::string SgrSequences(const std::vector<std::string>& codes) {
  std::string out;
  int in_sequence = 0;
  for (const std::string& code : codes) {
    const int count = ParameterCount(code);
    if (in_sequence > 0 && in_sequence + count > kLongestSgr) {
      out += 'm';
      in_sequence = 0;
    }
    out += in_sequence == 0 ? "\x1b[" : ";";
    out += code;
    in_sequence += count;
  }
  if (in_sequence > 0) out += 'm';
  return out;
}

// The look that most blank cells of the screen have, and how many have it.
std::pair<Attribute, int> CommonestBlank(const TextScreen& screen) {
  std::array<int, 256> counts{};
  for (int row = 1; row <= toolkit::kScreenRows; ++row) {
    for (int column = 1; column <= toolkit::kScreenColumns; ++column) {
      const Cell& cell = screen.at(row, column);
      if (cell.character == ' ') ++counts[cell.attribute.value];
    }
  }
  const auto commonest = std::max_element(counts.begin(), counts.end());
  return {Attribute{static_cast<std::uint8_t>(commonest - counts.begin())}, *commonest};
}

}  // namespace

int AnsiColorOfPc(int pc_color) {
  pc_color &= 15;
  return kAnsiOfPc[pc_color & 7] + (pc_color & 8);
}

int PcColorOfAnsi(int ansi_color) { return AnsiColorOfPc(ansi_color); }

Rendition RenditionOf(Attribute attribute, ColorMode mode) {
  Rendition rendition;
  rendition.blink = attribute.blink();
  const bool bright = attribute.foreground() >= 8;
  switch (mode) {
    case ColorMode::kSixteen:
      rendition.foreground = AnsiColorOfPc(attribute.foreground());
      rendition.background = AnsiColorOfPc(attribute.background());
      break;
    case ColorMode::kEight:
      rendition.foreground = AnsiColorOfPc(attribute.foreground() & 7);
      rendition.background = AnsiColorOfPc(attribute.background());
      rendition.bold = bright;
      break;
    case ColorMode::kMonochrome:
      rendition.bold = bright;
      rendition.reverse = attribute.background() != 0;
      break;
    case ColorMode::kFixed256:
    case ColorMode::kTrueColor:
      rendition.foreground = AnsiColorOfPc(attribute.foreground());
      rendition.background = AnsiColorOfPc(attribute.background());
      rendition.codes = mode == ColorMode::kTrueColor ? Rendition::Codes::kTrueColor : Rendition::Codes::kFixed256;
      break;
  }
  return rendition;
}

std::string SgrChange(const std::optional<Rendition>& from, const Rendition& to) {
  if (from && *from == to) return {};
  std::vector<std::string> codes;
  if (!from) {
    // Nothing is known of the terminal's state: reset, then set what is needed.
    codes.emplace_back("0");
    if (to.bold) codes.emplace_back("1");
    if (to.blink) codes.emplace_back("5");
    if (to.reverse) codes.emplace_back("7");
    if (to.foreground >= 0) codes.push_back(ColorCode(to.foreground, to.codes, false));
    if (to.background >= 0) codes.push_back(ColorCode(to.background, to.codes, true));
  } else {
    if (from->bold != to.bold) codes.emplace_back(to.bold ? "1" : "22");
    if (from->blink != to.blink) codes.emplace_back(to.blink ? "5" : "25");
    if (from->reverse != to.reverse) codes.emplace_back(to.reverse ? "7" : "27");
    // From the terminal's own colours (after a reset) to the PC's, the colours are new.
    const bool colors_change = from->codes != to.codes;
    if (from->foreground != to.foreground || colors_change) {
      codes.push_back(to.foreground >= 0 ? ColorCode(to.foreground, to.codes, false) : std::string("39"));
    }
    if (from->background != to.background || colors_change) {
      codes.push_back(to.background >= 0 ? ColorCode(to.background, to.codes, true) : std::string("49"));
    }
  }
  return SgrSequences(codes);
}

std::string GlyphOf(std::uint8_t cp437_byte, bool utf8) {
  if (!utf8) return std::string(1, AsciiStandIn(cp437_byte));
  std::string glyph;
  toolkit::AppendUtf8(glyph, toolkit::kCp437ToUnicode[cp437_byte]);
  return glyph;
}

int CursorStyleOf(toolkit::CursorShape shape) { return shape.start >= 4 ? 3 : 1; }

namespace {

// One drawing of a screen: the bytes so far, and what the terminal shows as they leave it.
class Drawing {
 public:
  Drawing(TerminalPicture& shown, const TerminalCapabilities& terminal)
      : shown_(shown),
        terminal_(terminal),
        rows_(std::min(toolkit::kScreenRows, terminal.rows)),
        columns_(std::min(toolkit::kScreenColumns, terminal.columns)) {}

  // Over an unknown picture (the first screen, or one handed over by the program before), a
  // clear in the look of most blanks leaves only the other cells to send.
  void StartFromClear(const TextScreen& wanted);
  // The diff pass: every cell that differs from what the terminal shows, in row order.
  void DrawChangedCells(const TextScreen& wanted);
  // The cursor at the screen's focus, in its shape, shown or hidden: where the learner sees it,
  // or where a screen reader that follows the cursor finds what the listener attends to.
  void PlaceCursor(const TextScreen& wanted);

  std::string bytes() && { return std::move(out_); }

 private:
  std::string AbsoluteMove(int row, int column) const {
    return terminal_.move_cursor ? terminal_.move_cursor(row, column) : AnsiMove(row, column);
  }
  void Move(int row, int column) {
    out_ += AbsoluteMove(row, column);
    shown_.cursor_row = row;
    shown_.cursor_column = column;
  }
  // Brings the terminal's cursor to a cell in the cheapest way: on along the row by writing the
  // unchanged cells between when that is shortest, else by a move right, else by an absolute move.
  void Reach(int row, int column);
  void DrawCell(int row, int column, const Cell& cell);

  TerminalPicture& shown_;
  const TerminalCapabilities& terminal_;
  const int rows_;
  const int columns_;
  std::string out_;
};

void Drawing::StartFromClear(const TextScreen& wanted) {
  if (shown_.known || terminal_.clear_screen.empty()) return;
  const auto [blank, count] = CommonestBlank(wanted);
  const Rendition rendition = RenditionOf(blank, terminal_.color_mode);
  // Erasing gives cells the background, not reverse video: a reversed blank is drawn as a cell.
  if (count <= toolkit::kScreenColumns || rendition.reverse) return;
  out_ += SgrChange(shown_.rendition, rendition) + terminal_.clear_screen;
  shown_.rendition = rendition;
  shown_.cells = TextScreen();
  for (int row = 1; row <= toolkit::kScreenRows; ++row) {
    for (int column = 1; column <= toolkit::kScreenColumns; ++column) shown_.cells.at(row, column) = Cell{' ', blank};
  }
  shown_.known = true;
  shown_.cursor_row = 1;
  shown_.cursor_column = 1;
}

void Drawing::Reach(int row, int column) {
  if (shown_.cursor_row == row && shown_.cursor_column == column) return;
  if (shown_.known && shown_.cursor_row == row && shown_.cursor_column && *shown_.cursor_column < column) {
    const int from = *shown_.cursor_column;
    const std::string right = "\x1b[" + std::to_string(column - from) + "C";
    std::string rewrite;
    bool same_look = true;
    for (int c = from; c < column && same_look; ++c) {
      const Cell& between = shown_.cells.at(row, c);
      same_look = shown_.rendition && RenditionOf(between.attribute, terminal_.color_mode) == *shown_.rendition;
      rewrite += GlyphOf(between.character, terminal_.utf8);
    }
    const std::string absolute = AbsoluteMove(row, column);
    const std::string& shortest = absolute.size() < right.size() ? absolute : right;
    out_ += same_look && rewrite.size() <= shortest.size() ? rewrite : shortest;
    shown_.cursor_column = column;
    return;
  }
  Move(row, column);
}

void Drawing::DrawChangedCells(const TextScreen& wanted) {
  // A character in the last cell would scroll such a terminal: that cell is left alone.
  const bool skip_last_cell = terminal_.last_cell_scrolls && rows_ == terminal_.rows && columns_ == terminal_.columns;
  for (int row = 1; row <= rows_; ++row) {
    const std::span<const Cell, toolkit::kScreenColumns> wanted_row = wanted.row_cells(row);
    const std::span<const Cell, toolkit::kScreenColumns> shown_row = shown_.cells.row_cells(row);
    // Most rows of most screens are as they were: one comparison of the row's bytes passes them.
    if (shown_.known && std::memcmp(wanted_row.data(), shown_row.data(), sizeof(Cell) * toolkit::kScreenColumns) == 0) {
      continue;
    }
    for (int column = 1; column <= columns_; ++column) {
      const Cell& cell = wanted_row[static_cast<std::size_t>(column - 1)];
      if (shown_.known && shown_row[static_cast<std::size_t>(column - 1)] == cell) continue;
      if (skip_last_cell && row == rows_ && column == columns_) {
        shown_.cells.at(row, column) = cell;
        continue;
      }
      DrawCell(row, column, cell);
    }
  }
  shown_.known = true;
}

void Drawing::DrawCell(int row, int column, const Cell& cell) {
  // A visible cursor jumping about over the changed cells would flicker; one that only runs
  // along behind the characters, as in typing, may stay.
  if (shown_.cursor_row != row || shown_.cursor_column != column) {
    if (shown_.cursor_shown.value_or(true)) {
      out_ += terminal_.hide_cursor;
      shown_.cursor_shown = false;
    }
    Reach(row, column);
  }
  shown_.cells.at(row, column) = cell;
  const Rendition rendition = RenditionOf(cell.attribute, terminal_.color_mode);
  out_ += SgrChange(shown_.rendition, rendition);
  shown_.rendition = rendition;
  out_ += GlyphOf(cell.character, terminal_.utf8);
  if (column == terminal_.columns) {
    // At the right margin the terminal may or may not have wrapped yet. The next row is reached
    // by a move all the same, never by the wrap: a terminal that sees its rows as lines (VTE's
    // text for screen readers, a braille display's line) would take a wrapped row and the next
    // as one line.
    shown_.cursor_row.reset();
    shown_.cursor_column.reset();
  } else {
    shown_.cursor_column = column + 1;
  }
}

void Drawing::PlaceCursor(const TextScreen& wanted) {
  const toolkit::CellPlace focus = wanted.focus();
  const int cursor_row = std::min(focus.row, rows_);
  const int cursor_column = std::min(focus.column, columns_);
  if (shown_.cursor_row != cursor_row || shown_.cursor_column != cursor_column) Move(cursor_row, cursor_column);
  const bool cursor_shown = wanted.cursor_shown();
  const bool showing_now = cursor_shown && shown_.cursor_shown != true;
  if (shown_.cursor_shown != cursor_shown) {
    out_ += cursor_shown ? terminal_.show_cursor : terminal_.hide_cursor;
    shown_.cursor_shown = cursor_shown;
  }
  // The style after every show: the show may have stopped the blink, or reset the shape.
  if (cursor_shown && terminal_.set_cursor_style) {
    const int style = CursorStyleOf(wanted.cursor_shape());
    if (showing_now || shown_.cursor_style != style) {
      out_ += terminal_.set_cursor_style(style);
      shown_.cursor_style = style;
    }
  }
}

}  // namespace

std::string DrawScreen(TerminalPicture& shown, const TextScreen& wanted, const TerminalCapabilities& terminal) {
  Drawing drawing(shown, terminal);
  drawing.StartFromClear(wanted);
  drawing.DrawChangedCells(wanted);
  drawing.PlaceCursor(wanted);
  return std::move(drawing).bytes();
}

}  // namespace zewp::terminal
