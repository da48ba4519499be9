/*
 * Plays the whole tutor program on a scripted device and checks the screen, the beeps and the
 * state it hands over. Each run gets all its keys beforehand and ends either at the hand-over or
 * waiting for a key once they are used up. The way it stopped is asserted first, because a
 * hand-over can be examined only if there was one.
 */
#include <gtest/gtest.h>

#include "programs/program_table.h"
#include "scripted/scripted_device.h"
#include "support/screen_expect.h"
#include "support/test_program.h"
#include "tutor/tutor_script.h"

namespace zewp::tutor {
namespace {

using scripted::RunScript;
using scripted::ScriptedDevice;
using scripted::Stop;
using toolkit::Lesson;
using toolkit::SharedState;
using toolkit::keys::kBackspace;
using toolkit::keys::kReturn;

const char* const kQuestion = "Are you using a color monitor? ";

// The lesson is built on the device, and members are initialized in the order they are declared,
// so device must stay above lesson.
struct TutorRun {
  ScriptedDevice device;
  Lesson lesson{device, SharedState{}, programs::ProgramNamed("tutor")};
  Stop stop;
  // The keys are queued before the program starts, since the play runs to its stop within this
  // constructor.
  explicit TutorRun(std::string_view keys) {
    device.Type(keys);
    stop = testing::PlayWholeProgram(lesson);
  }
};

TEST(Tutor, PaintsTheNoteAndTheInstructionsAndAsksOnRow14) {
  TutorRun run("");
  ASSERT_EQ(run.stop, Stop::kWaitingForKey);
  const auto& screen = run.lesson.screen();
  ExpectRow(screen, 1, "                                     NOTE");
  ExpectRow(screen, 2, "");
  EXPECT_EQ(screen.RowText(3).substr(0, 10), "         D");
  EXPECT_EQ(screen.RowText(5).substr(0, 10), "         I");
  EXPECT_EQ(screen.RowText(7).substr(0, 15), "              P");
  ExpectRow(screen, 8, "                                 or");
  EXPECT_EQ(screen.RowText(9).substr(0, 15), "              P");
  EXPECT_NE(screen.RowText(7).find("CAPS LOCK"), std::string::npos);
  EXPECT_NE(screen.RowText(9).find("NUM LOCK"), std::string::npos);
  // Row 16 is blank at first; the complaint appears there only after a refused answer.
  for (int row : {4, 6, 10, 11, 12, 13, 15, 16, 17, 21}) ExpectRow(screen, row, "");
  ExpectRow(screen, 14, kQuestion);
  ExpectRow(screen, 18, "1. If yes, type y");
  ExpectRow(screen, 19, "   If no, type n");
  ExpectRow(screen, 20, "2. Press RETURN (◄─┘) on the right side of the keyboard.");
  // Every note line fits the screen.
  for (int row = 1; row <= 9; ++row) EXPECT_LT(screen.RowText(row).size(), 81u);
  // The answer is typed with the cursor showing, after the question.
  EXPECT_TRUE(screen.cursor_shown());
  EXPECT_EQ(screen.cursor_row(), 14);
  // The question takes 31 columns with its trailing space, so typing starts in column 32.
  EXPECT_EQ(screen.cursor_column(), 32);
  // tutor sets no colour: everything is in the console's colours.
  ExpectColors(screen, 1, 1, 80, 7, 0);
}

TEST(Tutor, AcceptedAnswersSetColorMonitorOnlyOnYes) {
  struct Case {
    // In the last case Backspace takes back the x, so the accepted letter is at index 2 of the
    // keys instead of index 0.
    const char* keys;
    int color_monitor;
  } cases[] = {{"y\r", 1}, {"Y\r", 1}, {"n\r", 0}, {"N\r", 0}, {"x\bY\r", 1}};
  for (const auto& c : cases) {
    TutorRun run(c.keys);
    ASSERT_EQ(run.stop, Stop::kHandedOver) << c.keys;
    const auto& handed = *run.device.hand_over();
    EXPECT_EQ(handed.program, "logo");
    // Starting from a default state means that every field not set below must be handed over
    // unchanged.
    SharedState expected;
    expected.ProgramName = "tutor";
    expected.TutorFlag = 1;
    expected.ColorMonitor = static_cast<std::int16_t>(c.color_monitor);
    EXPECT_EQ(handed.state, expected) << c.keys;
    EXPECT_TRUE(run.device.beeps().empty());
    // The screen is left as it is, with the answer on row 14.
    ExpectRow(handed.screen, 14, std::string(kQuestion) + c.keys[c.keys[1] == '\b' ? 2 : 0]);
  }
}

TEST(Tutor, WrongAnswersBeepComplainAndAskAgainOnABlankedRow) {
  // The whole answer has to be one accepted letter: a y with anything before or after it is
  // refused, and so is an empty answer.
  for (const char* wrong : {"yes\r", "Yx\r", "\r", " y\r"}) {
    TutorRun run(wrong);
    ASSERT_EQ(run.stop, Stop::kWaitingForKey) << wrong;
    EXPECT_EQ(run.device.beeps().size(), 1u) << wrong;
    // The refused text is gone and the question stands alone again, ready for the next answer.
    ExpectRow(run.lesson.screen(), 14, kQuestion);
    ExpectRow(run.lesson.screen(), 16, "Please press y or n");
    ExpectRow(run.lesson.screen(), 15, "");
  }
}

TEST(Tutor, TheComplaintIsStillThereAtTheHandOver) {
  // The first answer has five letters but costs one beep, as answers are judged at Return and not
  // key by key. Accepting the n afterwards does not wipe the complaint.
  TutorRun run("maybe\rn\r");
  ASSERT_EQ(run.stop, Stop::kHandedOver);
  EXPECT_EQ(run.device.beeps().size(), 1u);
  ExpectRow(run.device.hand_over()->screen, 16, "Please press y or n");
  ExpectRow(run.device.hand_over()->screen, 14, std::string(kQuestion) + "n");
  EXPECT_EQ(run.device.hand_over()->state.ColorMonitor, 0);
}

TEST(Tutor, ALongAnswerStaysOnItsRow) {
  // The question and 100 letters would need 131 columns, so row 15 staying empty shows that the
  // typing does not wrap.
  TutorRun run(std::string(100, 'y') + "\r");
  ASSERT_EQ(run.stop, Stop::kWaitingForKey);
  ExpectRow(run.lesson.screen(), 15, "");
  ExpectRow(run.lesson.screen(), 16, "Please press y or n");
}

}  // namespace
}  // namespace zewp::tutor
