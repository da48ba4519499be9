// Signals and Ctrl-C at a timed pause and at a key wait, a suspend and resume, and a program run
// under a parent as `make run` runs it: each ends or stops the program with the terminal given
// back exactly as it was found.
#include <gtest/gtest.h>
#include <signal.h>

#include <cstdint>
#include <optional>
#include <string>

#include "harness/fault_programs.h"
#include "harness/pty_session.h"
#include "harness/screen_shot.h"
#include "harness/shell_run.h"

namespace zewp::e2e {
namespace {

struct Ending {
  const char* what;
  int signal_number;  // 0: the byte Ctrl-C typed instead
  int status;
};

constexpr Ending kEndings[] = {
    {"SIGINT", SIGINT, 130},
    {"SIGTERM", SIGTERM, 143},
    {"SIGHUP", SIGHUP, 129},
    {"Ctrl-C", 0, 130},
};

TEST(FaultsE2e, SignalsAndCtrlCEndTheProgramAtOnceAndGiveTheTerminalBack) {
  for (const Program& program : BuiltPrograms()) {
    for (const bool at_pause : {false, true}) {
      const auto& reach = at_pause ? program.to_timed_pause : program.to_key_wait;
      if (!reach) continue;
      for (const Ending& ending : kEndings) {
        SCOPED_TRACE(program.name + (at_pause ? " at a timed pause, " : " at a key wait, ") + ending.what);
        ShellRun run(program);
        PtySession& s = run.terminal();
        ASSERT_TRUE(reach(s));
        if (ending.signal_number != 0) {
          run.SignalProgram(ending.signal_number);
        } else {
          s.Send("\x03");
        }
        EXPECT_EQ(s.WaitForExit(kAtOnce), ExitStatus::Exited(ending.status));
        EXPECT_TRUE(run.GivenBack());
        EXPECT_FALSE(run.bin().ReceivedState(program.next)) << program.next << " was started";
      }
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Suspend and resume

TEST(FaultsE2e, SuspendGivesTheTerminalBackAndResumeRedrawsTheScreenAndGoesOn) {
  struct Way {
    const char* what;
    int signal_number;  // 0: Ctrl-Z typed
  };
  for (const Program& program : BuiltPrograms()) {
    for (const Way& way :
         {Way{"Ctrl-Z", 0}, Way{"SIGTSTP", SIGTSTP}, Way{"SIGTTIN", SIGTTIN}, Way{"SIGTTOU", SIGTTOU}}) {
      SCOPED_TRACE(program.name + ", " + way.what);
      ShellRun run(program);
      PtySession& s = run.terminal();
      ASSERT_TRUE(program.to_key_wait(s));
      ASSERT_TRUE(s.WaitUntilQuiet());
      const ScreenShot shot = TakeShot(s);

      if (way.signal_number != 0) {
        run.SignalProgram(way.signal_number);
      } else {
        s.Send("\x1a");
      }
      ASSERT_TRUE(s.WaitForText(kStoppedLine));
      EXPECT_TRUE(run.GivenBack("stopped"));

      s.Send("\r");  // the shell resumes the program
      EXPECT_TRUE(ShowsAgain(s, shot));
      EXPECT_TRUE(program.past_key_wait(s));
    }
  }
}

// Raw mode turns the terminal's own Ctrl-Z and Ctrl-C off, so the program does what the terminal
// would have done to its job: `make run` stops with it, and a loop around it ends with it.
TEST(FaultsE2e, CtrlZUnderAParentStopsTheWholeJobAndFgBringsTheScreenBack) {
  for (const Program& program : BuiltPrograms()) {
    SCOPED_TRACE(program.name);
    ShellRun run(program, {.under_parent = true});
    PtySession& s = run.terminal();
    ASSERT_TRUE(program.to_key_wait(s));
    ASSERT_TRUE(s.WaitUntilQuiet());
    const ScreenShot shot = TakeShot(s);
    const pid_t parent = run.ParentPid();
    const pid_t pid = run.ProgramPid();
    ASSERT_GT(parent, 0);
    ASSERT_GT(pid, 0);

    s.Send("\x1a");
    // The job-control shell sees its job stopped only when the parent is stopped too.
    ASSERT_TRUE(s.WaitForText(kStoppedLine));
    EXPECT_EQ(ProcessState(parent), 'T');
    EXPECT_EQ(ProcessState(pid), 'T');
    EXPECT_TRUE(run.GivenBack("stopped"));

    s.Send("\r");  // fg: SIGCONT to the whole job
    EXPECT_TRUE(ShowsAgain(s, shot));
    EXPECT_TRUE(program.past_key_wait(s));
  }
}

TEST(FaultsE2e, CtrlCUnderAParentEndsTheParentAsAnInterruptedCommand) {
  for (const Program& program : BuiltPrograms()) {
    SCOPED_TRACE(program.name);
    ShellRun run(program, {.under_parent = true});
    PtySession& s = run.terminal();
    ASSERT_TRUE(program.to_key_wait(s));
    const pid_t pid = run.ProgramPid();
    s.Send("\x03");
    // Not started again: the parent's loop ended with the program, by SIGINT (130). At a key wait
    // nothing else would come, so the ending is waited for however busy the machine is.
    EXPECT_TRUE(s.WaitForText(std::string(kStatusLine) + "130", kInTheEnd));
    EXPECT_EQ(s.WaitForExit(kInTheEnd), ExitStatus::Exited(130));
    EXPECT_TRUE(run.GivenBack());
    // Ended: gone, or dead and not yet reaped (where the system's first process reaps slowly, or
    // never, a program its parent did not outlive stays so).
    EXPECT_EQ(ProcessState(pid).value_or('Z'), 'Z');
  }
}

// ---------------------------------------------------------------------------------------------
// Signals held back at the start

// Starts the program with every signal blocked, as the program before holds its caught signals
// back across the exec of a hand-over; the shell may have put the terminal back to cooked
// meanwhile (a stop from outside at that moment), so the program does not take the hand-over.
constexpr const char* kBlockingLauncher =
    "#!/usr/bin/perl\n"
    "use POSIX;\n"
    "my $all = POSIX::SigSet->new; $all->fillset;\n"
    "sigprocmask(SIG_BLOCK, $all) or die \"sigprocmask: $!\";\n"
    "exec { $ARGV[0] } @ARGV or die \"exec: $!\";\n";

TEST(FaultsE2e, AProgramStartedWithItsSignalsBlockedLetsThemInOnceItCatchesThem) {
  for (const Program& program : BuiltPrograms()) {
    for (const bool handed_over : {false, true}) {
      SCOPED_TRACE(program.name + (handed_over ? ", handed over" : ", on a cooked terminal"));
      ShellRun run(program, {.handed_over = handed_over, .launcher_script = kBlockingLauncher});
      PtySession& s = run.terminal();
      ASSERT_TRUE(program.to_key_wait(s));
      const pid_t pid = run.ProgramPid();
      ASSERT_GT(pid, 0);
      const std::optional<std::uint64_t> blocked = ProcessSignals(pid, "SigBlk");
      const std::optional<std::uint64_t> caught = ProcessSignals(pid, "SigCgt");
      ASSERT_TRUE(blocked && caught);
      EXPECT_NE(*caught & (std::uint64_t{1} << (SIGTERM - 1)), 0u) << "SIGTERM is not caught";
      EXPECT_EQ(*blocked & *caught, 0u) << std::hex << "caught signals still blocked: " << (*blocked & *caught);
      run.SignalProgram(SIGTERM);
      EXPECT_EQ(s.WaitForExit(kAtOnce), ExitStatus::Exited(143));
      EXPECT_TRUE(run.GivenBack());
    }
  }
}

// ---------------------------------------------------------------------------------------------
// An ending during the flash

// Without an alternate screen the picture stays above the shell's prompt: it must be the screen
// as it was, not the flash's reverse video.
TEST(FaultsE2e, AnEndingDuringTheFlashLeavesThePictureAsItWas) {
  constexpr int kQuestionRow = 14;
  for (const Ending& ending : kEndings) {
    SCOPED_TRACE(std::string("tutor on TERM=ansi, ") + ending.what + " during the flash");
    ShellRun run(Tutor(), {.environment = {{"TERM", "ansi"}, {"ZEWP_TUTORIAL_SOUND", "flash"}}});
    PtySession& s = run.terminal();
    ASSERT_TRUE(Tutor().to_key_wait(s));
    ASSERT_TRUE(s.WaitUntilQuiet());
    const ScreenShot shot = TakeShot(s);
    ASSERT_TRUE(s.HasColors(kQuestionRow, 1, 30, 7, 0));
    s.Send("\r");  // a wrong key: the screen is drawn in reverse video for a moment
    ASSERT_TRUE(s.WaitUntil([&] { return s.HasColors(kQuestionRow, 1, 30, 0, 7); })) << s.ScreenText();
    if (ending.signal_number != 0) {
      run.SignalProgram(ending.signal_number);
    } else {
      s.Send("\x03");
    }
    EXPECT_EQ(s.WaitForExit(kAtOnce), ExitStatus::Exited(ending.status));
    EXPECT_EQ(PictureLeftBehind(s, shot, kQuestionRow), "");
    EXPECT_EQ(run.Modes("before"), run.Modes("after"));
  }
}

// The same just as the flash's own write has gone out, before the program's next step: what puts
// the picture back is in place before the flash goes out. A write that lingers stands in for the
// program losing its CPU right there, as it may on a busy machine. (A typed Ctrl-C is read only
// after the write.)
TEST(FaultsE2e, AnEndingJustAsTheFlashIsWrittenLeavesThePictureAsItWas) {
  constexpr int kQuestionRow = 14;
  for (const Ending& ending : kEndings) {
    if (ending.signal_number == 0) continue;
    SCOPED_TRACE(std::string("tutor on TERM=ansi, ") + ending.what + " as the flash is written");
    ShellRun run(Tutor(), {.environment = {{"TERM", "ansi"},
                                           {"ZEWP_TUTORIAL_SOUND", "flash"},
                                           {"LD_PRELOAD", ZEWP_LINGERING_WRITE},
                                           {"ZEWP_TEST_WRITE_LINGER_MS", "1000"}}});
    PtySession& s = run.terminal();
    ASSERT_TRUE(Tutor().to_key_wait(s));
    ASSERT_TRUE(s.WaitUntilQuiet(Timeout(1200)));
    const ScreenShot shot = TakeShot(s);
    s.Send("\r");
    ASSERT_TRUE(s.WaitUntil([&] { return s.HasColors(kQuestionRow, 1, 30, 0, 7); })) << s.ScreenText();
    run.SignalProgram(ending.signal_number);
    EXPECT_EQ(s.WaitForExit(kAtOnce), ExitStatus::Exited(ending.status));
    EXPECT_EQ(PictureLeftBehind(s, shot, kQuestionRow), "");
  }
}

}  // namespace
}  // namespace zewp::e2e
