/*
 * Copies a session's screen into a value of its own and compares single cells.
 */
#include "screen_snapshot.h"

namespace zewp::bench {

ScreenSnapshot BlankTerminal() { return ScreenSnapshot{}; }

ScreenSnapshot TakeSnapshot(const e2e::PtySession& session) {
  ScreenSnapshot snapshot;
  for (int row = 1; row <= kRows; ++row) {
    for (int column = 1; column <= kColumns; ++column) snapshot.at(row, column) = session.CellAt(row, column);
  }
  snapshot.cursor = session.Cursor();
  snapshot.cursor_visible = session.CursorVisible();
  return snapshot;
}

// Compares attributes as stored, not as they look: two blanks that differ only in foreground are
// different, and so are reversed colours and the same colours swapped.
bool SameCell(const e2e::Cell& a, const e2e::Cell& b) {
  return a.character == b.character && a.foreground == b.foreground && a.background == b.background &&
         a.bold == b.bold && a.blink == b.blink && a.reverse == b.reverse && a.underline == b.underline;
}

}  // namespace zewp::bench
