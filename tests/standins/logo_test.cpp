#include <gtest/gtest.h>

#include "programs/program_table.h"
#include "scripted/scripted_device.h"
#include "standins/logo_script.h"
#include "support/screen_expect.h"
#include "support/test_program.h"

namespace zewp::standins {
namespace {

using scripted::RunScript;
using scripted::ScriptedDevice;
using scripted::Stop;
using toolkit::Lesson;
using toolkit::SharedState;
using toolkit::keys::kEscape;

// A block whose every field holds something, so that a field lost or changed on the way shows.
SharedState FilledBlock(std::string program_name) {
  SharedState state;
  state.Reserved1 = {1, 2, 3, 4};
  state.LessonFlag = 1;
  state.Reserved2 = {250, 251, 252, 253};
  state.PacingFactor = 3;
  state.LessonValue = 5;
  state.ProgramName = std::move(program_name);
  state.ColorMonitor = 1;
  state.ColorAdapter = 1;
  state.TutorFlag = -7;
  return state;
}

TEST(Logo, GoesOnToLessonOnesMainPartOnlyAfterItsOpening) {
  struct Case {
    const char* arrived_from;
    const char* next;
  } cases[] = {
      {"LSN1X", "LSN1B"}, {"tutor", "menu"}, {"", "menu"},       {"LSN1B", "menu"},
      {"menu", "menu"},   {"lsn1x", "menu"}, {"LSN1X ", "menu"}, {"logo", "menu"},
  };
  for (const auto& c : cases) {
    ScriptedDevice device;
    Lesson lesson(device, FilledBlock(c.arrived_from), programs::ProgramNamed("logo"));
    ASSERT_EQ(testing::PlayWholeProgram(lesson), Stop::kHandedOver) << c.arrived_from;
    const auto& handed = *device.hand_over();
    EXPECT_EQ(handed.program, c.next) << c.arrived_from;
    // Everything travels on as it came, but the name.
    SharedState expected = FilledBlock("logo");
    EXPECT_EQ(handed.state, expected) << c.arrived_from;
  }
}

TEST(Logo, ShowsTheCardForThreeSecondsWithoutAKey) {
  for (const toolkit::ClockTime start :
       {toolkit::ClockTime::At(10, 0, 0), toolkit::ClockTime::At(10, 59, 58), toolkit::ClockTime::At(23, 59, 59)}) {
    ScriptedDevice device(start);
    Lesson lesson(device, FilledBlock("tutor"), programs::ProgramNamed("logo"));
    ASSERT_EQ(testing::PlayWholeProgram(lesson), Stop::kHandedOver) << start.milliseconds;
    EXPECT_DOUBLE_EQ(device.now(), 3) << start.milliseconds;
    // What the learner saw up to the hand-over: the card, with no cursor.
    const auto& seen = device.hand_over()->screen;
    EXPECT_NE(seen.RowText(9).find("Z E W P"), std::string::npos);
    EXPECT_NE(seen.RowText(11).find("T U T O R I A L"), std::string::npos);
    EXPECT_FALSE(seen.cursor_shown());
  }
}

TEST(Logo, AnyKeyEscapeIncludedCutsTheCardShortWithoutTheEndLessonPrompt) {
  for (const toolkit::Key& key : {toolkit::Key::Char('x'), kEscape, toolkit::keys::kSpace, toolkit::keys::kRight}) {
    ScriptedDevice device;
    device.PressAt(1.5, key);
    Lesson lesson(device, FilledBlock("LSN1X"), programs::ProgramNamed("logo"));
    ASSERT_EQ(testing::PlayWholeProgram(lesson), Stop::kHandedOver);
    EXPECT_DOUBLE_EQ(device.now(), 1.5);
    EXPECT_EQ(device.hand_over()->program, "LSN1B");
    EXPECT_EQ(device.keys_left(), 0u);
    EXPECT_EQ(device.hand_over()->screen.RowText(1), "");
    EXPECT_TRUE(device.tones().empty());
    EXPECT_TRUE(device.beeps().empty());
  }
}

// A learner who holds the pauses to listen keeps the card until a key, as long as that takes.
TEST(Logo, WithPausesHeldTheCardWaitsForAKey) {
  ScriptedDevice device;
  device.set_pauses_hold(true);
  device.PressAt(3600, toolkit::keys::kSpace);
  Lesson lesson(device, FilledBlock("LSN1X"), programs::ProgramNamed("logo"));
  ASSERT_EQ(testing::PlayWholeProgram(lesson), Stop::kHandedOver);
  EXPECT_DOUBLE_EQ(device.now(), 3600);
  EXPECT_EQ(device.hand_over()->program, "LSN1B");
  EXPECT_EQ(device.keys_left(), 0u);
  // Said as a held pause is: the card's words, then what ends the wait.
  ASSERT_EQ(device.announcements().size(), 1u);
  const std::string& words = device.announcements().front().words;
  EXPECT_EQ(words.substr(0, words.find('\n')), "ZEWP");
  EXPECT_TRUE(words.ends_with("\nPress Space to go on.")) << words;
}

TEST(Logo, PaintsInTheColorsThatTheSwitchesAllow) {
  struct Case {
    int color_monitor, color_adapter, frame, title;
  } cases[] = {{1, 1, 3, 11}, {1, 0, 7, 15}, {0, 1, 7, 15}, {0, 0, 7, 15}};
  for (const auto& c : cases) {
    ScriptedDevice device;
    SharedState state = FilledBlock("tutor");
    state.ColorMonitor = static_cast<std::int16_t>(c.color_monitor);
    state.ColorAdapter = static_cast<std::int16_t>(c.color_adapter);
    Lesson lesson(device, state, programs::ProgramNamed("logo"));
    ASSERT_EQ(testing::PlayWholeProgram(lesson), Stop::kHandedOver);
    const auto& seen = device.hand_over()->screen;
    ExpectColors(seen, 6, 17, 48, c.frame, 0);
    const auto title_at = static_cast<int>(seen.RowBytes(9).find('Z')) + 1;
    ExpectColors(seen, 9, title_at, 7, c.title, 0);
  }
}

}  // namespace
}  // namespace zewp::standins
