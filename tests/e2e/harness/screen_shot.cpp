#include "screen_shot.h"

#include <sstream>

namespace zewp::e2e {

ScreenShot TakeShot(const PtySession& s) {
  ScreenShot shot;
  for (int row = 1; row <= s.rows(); ++row) {
    for (int column = 1; column <= s.columns(); ++column) shot.cells.push_back(s.CellAt(row, column));
  }
  shot.cursor_visible = s.CursorVisible();
  shot.cursor = s.Cursor();
  return shot;
}

namespace {

bool SameCell(const Cell& a, const Cell& b) {
  return a.character == b.character && a.foreground == b.foreground && a.background == b.background &&
         a.bold == b.bold && a.blink == b.blink && a.reverse == b.reverse && a.underline == b.underline;
}

}  // namespace

std::string Difference(const PtySession& s, const ScreenShot& shot) {
  if (static_cast<int>(shot.cells.size()) != s.rows() * s.columns()) return "the window has another size";
  for (int row = 1; row <= s.rows(); ++row) {
    for (int column = 1; column <= s.columns(); ++column) {
      const Cell& was = shot.cells[(row - 1) * s.columns() + (column - 1)];
      const Cell now = s.CellAt(row, column);
      if (!SameCell(was, now)) {
        std::ostringstream what;
        what << "row " << row << ", column " << column << " was '" << Utf8(was.character) << "' " << was.foreground
             << " on " << was.background << (was.blink ? " blinking" : "") << ", is '" << Utf8(now.character) << "' "
             << now.foreground << " on " << now.background << (now.blink ? " blinking" : "");
        return what.str();
      }
    }
  }
  if (shot.cursor_visible != s.CursorVisible()) return "the cursor's visibility differs";
  if (shot.cursor_visible && !(shot.cursor == s.Cursor())) return "the cursor has moved";
  return "";
}

::testing::AssertionResult ShowsAgain(PtySession& s, const ScreenShot& shot) {
  if (s.WaitUntil([&] { return Difference(s, shot).empty(); })) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "the screen did not come back: " << Difference(s, shot) << "\nIt shows:\n"
                                       << s.ScreenText();
}

std::string PictureLeftBehind(const PtySession& s, const ScreenShot& shot, int marked_row) {
  const std::string marked = [&] {
    std::string text;
    for (int column = 1; column <= s.columns(); ++column) {
      text += Utf8(shot.cells[static_cast<std::size_t>((marked_row - 1) * s.columns() + column - 1)].character);
    }
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
  }();
  int shift = -1;
  for (int up = 0; up < marked_row && shift < 0; ++up) {
    if (s.RowText(marked_row - up) == marked) shift = up;
  }
  if (shift < 0) return "row " + std::to_string(marked_row) + " of the picture is gone:\n" + s.ScreenText();
  // Rows of the picture still on the terminal, above the shell's lines.
  for (int row = shift + 1; row <= marked_row; ++row) {
    for (int column = 1; column <= s.columns(); ++column) {
      const Cell was = shot.cells[static_cast<std::size_t>((row - 1) * s.columns() + column - 1)];
      const Cell now = s.CellAt(row - shift, column);
      if (was.character != now.character || was.foreground != now.foreground || was.background != now.background ||
          was.reverse != now.reverse) {
        return "row " + std::to_string(row) + ", column " + std::to_string(column) + " of the picture differs:\n" +
               s.ScreenText();
      }
    }
  }
  return "";
}

}  // namespace zewp::e2e
