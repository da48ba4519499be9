// Blink drawn by the program where the terminal ignores SGR 5 (here forced with
// ZEWP_TUTORIAL_BLINK=drawn): the Document Directory's "2% FULL" is blanked and shown again at the
// page's rate, and a screen without blinking cells is left alone, the program asleep.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "harness/fault_programs.h"
#include "harness/pty_session.h"
#include "harness/scratch_bin.h"
#include "harness/shell_run.h"
#include "harness/walk_player.h"
#include "toolkit/screen_timing.h"

namespace zewp::e2e {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kFullnessRow = 4;
constexpr int kFullnessColumn = 73;
const Environment kDrawnBlink = {{"ZEWP_TUTORIAL_BLINK", "drawn"}};

// The process's voluntary context switches: each sleep it wakes from is one.
std::optional<long> Wakeups(pid_t pid) {
  const std::optional<std::string> switches = ProcessStatusField(pid, "voluntary_ctxt_switches");
  return switches ? std::optional(std::stol(*switches)) : std::nullopt;
}

TEST(DrawnBlinkE2e, TheFullnessIndicatorIsBlankedAndShownAgainAtThePagesRate) {
  ScratchBin bin;
  const std::unique_ptr<PtySession> s = StartWalk(bin, programs::WalkPart("LSN1B"), kDrawnBlink);
  PlayWalkSteps(*s, WalkUntil("LSN1B", "also shows how much of the"));
  s->Send(" ");
  ASSERT_TRUE(s->WaitForRow(kFullnessRow, "2% FULL"));

  // Each change of the indicator and when it came, over about six phases.
  std::vector<Clock::time_point> changes;
  bool shown = true;
  const long wakeups_before = Wakeups(s->pid()).value_or(0);
  const Clock::time_point start = Clock::now();
  s->WaitUntil(
      [&] {
        const bool now_shown = s->Text(kFullnessRow, kFullnessColumn, 7) == "2% FULL";
        if (now_shown != shown) {
          // Blanked in the indicator's own background, brown; no cell left for the terminal to blink.
          for (int column = kFullnessColumn; column < kFullnessColumn + 7; ++column) {
            const Cell cell = s->CellAt(kFullnessRow, column);
            if (cell.background != TerminalColor(6) || cell.blink) ADD_FAILURE() << "column " << column;
          }
          if (!now_shown && s->Text(kFullnessRow, kFullnessColumn, 7) != "       ") ADD_FAILURE() << "half blanked";
          shown = now_shown;
          changes.push_back(Clock::now());
        }
        return Clock::now() - start > std::chrono::milliseconds(6 * toolkit::kBlinkPhaseMs + 100);
      },
      Timeout(3000));
  const long wakeups = Wakeups(s->pid()).value_or(0) - wakeups_before;
  ASSERT_GE(changes.size(), 5u) << "the indicator changed " << changes.size() << " times";
  for (std::size_t i = 1; i < changes.size(); ++i) {
    const auto apart = std::chrono::duration_cast<std::chrono::milliseconds>(changes[i] - changes[i - 1]).count();
    // The phase, give or take what a loaded machine delays a wake or a read.
    EXPECT_NEAR(apart, toolkit::kBlinkPhaseMs, 60) << "changes " << i - 1 << " and " << i;
  }
  // Asleep between phases: a wake for each, not a wait that spins.
  EXPECT_LE(wakeups, static_cast<long>(changes.size()) + 3);
}

// Without an alternate screen the picture stays above the shell's prompt: an ending while the
// indicator is blank leaves it shown, as the screen has it.
TEST(DrawnBlinkE2e, AnEndingInThePhaseWithoutTheTextLeavesItShown) {
  ScratchBin bin;
  Environment environment = kDrawnBlink;
  environment["TERM"] = "ansi";
  const std::unique_ptr<PtySession> s = StartWalk(bin, programs::WalkPart("LSN1B"), environment);
  PlayWalkSteps(*s, WalkUntil("LSN1B", "also shows how much of the"));
  s->Send(" ");
  ASSERT_TRUE(s->WaitForRow(kFullnessRow, "2% FULL"));
  ASSERT_TRUE(s->WaitUntil([&] { return s->Text(kFullnessRow, kFullnessColumn, 7) == "       "; }));
  s->Signal(SIGTERM);
  EXPECT_EQ(s->WaitForExit(), ExitStatus::Signalled(SIGTERM));
  EXPECT_NE(s->ScreenText().find("CURRENT DRAWER: B  2% FULL"), std::string::npos) << s->ScreenText();
}

TEST(DrawnBlinkE2e, AScreenWithoutBlinkingCellsIsLeftAloneAndTheProgramAsleep) {
  ScratchBin bin;
  PtyOptions options{.program = bin.CopyProgram("tutor")};
  options.environment["ZEWP_TUTORIAL_BLINK"] = "drawn";
  PtySession s(options);
  ASSERT_TRUE(Tutor().to_key_wait(s));
  ASSERT_TRUE(s.WaitUntilQuiet());
  const std::size_t written = s.Output().size();
  const std::optional<long> before = Wakeups(s.pid());
  s.ReadFor(Timeout(4 * toolkit::kBlinkPhaseMs));
  EXPECT_EQ(s.Output().size(), written) << "written while waiting: " << s.Output().substr(written);
  EXPECT_EQ(Wakeups(s.pid()), before);
}

}  // namespace
}  // namespace zewp::e2e
