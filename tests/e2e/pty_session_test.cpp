// The harness itself, against the shell: what the end-to-end tests of the programs rely on
// when they read colours, positions and the cursor, and when they resize the window.
#include "harness/pty_session.h"

#include <gtest/gtest.h>

#include <csignal>
#include <string>

namespace zewp::e2e {
namespace {

PtyOptions Shell(const std::string& script) { return PtyOptions{.program = "/bin/sh", .arguments = {"-c", script}}; }

TEST(PtySession, ReadsEachColorAndAttributeAsSentAtOneBasedPositions) {
  struct Case {
    const char* sgr;
    int foreground;
    int background;
    bool blink;
    bool bold;
  };
  // Codes 30-37 and 40-47 give colours 0-7, 90-97 and 100-107 give 8-15. Bold is reported apart
  // and leaves the colour alone: 1;32 stays 2, not 10.
  const Case cases[] = {
      {"\\033[0;31;44m", 1, 4, false, false},
      {"\\033[0;97;40m", 15, 0, false, false},
      {"\\033[0;5;33;46m", 3, 6, true, false},
      {"\\033[0;1;32;100m", 2, 8, false, true},
      {"\\033[0;38;5;231;48;5;21m", 15, 4, false, false},  // 256 colours: the nearest of the sixteen
      {"\\033[0m", kDefaultColor, kDefaultColor, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sgr);
    // The shell's printf turns \033 into the escape byte. The Y after the reset shows that the
    // attributes end with the X.
    PtySession shell(Shell(std::string("printf '\\033[3;5H") + c.sgr + "X\\033[0mY'"));
    ASSERT_TRUE(shell.WaitForRow(3, "XY"));
    EXPECT_EQ(shell.RowText(3), "    XY");
    const Cell x = shell.CellAt(3, 5);
    EXPECT_EQ(x.character, U'X');
    EXPECT_EQ(x.foreground, c.foreground);
    EXPECT_EQ(x.background, c.background);
    EXPECT_EQ(x.blink, c.blink);
    EXPECT_EQ(x.bold, c.bold);
    EXPECT_EQ(shell.CellAt(3, 6).foreground, kDefaultColor);
    EXPECT_FALSE(shell.CellAt(3, 6).blink);
  }
}

TEST(PtySession, ReadsTheCursorAndLineDrawingCharacters) {
  // The three characters fill columns 78 to 80, the last of the row. The sleep keeps the program
  // alive while the screen is read.
  PtySession shell(Shell("printf '\\033[25;78H╔═╗\\033[?25l\\033[7;9H'; exec sleep 5"));
  ASSERT_TRUE(shell.WaitUntil([&] { return !shell.CursorVisible(); }));
  EXPECT_EQ(shell.Cursor(), (CursorPosition{7, 9}));
  EXPECT_EQ(shell.Text(25, 78, 3), "╔═╗");
  EXPECT_EQ(shell.CellAt(25, 79).character, U'═');
  // Row 26 is below the 25 rows, and two cells from column 80 run past the edge.
  EXPECT_THROW(shell.CellAt(26, 1), std::out_of_range);
  EXPECT_THROW(shell.Text(1, 80, 2), std::out_of_range);
}

TEST(PtySession, ResizeReachesTheProgramAsSigwinch) {
  // The shell prints "ready" only once the trap is set, so the resize cannot come too early. A
  // signal interrupts wait at once, whereas a sleep in the foreground would hold the trap back
  // until it ended.
  PtySession shell(Shell("trap 'stty size; exit 3' WINCH; echo ready; sleep 5 & wait"));
  ASSERT_TRUE(shell.WaitForRow(1, "ready"));
  shell.Resize(30, 100);
  EXPECT_TRUE(shell.WaitForRow(2, "30 100"));
  EXPECT_EQ(shell.WaitForExit(), ExitStatus::Exited(3));
  EXPECT_EQ(shell.rows(), 30);
}

TEST(PtySession, KeysReachTheProgramAndSignalsEndIt) {
  // Raw mode passes the keys on without a Return, and is set before "go" appears. head ends after
  // four bytes: one for the letter, three for the arrow key. exec puts sleep in the shell's place,
  // so SIGTERM ends the session's own process.
  PtySession shell(Shell("stty raw -echo; printf 'go\\n'; head -c 4 | od -An -tx1; exec sleep 5"));
  ASSERT_TRUE(shell.WaitForRow(1, "go"));
  shell.Send("a");
  shell.Press(keys::kRight);  // ESC [ C: the shell leaves cursor-key mode off
  EXPECT_TRUE(shell.WaitForText("61 1b 5b 43"));
  EXPECT_EQ(shell.WaitForExit(Timeout(100)), ExitStatus::Running());
  shell.Signal(SIGTERM);
  EXPECT_EQ(shell.WaitForExit(), ExitStatus::Signalled(SIGTERM));
}

}  // namespace
}  // namespace zewp::e2e
