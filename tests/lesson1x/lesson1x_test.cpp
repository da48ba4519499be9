// LSN1X as a whole: the block it hands to logo, and ending the lesson early.
#include <string>
#include <vector>

#include "lesson1x_fixture.h"

namespace zewp::lesson1x {
namespace {

using toolkit::keys::kEscape;
using toolkit::keys::kReturn;

TEST(Lsn1x, HandsLogoTheBlockWithItsStartUpValues) {
  const struct {
    const char* name;
    bool monochrome;
    std::int16_t adapter_arriving;
    std::int16_t adapter_handed_over;
  } cases[] = {
      {"colour display", false, 0, 1},
      {"colour display, adapter already set", false, 1, 1},
      {"monochrome display", true, 0, 0},
      {"monochrome display keeps what arrived", true, 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SharedState arriving;
    arriving.Reserved1 = {0xde, 0xad, 0x00, 0xff};
    arriving.Reserved2 = {0x01, 0x80, 0x7f, 0x02};
    arriving.LessonFlag = -4;
    arriving.PacingFactor = 3;
    arriving.LessonValue = 99;
    arriving.ProgramName = "logo";
    arriving.ColorMonitor = 1;
    arriving.ColorAdapter = c.adapter_arriving;
    arriving.TutorFlag = 1;

    const Display display{c.name, c.monochrome, 1, false};
    Lsn1xRun run(display, arriving);
    run.device.TypeAhead(programs::WalkOf("LSN1X"));
    ASSERT_EQ(run.Play(), Stop::kHandedOver);
    ASSERT_EQ(run.device.hand_over()->program, "logo");

    SharedState expected = arriving;
    expected.ProgramName = "LSN1X";
    expected.PacingFactor = 1;
    expected.LessonValue = 5;
    expected.LessonFlag = 1;
    expected.ColorAdapter = c.adapter_handed_over;
    EXPECT_EQ(run.device.hand_over()->state, expected);
  }
}

TEST(Lsn1x, PausesKeepTheirNominalLengthWhateverPacingArrived) {
  SharedState arriving = BlockFromLogo(kColorDisplay);
  arriving.PacingFactor = 3;
  Lsn1xRun run(kColorDisplay, arriving);
  run.device.Type("x");
  ASSERT_EQ(run.Play(), Stop::kWaitingForKey);  // at the recap's continue line
  EXPECT_DOUBLE_EQ(run.device.now(), 20);
}

TEST(Lsn1x, YesInTheEndLessonPromptClearsTheScreenAndEndsWithoutHandOver) {
  const struct {
    const char* where;
    testing::KeyList keys;
  } cases[] = {
      {"title, +", {kEscape, "+"}},
      {"title, Return after a wrong answer", {kEscape, "n", kReturn}},
      {"recap pause", {"x", kEscape, kReturn}},
      {"recap continue line", {"x", " ", " ", " ", " ", " ", kEscape, "+"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.where);
    Lsn1xRun run;
    for (const Key& key : c.keys) run.device.Press(key);
    ASSERT_EQ(run.Play(), Stop::kEnded);
    EXPECT_TRUE(run.device.hand_over()->program.empty());  // EndProgram, not a hand-over
    for (int row = 1; row <= 25; ++row) ExpectRow(run.device.hand_over()->screen, row, "");
  }
}

TEST(Lsn1x, EscapeOnTheDosPromptScreenIsOnlyAWrongKey) {
  Lsn1xRun run;
  run.device.TypeAhead(ThroughTheOpeningScreens());
  run.device.Press(kEscape).Type("cd\\zewp").Press(kEscape).Press(kEscape).Type("\rze c c").Press(kEscape).Type("\r");
  ASSERT_EQ(run.Play(), Stop::kHandedOver);
  EXPECT_EQ(run.device.hand_over()->program, "logo");
  EXPECT_EQ(run.device.tones().size(), 4u);
  ExpectRow(run.device.hand_over()->screen, 1, "         This lesson simulates loading ZEWP.");
}

}  // namespace
}  // namespace zewp::lesson1x
