#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "programs/lesson_one_walk.h"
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
  MenuRun(testing::KeyList keys, SharedState state = ArrivingBlock(), bool monochrome = false)
      : lesson(device, std::move(state), programs::ProgramNamed("menu")) {
    device.set_monochrome(monochrome);
    for (const Key key : keys) device.Press(key);
    stop = testing::PlayWholeProgram(lesson);
  }
};

// The program of the set played with the keys typed ahead up to its hand-over: the block it hands
// on; or, without keys, the screen it first waits at.
SharedState HandedOnBy(std::string_view program, SharedState arrived, std::span<const scripted::WalkStep> steps,
                       bool monochrome) {
  ScriptedDevice device;
  device.set_monochrome(monochrome);
  device.TypeAhead(steps);
  Lesson lesson(device, std::move(arrived), programs::ProgramNamed(program));
  EXPECT_EQ(testing::PlayWholeProgram(lesson), Stop::kHandedOver) << program;
  return device.hand_over() ? device.hand_over()->state : SharedState{};
}

toolkit::TextScreen FirstScreenOf(std::string_view program, SharedState arrived) {
  ScriptedDevice device;
  Lesson lesson(device, std::move(arrived), programs::ProgramNamed(program));
  EXPECT_EQ(testing::PlayWholeProgram(lesson), Stop::kWaitingForKey) << program;
  return lesson.screen();
}

TEST(Menu, ListsBothWaysIntoLessonOneWithTheirLengthsAndTheWayOut) {
  const std::vector<std::string> text = {
      "",
      "",
      "                      T U T O R I A L   D I R E C T O R Y",
      "",
      "",
      "    ╔══════════════════════════════════════════════════════════════════════╗",
      "    ║                                                                      ║",
      "    ║   Choose a lesson, or leave the tutorial:                            ║",
      "    ║                                                                      ║",
      "    ║     1   Lesson One    Creating a Document           about 8 minutes  ║",
      "    ║                                                                      ║",
      "    ║     3   Lesson One    from the Document Directory   about 6 minutes  ║",
      "    ║                                                                      ║",
      "    ║   2   Leave the tutorial, or press ESCAPE.                           ║",
      "    ║                                                                      ║",
      "    ╚══════════════════════════════════════════════════════════════════════╝",
      "",
      "",
      "                        Press the number of your choice.",
  };
  // The heading light cyan, the box and its texts cyan, the keys and the last line yellow.
  const std::vector<std::string> attributes = {
      "",
      "",
      "                      hhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhh",
      "",
      "",
      "nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn",
      "nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn",
      "nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn",
      "nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn",
      "nnnnnnnnnnknnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn",
      "nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn",
      "nnnnnnnnnnknnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn",
      "nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn",
      "nnnnnnnnknnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnkkkkkknnnnnnnnnnnnnnnnnnnnnnnnnnnnn",
      "nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn",
      "nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn",
      "",
      "",
      "                        kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk",
  };
  const std::vector<testing::AttributeLegend> color = {{'h', 11, 0}, {'n', 3, 0}, {'k', 14, 0}};
  const std::vector<testing::AttributeLegend> mono = {{'h', 15, 0}, {'n', 7, 0}, {'k', 15, 0}};
  // Through the colour routine: colours only with both switches of the block.
  struct Case {
    int color_monitor, color_adapter;
    bool in_color;
  } const cases[] = {{1, 1, true}, {1, 0, false}, {0, 1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE("ColorMonitor " + std::to_string(c.color_monitor) + ", ColorAdapter " +
                 std::to_string(c.color_adapter));
    MenuRun run({}, ArrivingBlock(c.color_monitor, c.color_adapter));
    ASSERT_EQ(run.stop, Stop::kWaitingForKey);
    ExpectScreen(run.lesson.screen(), text);
    EXPECT_TRUE(testing::AttributesAre(run.lesson.screen(), attributes, c.in_color ? color : mono));
    EXPECT_FALSE(run.lesson.screen().cursor_shown());
  }
}

TEST(Menu, OneStartsLessonOneWithTheBlockAsItCameButTheName) {
  MenuRun run({"1"});
  ASSERT_EQ(run.stop, Stop::kHandedOver);
  EXPECT_EQ(run.device.hand_over()->program, "LSN1X");
  SharedState expected = ArrivingBlock();
  expected.ProgramName = "menu";
  EXPECT_EQ(run.device.hand_over()->state, expected);
}

TEST(Menu, ThreeStartsTheMainPartWithTheAdapterCheckOfTheOpening) {
  // As LSN1X checks: a colour display sets ColorAdapter, a monochrome one leaves it as it came.
  struct Case {
    int arrived_adapter;
    bool monochrome;
    int handed_adapter;
  } const cases[] = {{0, false, 1}, {1, false, 1}, {0, true, 0}, {1, true, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.monochrome ? "monochrome" : "colour") + " display, ColorAdapter " +
                 std::to_string(c.arrived_adapter) + " arriving");
    MenuRun run({"3"}, ArrivingBlock(1, c.arrived_adapter), c.monochrome);
    ASSERT_EQ(run.stop, Stop::kHandedOver);
    EXPECT_EQ(run.device.hand_over()->program, "LSN1B");
    SharedState expected = ArrivingBlock(1, c.handed_adapter);
    expected.ProgramName = "menu";
    EXPECT_EQ(run.device.hand_over()->state, expected);
  }
}

// The learner who starts the main part here sees its first screen as one who came through the
// opening does: in colour after a yes at tutor's question on a colour display, else mapped.
TEST(Menu, TheMainPartStartedHereLooksAsItDoesAfterTheOpening) {
  for (const bool monochrome : {false, true}) {
    for (const int answer : {1, 0}) {
      SCOPED_TRACE(std::string(monochrome ? "monochrome" : "colour") + " display, ColorMonitor " +
                   std::to_string(answer));
      SharedState at_menu = programs::BlockArrivingAt(programs::WalkPart("menu"));
      at_menu.ColorMonitor = static_cast<std::int16_t>(answer);
      ASSERT_EQ(at_menu.ColorAdapter, 0);  // tutor and logo are all that ran

      const testing::KeyList three = {"3"};
      MenuRun run(three, at_menu, monochrome);
      ASSERT_EQ(run.stop, Stop::kHandedOver);
      const toolkit::TextScreen from_here = FirstScreenOf("LSN1B", run.device.hand_over()->state);

      const scripted::WalkStep one[] = {{Key::Char('1')}};
      SharedState through = HandedOnBy("menu", at_menu, one, monochrome);
      through = HandedOnBy("LSN1X", through, programs::WalkOf("LSN1X"), monochrome);
      through = HandedOnBy("logo", through, programs::WalkOf("logo"), monochrome);
      const toolkit::TextScreen after_opening = FirstScreenOf("LSN1B", through);

      EXPECT_TRUE(from_here == after_opening) << testing::Dump(from_here);
      // The title line in frame colour: brown, or white on black through the mapping.
      ExpectColors(from_here, 2, 1, 79, answer == 1 && !monochrome ? 6 : 7, 0);
    }
  }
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
      "4",           "0", "q", toolkit::keys::kReturn, toolkit::keys::kSpace, toolkit::keys::kRight,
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

}  // namespace
}  // namespace zewp::standins
