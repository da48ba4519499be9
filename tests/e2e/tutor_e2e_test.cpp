// The built tutor on a pseudo-terminal: the beep note and the monitor question as a learner sees
// them, the block handed to logo, and the errors it reports without a script.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>

#include "harness/captured_run.h"
#include "harness/pty_session.h"
#include "harness/received_block.h"
#include "harness/scratch_bin.h"
#include "toolkit/shared_state.h"

namespace zewp::e2e {
namespace {

constexpr const char* kQuestion = "Are you using a color monitor? ";

PtyOptions TutorIn(ScratchBin& bin) { return PtyOptions{.program = bin.CopyProgram("tutor")}; }

TEST(TutorE2e, ShowsTheNoteAndTheQuestionThenHandsTheYesToLogo) {
  ScratchBin bin;
  bin.AddStandIn("logo");
  PtySession tutor(TutorIn(bin));
  ASSERT_TRUE(tutor.WaitForRow(14, kQuestion));

  // The note: the heading and the "or" at their columns; the learner-facing sentences are
  // checked for their indent only.
  EXPECT_EQ(tutor.RowText(1), std::string(37, ' ') + "NOTE");
  EXPECT_EQ(tutor.Text(1, 38, 4), "NOTE");
  EXPECT_EQ(tutor.RowText(8), std::string(33, ' ') + "or");
  EXPECT_EQ(tutor.Text(8, 34, 2), "or");
  for (const auto& [row, indent] : {std::pair{3, 9}, {5, 9}, {7, 14}, {9, 14}}) {
    SCOPED_TRACE("row " + std::to_string(row));
    const std::string text = tutor.RowText(row);
    EXPECT_EQ(text.find_first_not_of(' '), static_cast<std::size_t>(indent)) << text;
  }
  EXPECT_NE(tutor.RowText(7).find("CAPS LOCK"), std::string::npos);
  EXPECT_NE(tutor.RowText(9).find("NUM LOCK"), std::string::npos);

  EXPECT_EQ(tutor.RowText(14), "Are you using a color monitor?");
  EXPECT_EQ(tutor.RowText(18), "1. If yes, type y");
  EXPECT_EQ(tutor.RowText(19), "   If no, type n");
  EXPECT_EQ(tutor.RowText(20), "2. Press RETURN (◄─┘) on the right side of the keyboard.");
  for (int row : {2, 4, 6, 10, 11, 12, 13, 15, 16, 17, 21, 22, 23, 24, 25}) {
    EXPECT_EQ(tutor.RowText(row), "") << "row " << row;
  }
  // tutor sets no colour: everything is in the console's white on black.
  EXPECT_TRUE(tutor.HasColors(1, 1, 80, 7, 0));
  EXPECT_TRUE(tutor.HasColors(20, 1, 80, 7, 0));
  EXPECT_EQ(tutor.Cursor(), (CursorPosition{14, 32}));

  tutor.Send("y");
  ASSERT_TRUE(tutor.WaitForRow(14, "Are you using a color monitor? y"));
  tutor.Press(keys::kReturn);
  EXPECT_EQ(tutor.WaitForExit(), ExitStatus::Exited(0));

  toolkit::SharedState expected;
  expected.ProgramName = "tutor";
  expected.ColorMonitor = 1;
  expected.TutorFlag = 1;
  EXPECT_TRUE(ReceivedBlock(bin, "logo", expected));

  // The hand-over leaves the screen as it was for logo to draw over.
  EXPECT_EQ(tutor.Text(1, 38, 4), "NOTE");
  EXPECT_EQ(tutor.RowText(18), "1. If yes, type y");
}

TEST(TutorE2e, WithoutATerminalSaysSoAndEnds) {
  ScratchBin bin;
  bin.AddStandIn("logo");
  const CapturedRun run = RunWithoutTerminal(bin.CopyProgram("tutor"));
  EXPECT_EQ(run.status, ExitStatus::Exited(2));
  EXPECT_EQ(run.err, "tutor: needs an interactive terminal, but neither standard input nor standard output is one\n");
  EXPECT_EQ(run.out, "");
  EXPECT_FALSE(bin.ReceivedState("logo"));
}

// Run on a terminal, so that only the block is at fault: one line naming the variable, and the
// terminal never taken over.
TEST(TutorE2e, RejectsAMalformedStateBlock) {
  const toolkit::SharedState whole{.ProgramName = "LSN1X", .ColorMonitor = 1};
  const std::string valid = toolkit::EncodeState(whole);
  for (const std::string& block : {std::string("zz"), valid.substr(0, 46), valid.substr(0, valid.size() - 2)}) {
    SCOPED_TRACE("ZEWP_TUTORIAL_STATE=" + block);
    ScratchBin bin;
    bin.AddStandIn("logo");
    PtyOptions options = TutorIn(bin);
    options.environment[toolkit::kStateVariable] = block;
    PtySession tutor(options);
    EXPECT_EQ(tutor.WaitForExit(), ExitStatus::Exited(2));
    const std::string& output = tutor.Output();
    EXPECT_EQ(output.rfind("tutor: ZEWP_TUTORIAL_STATE ", 0), 0u) << output;
    EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 1) << output;
    EXPECT_TRUE(output.ends_with("\n")) << output;
    EXPECT_EQ(output.find('\x1b'), std::string::npos) << "the terminal was written to";
    EXPECT_FALSE(bin.ReceivedState("logo"));
  }
}

// The next program missing or not executable: the terminal is given back, then one line.
TEST(TutorE2e, ReportsALogoThatCannotBeStarted) {
  struct Case {
    const char* what;
    bool logo_file;
    int fault;
  };
  for (const Case& c : {Case{"no logo", false, ENOENT}, Case{"logo not executable", true, EACCES}}) {
    SCOPED_TRACE(c.what);
    ScratchBin bin;
    if (c.logo_file) {
      std::ofstream(bin.Path("logo")) << "#!/bin/sh\nexit 0\n";
      chmod(bin.Path("logo").c_str(), 0644);
    }
    PtySession tutor(TutorIn(bin));
    ASSERT_TRUE(tutor.WaitForRow(14, kQuestion));
    tutor.Send("n\r");
    EXPECT_EQ(tutor.WaitForExit(), ExitStatus::Exited(127));
    const std::string message = std::string("tutor: cannot start logo: ") + std::strerror(c.fault);
    EXPECT_TRUE(tutor.WaitForText(message, Timeout(0)));
    EXPECT_FALSE(tutor.AlternateScreen());
    EXPECT_TRUE(tutor.CursorVisible());
  }
}

}  // namespace
}  // namespace zewp::e2e
