/*
 * Sorts a program's output bytes by purpose: glyphs, cursor moves, SGR, modes, bells and the rest.
 * BreakDown walks the bytes once and puts each in exactly one of these six counts, so together
 * they add up to the input's length. Along the way it keeps a model of the cursor, which Move uses
 * to sort absolute moves by the distance they cover. Those four finer kinds describe part of the
 * moves again and must not be added to the total.
 */
#include "output_breakdown.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace zewp::bench {
namespace {

constexpr int kColumns = 80;
constexpr char kEscape = '\x1b';

// Where the terminal's cursor is, as far as the bytes so far tell.
struct Cursor {
  // Set by the first absolute move and never cleared. Until then row and column are only
  // placeholders, and relative moves do not make them known.
  bool known = false;
  int row = 1;
  int column = 1;
  bool pending_wrap = false;  // the last column was written; the next glyph goes to the next row

  void Glyph() {
    if (!known) return;
    // The wrap is taken before the glyph is placed: after a glyph in column 80, the next one lands
    // in column 1 of the next row and leaves the cursor in column 2.
    if (pending_wrap) {
      ++row;
      column = 1;
      pending_wrap = false;
    }
    if (column == kColumns) {
      pending_wrap = true;
    } else {
      ++column;
    }
  }
};

// The numeric parameters of a CSI sequence, 0 where one is left out.
int Parameter(std::string_view parameters, int index) {
  // Skips `index` separators: "12;40" gives 40 for index 1, while "12" has no second parameter and
  // gives 0.
  for (int i = 0; i < index; ++i) {
    const auto separator = parameters.find(';');
    if (separator == std::string_view::npos) return 0;
    parameters.remove_prefix(separator + 1);
  }
  return std::atoi(std::string(parameters.substr(0, parameters.find(';'))).c_str());
}

// Returns the count itself, for the caller to add to. After a glyph in column 40 the cursor is at
// 41, so a move to 43 passes over two cells and one to 45 over four. Moves up, down, back or to
// the same place fall to elsewhere.
MoveCount& KindOfAbsoluteMove(OutputBreakdown& counts, const Cursor& from, int row, int column) {
  if (!from.known) return counts.elsewhere;
  if (from.pending_wrap && row == from.row + 1 && column == 1) return counts.to_next_row_after_last_column;
  if (!from.pending_wrap && row == from.row && column > from.column) {
    return column - from.column <= 3 ? counts.over_one_to_three_cells : counts.over_four_or_more_cells;
  }
  return counts.elsewhere;
}

void Move(OutputBreakdown& counts, Cursor& cursor, std::string_view parameters, char final, long length) {
  // A terminal takes a parameter that is left out or 0 as 1.
  const int first = std::max(1, Parameter(parameters, 0));
  switch (final) {
    case 'H':
    case 'f': {
      const int column = std::max(1, Parameter(parameters, 1));
      // The kind depends on where the cursor was, so it is found before the cursor is overwritten.
      MoveCount& kind = KindOfAbsoluteMove(counts, cursor, first, column);
      ++kind.moves;
      kind.bytes += length;
      cursor = Cursor{true, first, column, false};
      return;
    }
    case 'A':
      cursor.row -= first;
      break;
    case 'B':
      cursor.row += first;
      break;
    case 'C':
      cursor.column = std::min(kColumns, cursor.column + first);
      break;
    case 'D':
      cursor.column = std::max(1, cursor.column - first);
      break;
    case 'G':
      cursor.column = first;
      break;
    case 'd':
      cursor.row = first;
      break;
  }
  // A relative move also gives up the wrap, so the next glyph stays on the row.
  cursor.pending_wrap = false;
}

}  // namespace

MoveCount& MoveCount::operator+=(const MoveCount& more) {
  moves += more.moves;
  bytes += more.bytes;
  return *this;
}

// A count missing here would silently drop out of sums over several programs.
OutputBreakdown& OutputBreakdown::operator+=(const OutputBreakdown& more) {
  glyphs += more.glyphs;
  moves += more.moves;
  sgr += more.sgr;
  modes += more.modes;
  bells += more.bells;
  other += more.other;
  to_next_row_after_last_column += more.to_next_row_after_last_column;
  over_one_to_three_cells += more.over_one_to_three_cells;
  over_four_or_more_cells += more.over_four_or_more_cells;
  elsewhere += more.elsewhere;
  return *this;
}

OutputBreakdown BreakDown(std::string_view bytes) {
  // Keep in step with the cases in Move: a letter only listed here would have its bytes counted
  // but leave the modelled cursor behind.
  const std::string_view kMoveFinals = "HfABCDGd";
  OutputBreakdown counts;
  Cursor cursor;
  std::size_t at = 0;
  while (at < bytes.size()) {
    const char byte = bytes[at];
    if (byte == kEscape && at + 1 < bytes.size() && bytes[at + 1] == '[') {
      std::size_t end = at + 2;
      while (end < bytes.size() && !(bytes[end] >= 0x40 && bytes[end] <= 0x7e)) ++end;
      // For "CSI 12;40H" the length is 8, introducer and final byte included. A sequence cut off
      // by the end of the input runs to that end, gets a zero final and is counted under other.
      const long length = static_cast<long>(std::min(end + 1, bytes.size()) - at);
      const char final = end < bytes.size() ? bytes[end] : '\0';
      if (final == 'm') {
        counts.sgr += length;
      } else if (kMoveFinals.find(final) != std::string_view::npos) {
        counts.moves += length;
        Move(counts, cursor, bytes.substr(at + 2, end - at - 2), final, length);
      } else if (final == 'h' || final == 'l') {
        counts.modes += length;
      } else {
        counts.other += length;
      }
      at += static_cast<std::size_t>(length);
    } else if (byte == kEscape) {
      // Two-byte escapes (ESC 7, ESC =, ...) count as the rest.
      const std::size_t length = at + 1 < bytes.size() ? 2 : 1;
      counts.other += static_cast<long>(length);
      at += length;
    } else if (byte == '\r' || byte == '\n' || byte == '\b') {
      // These single bytes count as moves but enter none of the four finer kinds.
      ++counts.moves;
      if (byte == '\r') cursor.column = 1;
      if (byte == '\n') ++cursor.row;
      if (byte == '\b') cursor.column = std::max(1, cursor.column - (cursor.pending_wrap ? 0 : 1));
      cursor.pending_wrap = false;
      ++at;
    } else if (byte == '\a') {
      ++counts.bells;
      ++at;
    } else if (static_cast<unsigned char>(byte) < 0x20 || byte == 0x7f) {
      ++counts.other;
      ++at;
    } else {
      // Counts bytes, not characters: a three-byte box glyph adds 3 here and moves the cursor
      // once.
      ++counts.glyphs;
      // A glyph's UTF-8 continuation bytes do not move the cursor again.
      if ((static_cast<unsigned char>(byte) & 0xc0) != 0x80) cursor.Glyph();
      ++at;
    }
  }
  return counts;
}

}  // namespace zewp::bench
