// A window made too small: a note asks for a larger one, the screen comes back whole, Ctrl-C
// leaves from the note, and a timed pause waits behind it.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "harness/fault_programs.h"
#include "harness/pty_session.h"
#include "harness/scratch_bin.h"
#include "harness/screen_shot.h"
#include "harness/shell_run.h"
#include "harness/walk_player.h"
#include "toolkit/shared_state.h"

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

// The lesson cannot move on unseen while the learner makes the window larger: a timed pause
// waits behind the note, and once the screen is back it lasts its whole length again (a pause of
// N clock seconds ends between N-1 and N seconds after it starts). LSN1B's pause of 2 seconds
// after the Document Directory's disk space, and logo's card of 3.
TEST(FaultsE2e, ATimedPauseWaitsBehindTheTooSmallNoteAndStartsAgainOnceTheScreenIsBack) {
  struct Pause {
    const char* what;
    int seconds;
    std::function<std::unique_ptr<PtySession>(ScratchBin&)> start;  // into the pause
    const char* screen;                                             // a text of the paused screen
    std::function<bool(const PtySession&, const ScratchBin&)> over;
  };
  const Pause pauses[] = {
      {"LSN1B's disk space", 2,
       [](ScratchBin& bin) {
         std::unique_ptr<PtySession> s = StartWalk(bin, programs::WalkPart("LSN1B"));
         PlayWalkSteps(*s, WalkUntil("LSN1B", "also shows how much of the"));
         return s;
       },
       "also shows how much of the",
       [](const PtySession& s, const ScratchBin&) {
         return s.ScreenText().find("Press any key to continue.") != std::string::npos;
       }},
      {"logo's card", 3,
       [](ScratchBin& bin) {
         bin.AddStandIn("menu");
         PtyOptions options{.program = bin.CopyProgram("logo")};
         options.environment[toolkit::kStateVariable] = toolkit::EncodeState(ColorBlock("tutor"));
         auto s = std::make_unique<PtySession>(options);
         if (!s->WaitForText("T U T O R I A L")) ADD_FAILURE() << "no card";
         return s;
       },
       "T U T O R I A L",
       [](const PtySession&, const ScratchBin& bin) { return bin.ReceivedState("menu").has_value(); }},
  };
  for (const Pause& pause : pauses) {
    SCOPED_TRACE(pause.what);
    ScratchBin bin;
    const std::unique_ptr<PtySession> s = pause.start(bin);
    s->Resize(20, 60);
    ASSERT_TRUE(s->WaitForText("Ctrl-C to leave."));
    // Longer than the whole pause.
    s->ReadFor(Timeout(pause.seconds * 1000 + 500));
    EXPECT_FALSE(pause.over(*s, bin)) << "the pause ended behind the note";
    s->Resize(25, 80);
    ASSERT_TRUE(s->WaitForText(pause.screen));
    const auto back = std::chrono::steady_clock::now();
    s->ReadFor(Timeout((pause.seconds - 1) * 1000 - 200));
    EXPECT_FALSE(pause.over(*s, bin)) << "the pause did not start again";
    EXPECT_TRUE(s->WaitUntil([&] { return pause.over(*s, bin); }, Timeout(pause.seconds * 1000 + 2000)))
        << s->ScreenText();
    const auto lasted = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - back);
    EXPECT_LE(lasted.count(), pause.seconds * 1000 + 1000);
  }
}

}  // namespace
}  // namespace zewp::e2e
