// A copy of what the terminal shows at one moment: every cell, the cursor and whether it is
// shown. Taken from a session, so that two moments can be compared after the terminal has moved on.
#pragma once

#include <array>

#include "harness/pty_session.h"

namespace zewp::bench {

inline constexpr int kRows = 25;
inline constexpr int kColumns = 80;

struct ScreenSnapshot {
  std::array<std::array<e2e::Cell, kColumns>, kRows> cells{};  // [row - 1][column - 1]
  e2e::CursorPosition cursor;
  bool cursor_visible = true;

  const e2e::Cell& at(int row, int column) const { return cells[row - 1][column - 1]; }
  e2e::Cell& at(int row, int column) { return cells[row - 1][column - 1]; }
};

// A new terminal: blank cells in its own colours, the cursor shown at the top left.
ScreenSnapshot BlankTerminal();

ScreenSnapshot TakeSnapshot(const e2e::PtySession& session);

bool SameCell(const e2e::Cell& a, const e2e::Cell& b);

}  // namespace zewp::bench
