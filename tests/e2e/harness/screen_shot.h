// The whole screen as the terminal shows it, every cell and the cursor, to compare before and
// after: a suspend, a resize, a flash.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pty_session.h"

namespace zewp::e2e {

struct ScreenShot {
  std::vector<Cell> cells;
  bool cursor_visible = false;
  CursorPosition cursor;
};

ScreenShot TakeShot(const PtySession& s);
// Empty when the terminal shows the shot; else the first difference.
std::string Difference(const PtySession& s, const ScreenShot& shot);
// Until the terminal shows the shot again; on failure the first difference and the screen.
::testing::AssertionResult ShowsAgain(PtySession& s, const ScreenShot& shot);
// The picture a terminal without an alternate screen keeps at an ending: the cells of the shot's
// rows down to `marked_row` as they are now, found however far the shell's lines have scrolled
// them up; empty when the picture is there as it was, else the first difference.
std::string PictureLeftBehind(const PtySession& s, const ScreenShot& shot, int marked_row);

}  // namespace zewp::e2e
