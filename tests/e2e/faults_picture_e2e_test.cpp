// The picture a terminal without an alternate screen keeps above the shell's prompt at an ending:
// the screen as the lesson last showed it, whatever the flash, the drawn blink, a resize or a key
// did just before.
#include <gtest/gtest.h>
#include <signal.h>

#include <memory>
#include <string>

#include "harness/fault_programs.h"
#include "harness/pty_session.h"
#include "harness/scratch_bin.h"
#include "harness/screen_shot.h"
#include "harness/walk_player.h"

namespace zewp::e2e {
namespace {

constexpr int kFullnessRow = 4;
constexpr int kFullnessColumn = 73;
// A row of the Document Directory's note, which no ending moves but up.
constexpr int kNoteRow = 14;
constexpr int kQuestionRow = 14;

// LSN1B on a terminal without an alternate screen, its blink drawn, at the fullness indicator.
std::unique_ptr<PtySession> AtTheBlinkingIndicator(ScratchBin& bin) {
  std::unique_ptr<PtySession> s =
      StartWalk(bin, programs::WalkPart("LSN1B"), {{"TERM", "ansi"}, {"ZEWP_TUTORIAL_BLINK", "drawn"}});
  PlayWalkSteps(*s, WalkUntil("LSN1B", "also shows how much of the"));
  s->Send(" ");
  return s;
}

bool IndicatorShown(const PtySession& s) { return s.Text(kFullnessRow, kFullnessColumn, 7) == "2% FULL"; }
bool IndicatorBlank(const PtySession& s) { return s.Text(kFullnessRow, kFullnessColumn, 7) == "       "; }

// Too narrow by one column, and back: the note in the screen's place for a moment.
::testing::AssertionResult NarrowedAndBack(PtySession& s) {
  s.Resize(25, 79);
  if (!s.WaitForText("this one is 79x25")) return ::testing::AssertionFailure() << "no note";
  s.Resize(25, 80);
  return ::testing::AssertionSuccess();
}

// A resize comes while the flash has the screen in reverse video, or while the drawn blink has
// blanked the indicator; the program ends before either is over.
TEST(FaultsE2e, AResizeDuringTheFlashOrTheBlankedBlinkThenAnEndingLeavesThePictureAsItWas) {
  {
    SCOPED_TRACE("tutor on TERM=ansi, the flash");
    ScratchBin bin;
    PtyOptions options{.program = bin.CopyProgram("tutor")};
    options.environment["TERM"] = "ansi";
    options.environment["ZEWP_TUTORIAL_SOUND"] = "flash";
    PtySession s(options);
    ASSERT_TRUE(Tutor().to_key_wait(s));
    ASSERT_TRUE(s.WaitUntilQuiet());
    const ScreenShot shot = TakeShot(s);
    const auto reversed = [&] { return s.HasColors(kQuestionRow, 1, 30, 0, 7); };
    s.Send("\r");  // a wrong key: the screen in reverse video for a moment
    ASSERT_TRUE(s.WaitUntil(reversed)) << s.ScreenText();
    ASSERT_TRUE(NarrowedAndBack(s));
    ASSERT_TRUE(s.WaitUntil(reversed)) << s.ScreenText();
    s.Signal(SIGTERM);
    EXPECT_EQ(s.WaitForExit(), ExitStatus::Signalled(SIGTERM));
    EXPECT_EQ(PictureLeftBehind(s, shot, kQuestionRow), "");
  }
  {
    SCOPED_TRACE("LSN1B on TERM=ansi, the drawn blink");
    ScratchBin bin;
    const std::unique_ptr<PtySession> s = AtTheBlinkingIndicator(bin);
    ASSERT_TRUE(s->WaitUntil([&] { return IndicatorShown(*s); }));
    const ScreenShot shot = TakeShot(*s);
    ASSERT_TRUE(s->WaitUntil([&] { return IndicatorBlank(*s); }));
    ASSERT_TRUE(NarrowedAndBack(*s));
    ASSERT_TRUE(s->WaitForText("also shows how much of the"));
    s->Signal(SIGTERM);
    EXPECT_EQ(s->WaitForExit(), ExitStatus::Signalled(SIGTERM));
    EXPECT_EQ(PictureLeftBehind(*s, shot, kNoteRow), "");
  }
}

// A key while the indicator is blank brings the Main Menu, which shows it steady: the ending then
// leaves the Main Menu as it is, and writes none of the last screen's cells over it (the same
// text and colours here, so that only the bytes tell).
TEST(FaultsE2e, AKeyDuringTheBlankedBlinkThenAnEndingLeavesTheNextScreenAsItIs) {
  ScratchBin bin;
  const std::unique_ptr<PtySession> s = AtTheBlinkingIndicator(bin);
  ASSERT_TRUE(s->WaitUntil([&] { return IndicatorShown(*s); }));
  ASSERT_TRUE(s->WaitUntil([&] { return IndicatorBlank(*s); }));
  s->Send(" ");
  ASSERT_TRUE(s->WaitForRow(13, "Main Menu"));
  ASSERT_TRUE(s->WaitUntilQuiet());
  ASSERT_TRUE(IndicatorShown(*s));
  const ScreenShot shot = TakeShot(*s);
  const std::size_t written = s->Output().size();
  s->Signal(SIGTERM);
  EXPECT_EQ(s->WaitForExit(), ExitStatus::Signalled(SIGTERM));
  EXPECT_EQ(PictureLeftBehind(*s, shot, 13), "");
  EXPECT_EQ(s->Output().find("2% FULL", written), std::string::npos) << "the last screen's cells were drawn again";
}

}  // namespace
}  // namespace zewp::e2e
