#include "minimal_encoding.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "terminal/output/screen_writer.h"

namespace zewp::bench {
namespace {

using Rendition = MinimalWriter::Rendition;

// CSI with one count parameter, left out where it is 1.
std::string Csi(int count, char final) {
  return "\x1b[" + (count == 1 ? std::string() : std::to_string(count)) + final;
}

std::string AbsoluteMove(int row, int column) {
  if (row == 1 && column == 1) return "\x1b[H";
  if (column == 1) return "\x1b[" + std::to_string(row) + "H";
  return "\x1b[" + std::to_string(row) + ";" + std::to_string(column) + "H";
}

const std::string& Shortest(std::initializer_list<const std::string*> candidates) {
  const std::string* best = *candidates.begin();
  for (const std::string* candidate : candidates) {
    if (candidate->size() < best->size()) best = candidate;
  }
  return *best;
}

std::string Horizontal(int from, int to) {
  if (from == to) return {};
  const std::string carriage_return = "\r" + (to > 1 ? Csi(to - 1, 'C') : std::string());
  if (to > from) {
    const std::string forward = Csi(to - from, 'C');
    return Shortest({&forward, &carriage_return});
  }
  const std::string back = Csi(from - to, 'D');
  const std::string backspaces(static_cast<std::size_t>(from - to), '\b');
  return Shortest({&back, &backspaces, &carriage_return});
}

std::string Vertical(int from, int to) {
  if (from == to) return {};
  if (to < from) return Csi(from - to, 'A');
  const std::string down = Csi(to - from, 'B');
  // Line feeds keep the column and never scroll above the bottom row.
  const std::string line_feeds(static_cast<std::size_t>(to - from), '\n');
  return Shortest({&down, &line_feeds});
}

// "38;2;R;G;B" or "48;2;R;G;B": the colour of an ANSI index as the PC showed it.
std::string TrueColorCode(int color, const char* layer) {
  const std::uint32_t rgb = e2e::kPcPalette[color];
  return std::string(layer) + ";2;" + std::to_string(rgb >> 16) + ";" + std::to_string((rgb >> 8) & 0xFF) + ";" +
         std::to_string(rgb & 0xFF);
}

// "38;5;N" or "48;5;N": the PC's colour of an ANSI index as its entry of the 256-colour palette.
std::string Fixed256Code(int color, const char* layer) {
  return std::string(layer) + ";5;" + std::to_string(terminal::kFixed256OfPc[terminal::PcColorOfAnsi(color)]);
}

std::string ForegroundCode(int color, MinimalWriter::Colors colors) {
  if (color < 0) return "39";
  if (colors == MinimalWriter::Colors::kTrueColor) return TrueColorCode(color, "38");
  if (colors == MinimalWriter::Colors::kFixed256) return Fixed256Code(color, "38");
  return std::to_string(color < 8 ? 30 + color : 90 + color - 8);
}

std::string BackgroundCode(int color, MinimalWriter::Colors colors) {
  if (color < 0) return "49";
  if (colors == MinimalWriter::Colors::kTrueColor) return TrueColorCode(color, "48");
  if (colors == MinimalWriter::Colors::kFixed256) return Fixed256Code(color, "48");
  return std::to_string(color < 8 ? 40 + color : 100 + color - 8);
}

// The codes in as few sequences as hold them with ten parameters at most each.
std::string Sgr(const std::vector<std::string>& codes) {
  constexpr int kLongest = 10;
  std::string out = "\x1b[";
  int in_sequence = 0;
  for (const std::string& code : codes) {
    const int count = 1 + static_cast<int>(std::count(code.begin(), code.end(), ';'));
    if (in_sequence > 0 && in_sequence + count > kLongest) {
      out += "m\x1b[";
      in_sequence = 0;
    }
    out += (in_sequence ? ";" : "") + code;
    in_sequence += count;
  }
  return out + "m";
}

}  // namespace

Rendition RenditionOf(const e2e::Cell& cell) {
  return Rendition{cell.foreground, cell.background, cell.bold, cell.blink, cell.reverse, cell.underline};
}

MinimalWriter::MinimalWriter(Start start, Colors colors) : colors_(colors) {
  if (start == Start::kNewTerminal) {
    rendition_ = Rendition{};
    row_ = 1;
    column_ = 1;
    cursor_visible_ = true;
  }
}

std::string ShortestSgrChange(const std::optional<Rendition>& known, const Rendition& to,
                              MinimalWriter::Colors colors) {
  if (known && *known == to) return {};

  std::vector<std::string> from_reset{"0"};
  if (to.bold) from_reset.push_back("1");
  if (to.underline) from_reset.push_back("4");
  if (to.blink) from_reset.push_back("5");
  if (to.reverse) from_reset.push_back("7");
  if (to.foreground >= 0) from_reset.push_back(ForegroundCode(to.foreground, colors));
  if (to.background >= 0) from_reset.push_back(BackgroundCode(to.background, colors));
  const std::string reset = from_reset.size() == 1 ? std::string("\x1b[m") : Sgr(from_reset);
  if (!known) return reset;

  const Rendition& from = *known;
  std::vector<std::string> changes;
  if (from.bold != to.bold) changes.push_back(to.bold ? "1" : "22");
  if (from.underline != to.underline) changes.push_back(to.underline ? "4" : "24");
  if (from.blink != to.blink) changes.push_back(to.blink ? "5" : "25");
  if (from.reverse != to.reverse) changes.push_back(to.reverse ? "7" : "27");
  if (from.foreground != to.foreground) changes.push_back(ForegroundCode(to.foreground, colors));
  if (from.background != to.background) changes.push_back(BackgroundCode(to.background, colors));
  const std::string delta = Sgr(changes);
  return Shortest({&delta, &reset});
}

std::string MinimalWriter::MoveTo(int row, int column, bool for_writing) const {
  const std::string absolute = AbsoluteMove(row, column);
  if (row_ == 0) return absolute;
  if (pending_wrap_) {
    // Only a glyph takes the wrap; a carriage return leaves it cleanly on the same row.
    if (for_writing && row == row_ + 1 && column == 1) return {};
    const std::string relative = "\r" + Vertical(row_, row) + (column > 1 ? Csi(column - 1, 'C') : std::string());
    return Shortest({&absolute, &relative});
  }
  if (row == row_ && column == column_) return {};
  const std::string relative = Vertical(row_, row) + Horizontal(column_, column);
  return Shortest({&absolute, &relative});
}

// Rewriting the unchanged cells between the cursor and the next changed cell, when that is
// shorter than moving over them and needs no attribute change; empty otherwise.
std::string MinimalWriter::BridgeTo(const ScreenSnapshot& to, int row, int column) const {
  if (row_ == 0 || pending_wrap_ || row != row_ || column <= column_ || !rendition_) return {};
  std::string glyphs;
  for (int at = column_; at < column; ++at) {
    const e2e::Cell& cell = to.at(row, at);
    if (RenditionOf(cell) != *rendition_) return {};
    glyphs += e2e::Utf8(cell.character);
  }
  return glyphs;
}

std::string MinimalWriter::Update(const ScreenSnapshot& from, const ScreenSnapshot& to) {
  std::string out;
  for (int row = 1; row <= kRows; ++row) {
    for (int column = 1; column <= kColumns; ++column) {
      const e2e::Cell& cell = to.at(row, column);
      if (SameCell(from.at(row, column), cell)) continue;
      const std::string move = MoveTo(row, column, true);
      const std::string bridge = BridgeTo(to, row, column);
      out += !bridge.empty() && bridge.size() < move.size() ? bridge : move;
      const Rendition rendition = RenditionOf(cell);
      out += ShortestSgrChange(rendition_, rendition, colors_);
      rendition_ = rendition;
      out += e2e::Utf8(cell.character);
      row_ = row;
      pending_wrap_ = column == kColumns;
      column_ = pending_wrap_ ? kColumns : column + 1;
    }
  }
  if (to.cursor_visible) {
    const bool there = row_ != 0 && !pending_wrap_ && row_ == to.cursor.row && column_ == to.cursor.column;
    if (!there) {
      out += MoveTo(to.cursor.row, to.cursor.column, false);
      row_ = to.cursor.row;
      column_ = to.cursor.column;
      pending_wrap_ = false;
    }
  }
  if (to.cursor_visible != cursor_visible_) out += to.cursor_visible ? "\x1b[?25h" : "\x1b[?25l";
  cursor_visible_ = to.cursor_visible;
  return out;
}

}  // namespace zewp::bench
