// A wrong key is always seen: with the sound off the screen flashes, by the terminal's own flash
// or in reverse video drawn cell by cell, and then shows exactly what it showed before; only
// "silent" has neither. And keys typed while the window is too small are dropped, not answered
// blind once it is large again.
#include <gtest/gtest.h>

#include <string>

#include "harness/pty_session.h"
#include "harness/scratch_bin.h"
#include "harness/screen_shot.h"

namespace zewp::e2e {
namespace {

constexpr const char* kQuestion = "Are you using a color monitor? ";
constexpr const char* kRefused = "Please press y or n";

// tutor at its question, refused once already (the screen shows the request), and quiet.
PtyOptions TutorWith(ScratchBin& bin, const char* term, const char* sound) {
  PtyOptions options{.program = bin.CopyProgram("tutor")};
  options.environment["TERM"] = term;
  options.environment["ZEWP_TUTORIAL_SOUND"] = sound;
  return options;
}

::testing::AssertionResult RefusedOnce(PtySession& tutor) {
  if (auto waited = tutor.WaitForRow(14, kQuestion); !waited) return waited;
  tutor.Press(keys::kReturn);
  if (auto waited = tutor.WaitForRow(16, kRefused); !waited) return waited;
  return tutor.WaitUntilQuiet(Timeout(400));
}

TEST(WrongKeyE2e, WithTheSoundOffTheTerminalFlashesAndTheScreenComesBackExact) {
  ScratchBin bin;
  PtySession tutor(TutorWith(bin, "xterm-256color", "off"));
  ASSERT_TRUE(RefusedOnce(tutor));
  const int flashes = tutor.ScreenFlashCount();
  EXPECT_EQ(flashes, 1);
  EXPECT_FALSE(tutor.ScreenReversed());
  const ScreenShot shot = TakeShot(tutor);

  tutor.Press(keys::kReturn);
  EXPECT_TRUE(tutor.WaitUntil([&] { return tutor.ScreenFlashCount() == flashes + 1; })) << "no flash";
  EXPECT_TRUE(tutor.WaitUntil([&] { return !tutor.ScreenReversed(); })) << "the flash did not end";
  EXPECT_TRUE(ShowsAgain(tutor, shot));
  EXPECT_EQ(tutor.BellCount(), 0);
}

TEST(WrongKeyE2e, WithoutATimedFlashInTheEntryTheScreenIsDrawnInReverseVideoAndBack) {
  // screen's flash is its own visual bell, which a multiplexer may show or not.
  ScratchBin bin;
  PtySession tutor(TutorWith(bin, "screen-256color", "flash"));
  ASSERT_TRUE(RefusedOnce(tutor));
  const ScreenShot shot = TakeShot(tutor);
  ASSERT_TRUE(tutor.HasColors(1, 1, 80, 7, 0));

  tutor.Press(keys::kReturn);
  EXPECT_TRUE(tutor.WaitUntil([&] { return tutor.HasColors(1, 1, 80, 0, 7) && tutor.HasColors(16, 1, 80, 0, 7); }))
      << tutor.ScreenText();
  EXPECT_EQ(tutor.Text(1, 38, 4), "NOTE");
  EXPECT_TRUE(ShowsAgain(tutor, shot));
  EXPECT_EQ(tutor.ScreenFlashCount(), 0);
  EXPECT_EQ(tutor.Output().find("\x1bg"), std::string::npos);
  EXPECT_EQ(tutor.BellCount(), 0);
}

TEST(WrongKeyE2e, SilentHasNeitherSoundNorFlash) {
  ScratchBin bin;
  PtySession tutor(TutorWith(bin, "xterm-256color", "silent"));
  ASSERT_TRUE(RefusedOnce(tutor));
  tutor.Press(keys::kReturn);
  tutor.ReadFor(Timeout(300));
  EXPECT_EQ(tutor.ScreenFlashCount(), 0);
  EXPECT_EQ(tutor.BellCount(), 0);
  EXPECT_TRUE(tutor.HasColors(1, 1, 80, 7, 0));
}

TEST(WrongKeyE2e, KeysTypedWhileTheWindowIsTooSmallAreDropped) {
  ScratchBin bin;
  PtySession tutor(TutorWith(bin, "xterm-256color", "off"));
  ASSERT_TRUE(tutor.WaitForRow(14, kQuestion));
  const ScreenShot shot = TakeShot(tutor);
  tutor.Resize(20, 60);
  ASSERT_TRUE(tutor.WaitForText("Ctrl-C to leave."));
  tutor.Send("y");
  tutor.Press(keys::kReturn);
  tutor.ReadFor(Timeout(200));
  tutor.Resize(25, 80);
  EXPECT_TRUE(ShowsAgain(tutor, shot));
  tutor.ReadFor(Timeout(300));
  // Neither the answer nor the Return was taken: the question still waits, unanswered.
  EXPECT_EQ(tutor.RowText(14), "Are you using a color monitor?");
  EXPECT_EQ(tutor.RowText(16), "");
  EXPECT_EQ(tutor.ScreenFlashCount(), 0);
  tutor.Send("n");
  EXPECT_TRUE(tutor.WaitForRow(14, "Are you using a color monitor? n"));
}

}  // namespace
}  // namespace zewp::e2e
