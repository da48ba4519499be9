// The built LSN1X on a pseudo-terminal: from the title to the hand-over to a stand-in logo, as a
// learner sees it (Space cuts the recap's pauses short), the block logo receives, and the end
// of the lesson from the end-lesson prompt.
#include <gtest/gtest.h>

#include <string>

#include "harness/pty_session.h"
#include "harness/received_block.h"
#include "harness/scratch_bin.h"
#include "toolkit/shared_state.h"

namespace zewp::e2e {
namespace {

// The lesson's colours as the terminal's colour indexes.
constexpr int kCyan = 6;        // colour 3
constexpr int kLightCyan = 14;  // colour 11
constexpr int kYellow = 11;     // colour 14
constexpr int kBrightWhite = 15;
constexpr int kWhite = 7;
constexpr int kBlack = 0;

// The block as logo passes it on after tutor, with values LSN1X must pass through or reset.
toolkit::SharedState BlockFromLogo(int color_monitor) {
  toolkit::SharedState state;
  state.Reserved1 = {0x11, 0x22, 0x33, 0x44};
  state.Reserved2 = {0xaa, 0xbb, 0xcc, 0xdd};
  state.PacingFactor = 3;
  state.ProgramName = "logo";
  state.ColorMonitor = static_cast<std::int16_t>(color_monitor);
  state.TutorFlag = 1;
  return state;
}

PtyOptions Lsn1xIn(ScratchBin& bin, const toolkit::SharedState& state) {
  PtyOptions options{.program = bin.CopyProgram("LSN1X")};
  options.environment[toolkit::kStateVariable] = toolkit::EncodeState(state);
  return options;
}

TEST(Lsn1xE2e, FromTheTitleToTheHandOverToLogo) {
  ScratchBin bin;
  bin.AddStandIn("logo");
  const toolkit::SharedState arriving = BlockFromLogo(1);
  PtySession lsn1x(Lsn1xIn(bin, arriving));

  // Title screen.
  ASSERT_TRUE(lsn1x.WaitForRow(23, "Press any key to continue."));
  EXPECT_EQ(lsn1x.RowText(3), std::string(26, ' ') + "L E S S O N   O N E");
  EXPECT_EQ(lsn1x.RowText(6), std::string(18, ' ') + "C R E A T I N G   A   D O C U M E N T");
  EXPECT_TRUE(lsn1x.HasColors(3, 27, 19, kLightCyan, kBlack));
  EXPECT_TRUE(lsn1x.HasColors(9, 16, 10, kCyan, kBlack));
  EXPECT_TRUE(lsn1x.HasColors(23, 27, 26, kYellow, kBlack));
  EXPECT_FALSE(lsn1x.CursorVisible());

  // Recap screen: five Spaces for the five pauses.
  lsn1x.Send("x");
  ASSERT_TRUE(lsn1x.WaitForRow(9, "When you started the Tutorial, you"));
  lsn1x.Send("     ");
  ASSERT_TRUE(lsn1x.WaitForRow(20, "Press any key to continue."));
  EXPECT_EQ(lsn1x.RowText(9), "         When you started the Tutorial, you     To start ZEWP, you will");
  EXPECT_EQ(lsn1x.RowText(14), "         4. At the C>, typed zestart            4. At the C>, type ze c c");
  EXPECT_TRUE(lsn1x.HasColors(14, 20, 2, kBrightWhite, kBlack));
  EXPECT_TRUE(lsn1x.HasColors(14, 61, 7, kCyan, kBlack));
  EXPECT_TRUE(lsn1x.HasColors(14, 68, 6, kBrightWhite, kBlack));
  EXPECT_FALSE(lsn1x.CursorVisible());

  // The simulated start of ZEWP, with a wrong key at each wait.
  lsn1x.Send("x");
  ASSERT_TRUE(lsn1x.WaitForRow(21, "C>"));
  EXPECT_EQ(lsn1x.RowText(4), "               ╔═════════════════════════════════════╗");
  EXPECT_EQ(lsn1x.RowText(16), "               ╚═════════════════════════════════════╝");
  EXPECT_EQ(lsn1x.RowText(8), "               ║   1. Type cd\\zewp                   ║");
  EXPECT_TRUE(lsn1x.WaitUntil([&] { return lsn1x.CursorVisible(); }));
  EXPECT_EQ(lsn1x.Cursor(), (CursorPosition{21, 3}));

  lsn1x.Send("C");
  lsn1x.Press(keys::kEscape);
  lsn1x.ReadFor(Timeout(300));  // a lone Escape, not the start of a key sequence
  lsn1x.Send("cd\\zewp");
  ASSERT_TRUE(lsn1x.WaitForRow(10, "2. Press the RETURN (◄─┘) key."));
  EXPECT_EQ(lsn1x.RowText(21), "C>cd\\zewp");
  EXPECT_TRUE(lsn1x.HasColors(10, 33, 12, kYellow, kBlack));
  EXPECT_TRUE(lsn1x.HasColors(21, 1, 9, kWhite, kBlack));

  lsn1x.Send("+");
  lsn1x.Press(keys::kReturn);
  ASSERT_TRUE(lsn1x.WaitForRow(23, "C>"));
  EXPECT_EQ(lsn1x.RowText(12), "               ║   3. Type ze c c                    ║");
  lsn1x.Send("Zze c c");
  ASSERT_TRUE(lsn1x.WaitForRow(14, "4. Press the RETURN (◄─┘) key."));
  EXPECT_EQ(lsn1x.RowText(23), "C>ze c c");
  EXPECT_TRUE(lsn1x.WaitUntil([&] { return lsn1x.Cursor() == CursorPosition{23, 9}; }));

  lsn1x.Press(keys::kReturn);
  EXPECT_EQ(lsn1x.WaitForExit(), ExitStatus::Exited(0));

  toolkit::SharedState expected = arriving;
  expected.ProgramName = "LSN1X";
  expected.PacingFactor = 1;
  expected.LessonValue = 5;
  expected.LessonFlag = 1;
  expected.ColorAdapter = 1;  // the terminal shows colours
  EXPECT_TRUE(ReceivedBlock(bin, "logo", expected));
  // The screen stays for logo, without a cursor.
  EXPECT_EQ(lsn1x.RowText(21), "C>cd\\zewp");
  EXPECT_FALSE(lsn1x.CursorVisible());
}

TEST(Lsn1xE2e, WithoutAColorMonitorTheColorsAreMapped) {
  ScratchBin bin;
  bin.AddStandIn("logo");
  PtySession lsn1x(Lsn1xIn(bin, BlockFromLogo(0)));
  ASSERT_TRUE(lsn1x.WaitForRow(23, "Press any key to continue."));
  EXPECT_TRUE(lsn1x.HasColors(3, 27, 19, kBrightWhite, kBlack));
  EXPECT_TRUE(lsn1x.HasColors(9, 16, 10, kWhite, kBlack));
  EXPECT_TRUE(lsn1x.HasColors(23, 27, 26, kBrightWhite, kBlack));
}

TEST(Lsn1xE2e, YesInTheEndLessonPromptEndsTheProgramWithoutHandOver) {
  ScratchBin bin;
  bin.AddStandIn("logo");
  PtySession lsn1x(Lsn1xIn(bin, BlockFromLogo(1)));
  ASSERT_TRUE(lsn1x.WaitForRow(23, "Press any key to continue."));
  lsn1x.Press(keys::kEscape);
  ASSERT_TRUE(lsn1x.WaitForRow(1, "Do you want to end this lesson?"));
  EXPECT_EQ(lsn1x.Text(1, 50, 31), "Do you want to end this lesson?");
  lsn1x.Send("+");
  EXPECT_EQ(lsn1x.WaitForExit(), ExitStatus::Exited(0));
  EXPECT_FALSE(bin.ReceivedState("logo")) << "logo was started";
}

}  // namespace
}  // namespace zewp::e2e
