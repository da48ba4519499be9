#include <gtest/gtest.h>

#include "programs/program_table.h"
#include "scripted/scripted_device.h"
#include "standins/menu_script.h"
#include "support/screen_expect.h"
#include "support/test_keys.h"
#include "support/test_program.h"

namespace zewp::standins {
namespace {

using scripted::RunScript;
using scripted::ScriptedDevice;
using scripted::Stop;
using toolkit::Key;
using toolkit::Lesson;
using toolkit::SharedState;
using toolkit::keys::kEscape;

SharedState ArrivingBlock(int color_monitor = 1, int color_adapter = 1) {
  SharedState state;
  state.Reserved1 = {9, 8, 7, 6};
  state.LessonFlag = 1;
  state.Reserved2 = {1, 0, 1, 0};
  state.PacingFactor = 1;
  state.LessonValue = 5;
  state.ProgramName = "LSN1B";
  state.ColorMonitor = static_cast<std::int16_t>(color_monitor);
  state.ColorAdapter = static_cast<std::int16_t>(color_adapter);
  state.TutorFlag = 1;
  return state;
}

struct MenuRun {
  ScriptedDevice device;
  Lesson lesson;
  Stop stop;
  MenuRun(testing::KeyList keys, SharedState state = ArrivingBlock())
      : lesson(device, std::move(state), programs::ProgramNamed("menu")) {
    for (const Key key : keys) device.Press(key);
    stop = testing::PlayWholeProgram(lesson);
  }
};

TEST(Menu, ListsLessonOneAndTheWayOutAndWaitsWithoutACursor) {
  MenuRun run({});
  ASSERT_EQ(run.stop, Stop::kWaitingForKey);
  const auto& screen = run.lesson.screen();
  EXPECT_NE(screen.RowText(3).find("T U T O R I A L   D I R E C T O R Y"), std::string::npos);
  ExpectText(screen, 10, 20, "1   Lesson One");
  ExpectText(screen, 10, 40, "Creating a Document");
  ExpectText(screen, 12, 20, "2   Leave the tutorial");
  EXPECT_NE(screen.RowText(19).find("Press the number of your choice."), std::string::npos);
  // The box is whole: every row inside has both sides.
  for (int row = 7; row <= 15; ++row) {
    ExpectText(screen, row, 14, "║");
    ExpectText(screen, row, 67, "║");
  }
  EXPECT_FALSE(screen.cursor_shown());
}

TEST(Menu, OneStartsLessonOneWithTheBlockAsItCameButTheName) {
  MenuRun run({"1"});
  ASSERT_EQ(run.stop, Stop::kHandedOver);
  EXPECT_EQ(run.device.hand_over()->program, "LSN1X");
  SharedState expected = ArrivingBlock();
  expected.ProgramName = "menu";
  EXPECT_EQ(run.device.hand_over()->state, expected);
}

TEST(Menu, TheLeaveChoiceAndEscapeEndTheProgramOnACleanScreen) {
  for (const Key& key : {Key::Char('2'), kEscape}) {
    MenuRun run({key});
    ASSERT_EQ(run.stop, Stop::kEnded);
    const auto& seen = run.device.hand_over()->screen;
    for (int row = 1; row <= toolkit::kScreenRows; ++row) EXPECT_TRUE(seen.RowIsBlank(row)) << row;
    EXPECT_EQ(seen.attribute(), toolkit::Attribute::From(7, 0));
    EXPECT_TRUE(run.device.tones().empty());
  }
}

TEST(Menu, OtherKeysSoundTheWrongKeyToneAndTheChoiceIsStillOpen) {
  const testing::KeyList wrong = {
      "3",           "0", "q", toolkit::keys::kReturn, toolkit::keys::kSpace, toolkit::keys::kRight,
      Key::Scan('1')};  // an extended key whose scan code is '1'
  testing::KeyList keys = wrong;
  MenuRun waiting(keys);
  ASSERT_EQ(waiting.stop, Stop::kWaitingForKey);
  ASSERT_EQ(waiting.device.tones().size(), wrong.size());
  for (const auto& tone : waiting.device.tones()) {
    EXPECT_EQ(tone.frequency, toolkit::kWrongKeyFrequency);
    EXPECT_EQ(tone.ticks, toolkit::kWrongKeyTicks);
  }
  keys.push_back("1");
  MenuRun chosen(keys);
  ASSERT_EQ(chosen.stop, Stop::kHandedOver);
  EXPECT_EQ(chosen.device.hand_over()->program, "LSN1X");
}

TEST(Menu, ColorsGoThroughTheColorRoutine) {
  struct Case {
    int color_monitor, color_adapter, note, key_name;
  } cases[] = {{1, 1, 3, 14}, {1, 0, 7, 15}, {0, 1, 7, 15}};
  for (const auto& c : cases) {
    MenuRun run({}, ArrivingBlock(c.color_monitor, c.color_adapter));
    const auto& screen = run.lesson.screen();
    ExpectColors(screen, 6, 14, 54, c.note, 0);
    ExpectColors(screen, 10, 20, 1, c.key_name, 0);
    ExpectColors(screen, 12, 20, 1, c.key_name, 0);
    ExpectColors(screen, 10, 24, 10, c.note, 0);
    ExpectColors(screen, 14, 18, 6, c.key_name, 0);
  }
}

}  // namespace
}  // namespace zewp::standins
