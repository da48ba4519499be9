// Blink drawn by the program where the terminal ignores SGR 5 (here forced with
// ZEWP_TUTORIAL_BLINK=drawn): the Document Directory's "2% FULL" is blanked and shown again at the
// page's rate, and a screen without blinking cells is left alone, the program asleep.
#include <gtest/gtest.h>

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
  const std::optional<std::string> status = ReadWholeFile("/proc/" + std::to_string(pid) + "/status");
  const std::string label = "voluntary_ctxt_switches:";
  const std::size_t at = status ? status->find(label) : std::string::npos;
  if (at == std::string::npos) return std::nullopt;
  return std::stol(status->substr(at + label.size()));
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
