// A terminal slow to read or not reading at all: no output is lost, and nothing holds an ending
// program.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <optional>
#include <thread>

#include "harness/fault_programs.h"
#include "harness/pty_session.h"
#include "harness/screen_shot.h"
#include "harness/shell_run.h"

namespace zewp::e2e {
namespace {

// Resized back and forth, ending at the size it had, with nothing read meanwhile: every redraw
// piles up in the terminal's queue.
void ResizeWithoutReading(PtySession& s, int times) {
  const int rows = s.rows();
  const int columns = s.columns();
  for (int i = 0; i < times; ++i) {
    if (i % 2 == 0) {
      s.Resize(rows + 5, columns + 20);
    } else {
      s.Resize(rows, columns);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  s.Resize(rows, columns);
}

TEST(FaultsE2e, ANonBlockingTerminalThatStopsReadingLosesNoOutput) {
  for (const bool end_unread : {false, true}) {
    SCOPED_TRACE(end_unread ? "SIGTERM while nothing is read" : "SIGTERM once the terminal reads again");
    ShellRun run(Tutor(), {.non_blocking = true});
    PtySession& s = run.terminal();
    ASSERT_TRUE(Tutor().to_key_wait(s));
    ASSERT_TRUE(s.WaitUntilQuiet());
    const ScreenShot shot = TakeShot(s);
    ResizeWithoutReading(s, 200);
    if (!end_unread) {
      EXPECT_TRUE(ShowsAgain(s, shot));
      EXPECT_TRUE(s.WaitUntilQuiet());
    }
    run.SignalProgram(SIGTERM);
    EXPECT_EQ(s.WaitForExit(kAtOnce), ExitStatus::Exited(143));
    EXPECT_TRUE(run.GivenBack());
  }
}

// The restore bytes wait for the terminal only so long.
TEST(FaultsE2e, ATerminalThatNeverReadsCannotHoldAnEndingProgram) {
  for (const bool non_blocking : {false, true}) {
    SCOPED_TRACE(non_blocking ? "non-blocking" : "blocking");
    ShellRun run(Tutor(), {.non_blocking = non_blocking});
    PtySession& s = run.terminal();
    ASSERT_TRUE(Tutor().to_key_wait(s));
    const pid_t pid = run.ProgramPid();
    ASSERT_GT(pid, 0);
    ResizeWithoutReading(s, 400);
    ASSERT_EQ(kill(pid, SIGTERM), 0);
    // Still nothing read: the program ends all the same, and its shell takes its status.
    const auto start = std::chrono::steady_clock::now();
    while (ProcessState(pid) && std::chrono::steady_clock::now() - start < std::chrono::seconds(5)) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_EQ(ProcessState(pid), std::nullopt) << "the program is still there";
    s.ReadFor(Timeout(500));
  }
}

}  // namespace
}  // namespace zewp::e2e
