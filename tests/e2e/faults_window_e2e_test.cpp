// A window made too small: a note asks for a larger one, the screen comes back whole, and Ctrl-C
// leaves from the note.
#include <gtest/gtest.h>

#include <string>

#include "harness/fault_programs.h"
#include "harness/pty_session.h"
#include "harness/screen_shot.h"
#include "harness/shell_run.h"

namespace zewp::e2e {
namespace {

// The note's rows from the top, joined by blanks; empty when a row of it runs into the window's
// last column or a blank row comes between two of its rows.
std::string TooSmallNoteText(const PtySession& s) {
  std::string text;
  bool ended = false;
  for (int row = 1; row <= s.rows(); ++row) {
    const std::string line = s.RowText(row);
    if (line.empty()) {
      ended = true;
      continue;
    }
    if (ended || static_cast<int>(line.size()) >= s.columns()) return "";
    text += (text.empty() ? "" : " ") + line;
  }
  return text;
}

// The note the learner reads: the size needed, the size now, and how to leave.
bool IsTooSmallNote(const std::string& text, const std::string& now) {
  for (const char* needed : {"80x24", "80x25"}) {
    if (text == std::string("The tutorial needs a terminal of ") + needed + "; this one is " + now +
                    ". Make it larger, or press Ctrl-C to leave.") {
      return true;
    }
  }
  return false;
}

TEST(FaultsE2e, AWindowTooSmallAsksForALargerOneAndTheScreenComesBackWhole) {
  struct Size {
    int rows;
    int columns;
  };
  for (const Program& program : BuiltPrograms()) {
    SCOPED_TRACE(program.name);
    ShellRun run(program);
    PtySession& s = run.terminal();
    ASSERT_TRUE(program.to_key_wait(s));
    ASSERT_TRUE(s.WaitUntilQuiet());
    const ScreenShot shot = TakeShot(s);

    // The note wraps to the window's width, whole words on each row.
    for (const Size size : {Size{20, 60}, Size{8, 24}}) {
      s.Resize(size.rows, size.columns);
      const std::string now = std::to_string(size.columns) + "x" + std::to_string(size.rows);
      EXPECT_TRUE(s.WaitUntil([&] { return IsTooSmallNote(TooSmallNoteText(s), now); })) << s.ScreenText();
    }

    s.Resize(25, 80);
    EXPECT_TRUE(ShowsAgain(s, shot));
    EXPECT_TRUE(program.past_key_wait(s));
  }
}

TEST(FaultsE2e, CtrlCLeavesFromTheTooSmallNote) {
  ShellRun run(Tutor());
  PtySession& s = run.terminal();
  ASSERT_TRUE(Tutor().to_key_wait(s));
  s.Resize(20, 60);
  ASSERT_TRUE(s.WaitForText("Ctrl-C to leave."));
  s.Send("\x03");
  EXPECT_EQ(s.WaitForExit(kAtOnce), ExitStatus::Exited(130));
  EXPECT_TRUE(run.GivenBack());
}

}  // namespace
}  // namespace zewp::e2e
