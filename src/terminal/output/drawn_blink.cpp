#include "terminal/output/drawn_blink.h"

#include <algorithm>

#include "toolkit/screen_timing.h"

namespace zewp::terminal {

using toolkit::Attribute;
using toolkit::Cell;
using toolkit::Milliseconds;
using toolkit::TextScreen;

namespace {

constexpr std::uint8_t kBlinkBit = 0x80;

}  // namespace

bool HasBlinkingCells(const TextScreen& screen) {
  for (int row = 1; row <= toolkit::kScreenRows; ++row) {
    const std::span<const Cell, toolkit::kScreenColumns> cells = screen.row_cells(row);
    if (std::any_of(cells.begin(), cells.end(), [](const Cell& cell) { return cell.attribute.blink(); })) {
      return true;
    }
  }
  return false;
}

bool BlinkShownAt(Milliseconds now) { return (now / toolkit::kBlinkPhaseMs) % 2 == 0; }

Milliseconds NextBlinkChange(Milliseconds now) { return (now / toolkit::kBlinkPhaseMs + 1) * toolkit::kBlinkPhaseMs; }

TextScreen InBlinkPhase(const TextScreen& screen, bool shown) {
  TextScreen phase = screen;
  for (int row = 1; row <= toolkit::kScreenRows; ++row) {
    for (int column = 1; column <= toolkit::kScreenColumns; ++column) {
      Cell& cell = phase.at(row, column);
      if (!cell.attribute.blink()) continue;
      cell.attribute = Attribute{static_cast<std::uint8_t>(cell.attribute.value & ~kBlinkBit)};
      if (!shown) cell.character = ' ';
    }
  }
  return phase;
}

}  // namespace zewp::terminal
