#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "scripted/scripted_device.h"
#include "support/screen_expect.h"
#include "support/test_keys.h"
#include "support/test_program.h"
#include "toolkit/lesson.h"

namespace zewp::toolkit {
namespace {

using scripted::RunScript;
using scripted::ScriptedDevice;
using scripted::Stop;
using toolkit::keys::kEscape;
using toolkit::keys::kReturn;
using toolkit::keys::kRight;
using testing::operator""_key;

const Program& kAnyLesson = testing::AnyLessonProgram();

SharedState Paced(int factor) {
  SharedState state;
  state.PacingFactor = static_cast<std::int16_t>(factor);
  return state;
}

struct PauseCase {
  ClockTime start;
  int seconds;
  int factor;
  double ends_after;  // seconds on the virtual clock
};

TEST(TimedPause, EndsAtTheFirstCheckThatReadsTheTimeUp) {
  const PauseCase cases[] = {
      {ClockTime::At(10, 15, 58), 5, 1, 5},           // crosses a minute: ends at 10:16:03
      {ClockTime::At(10, 15, 10), 5, 1, 5},           // ends at 10:15:15
      {ClockTime::At(10, 15, 10), 3, 2, 6},           // the pacing factor multiplies
      {ClockTime::At(10, 15, 10), 0, 1, 0},           // length 0: one look at the keyboard, then back
      {ClockTime::At(23, 59, 59), 2, 1, 2},           // across midnight
      {ClockTime::At(10, 15, 10), 61, 1, 61},         // longer than a minute
      {ClockTime::At(10, 59, 30), 30, 3, 90},         // across an hour, paced
      {ClockTime::At(23, 59, 30), 61, 1, 61},         // longer than a minute, across midnight
      {ClockTime::At(23, 59, 0), 30, 3, 90},          // paced, across midnight
      {ClockTime::At(10, 15, 10, 600), 5, 1, 4.4},    // started late in a second: whole clock seconds count
      {ClockTime::At(0, 0, 0), 3600 * 2, 13, 93600},  // more than a day
  };
  for (const auto& c : cases) {
    ScriptedDevice device(c.start);
    Lesson lesson(device, Paced(c.factor), kAnyLesson);
    EXPECT_EQ(RunScript(lesson, [&](Lesson& l) { l.TimedPause(c.seconds); }), Stop::kReturned);
    EXPECT_DOUBLE_EQ(device.now(), c.ends_after) << c.start.milliseconds << " + " << c.seconds << " x " << c.factor;
  }
}

TEST(TimedPause, SpaceEndsItAndOtherKeysAreSwallowed) {
  ScriptedDevice device(ClockTime::At(10, 15, 10));
  device.PressAt(1.5, 'a'_key).PressAt(2, '7'_key).PressAt(2.2, kRight).PressAt(2.5, ' '_key).PressAt(2.7, 'b'_key);
  Lesson lesson(device, Paced(1), kAnyLesson);
  RunScript(lesson, [](Lesson& l) { l.TimedPause(5); });
  EXPECT_DOUBLE_EQ(device.now(), 2.5);
  EXPECT_EQ(device.keys_left(), 1u);  // b is not read
  ExpectRow(lesson.screen(), 1, "");
}

TEST(TimedPause, EscapeThenNoGoesOnWithTheSameStartTime) {
  ScriptedDevice device(ClockTime::At(10, 15, 10));
  device.PressAt(1, kEscape).PressAt(2, kEscape);
  Lesson lesson(device, Paced(1), testing::kHandingOverLesson);
  lesson.Locate(1, 1);
  lesson.Print(std::string(80, '#'));
  RunScript(lesson, [](Lesson& l) { l.TimedPause(5); });
  EXPECT_DOUBLE_EQ(device.now(), 5);
  // The 37 blanks and the 31 over the question; what stood between stays.
  ExpectRow(lesson.screen(), 1, std::string(37, ' ') + std::string(12, '#'));

  // A prompt that stays open past the pause's end: the pause ends at the next check.
  ScriptedDevice slow(ClockTime::At(10, 15, 10));
  slow.PressAt(1, kEscape).PressAt(9, kEscape);
  Lesson slow_lesson(slow, Paced(1), kAnyLesson);
  RunScript(slow_lesson, [](Lesson& l) { l.TimedPause(5); });
  EXPECT_DOUBLE_EQ(slow.now(), 9);
}

TEST(TimedPause, EscapeThenYesEndsTheLessonPerProgram) {
  {
    ScriptedDevice device(ClockTime::At(10, 15, 10));
    device.PressAt(1, kEscape).Press(kReturn);
    Lesson lesson(device, Paced(1), testing::kHandingOverLesson);
    lesson.Print("something");
    EXPECT_EQ(RunScript(lesson, [](Lesson& l) { l.TimedPause(5); }), Stop::kHandedOver);
    EXPECT_EQ(device.hand_over()->program, "directory");
    ExpectRow(device.hand_over()->screen, 1, "");
  }
  {
    ScriptedDevice device(ClockTime::At(10, 15, 10));
    device.PressAt(1, kEscape).Type("+");
    Lesson lesson(device, Paced(1), testing::kEndingLesson);
    lesson.Print("something");
    EXPECT_EQ(RunScript(lesson, [](Lesson& l) { l.TimedPause(5); }), Stop::kEnded);
    ExpectRow(device.hand_over()->screen, 1, "");
  }
}

TEST(TimedPause, HeldUntilSpaceWhateverItsLength) {
  // On a device whose pauses hold: no length ends it, a pause of 0 too; a letter or an arrow is
  // dropped; Escape then No goes back to waiting; Escape then Yes ends the lesson.
  const struct {
    int seconds;
    std::vector<std::pair<double, Key>> keys;
    Stop stop;
    double now;
  } cases[] = {
      {5, {}, Stop::kWaitingForKey, 0},
      {0, {}, Stop::kWaitingForKey, 0},
      {5, {{60, 'a'_key}, {3600, kRight}, {7200, ' '_key}}, Stop::kReturned, 7200},
      {5, {{60, kEscape}, {61, kEscape}}, Stop::kWaitingForKey, 61},
      {5, {{60, kEscape}, {61, kEscape}, {62, ' '_key}}, Stop::kReturned, 62},
      {5, {{60, kEscape}, {61, kReturn}}, Stop::kHandedOver, 61},
  };
  for (const auto& c : cases) {
    ScriptedDevice device(ClockTime::At(10, 15, 58));
    device.set_pauses_hold(true);
    for (const auto& [at, key] : c.keys) device.PressAt(at, key);
    Lesson lesson(device, Paced(1), testing::kHandingOverLesson);
    EXPECT_EQ(RunScript(lesson, [&](Lesson& l) { l.TimedPause(c.seconds); }), c.stop) << c.keys.size() << " keys";
    EXPECT_DOUBLE_EQ(device.now(), c.now) << c.keys.size() << " keys";
    EXPECT_EQ(device.keys_left(), 0u);
    if (c.stop != Stop::kHandedOver) {
      ExpectRow(lesson.screen(), 1, "");
    }
  }
}

TEST(ConfirmEndLesson, WrongKeyShowsTheHintAndBeepsThenNoBlanksBoth) {
  ScriptedDevice device;
  device.Type("x");
  Lesson lesson(device, Paced(1), testing::kEndingLesson);
  EXPECT_EQ(RunScript(lesson, [](Lesson& l) { l.ConfirmEndLesson(); }), Stop::kWaitingForKey);
  ExpectRow(lesson.screen(), 1,
            "Return or Execute = Yes, Escape = No" + std::string(13, ' ') + "Do you want to end this lesson?");
  EXPECT_EQ(device.beeps().size(), 1u);

  device.Type("y").Press(kEscape);
  EXPECT_EQ(RunScript(lesson, [](Lesson& l) { l.ConfirmEndLesson(); }), Stop::kReturned);
  // The second call shows the question again, beeps for y, then No blanks everything.
  EXPECT_EQ(device.beeps().size(), 2u);
  ExpectRow(lesson.screen(), 1, "");
  EXPECT_EQ(lesson.screen().cursor_row(), 2);
  EXPECT_EQ(lesson.screen().cursor_column(), 1);
}

TEST(ConfirmEndLesson, NoBlanksAsManyCellsAsTheProgramSays) {
  const struct {
    const Program& program;
    int blanks;
  } cases[] = {{testing::kEndingLesson, 39}, {testing::kHandingOverLesson, 37}};
  for (const auto& c : cases) {
    ScriptedDevice device;
    device.Press(kEscape);
    Lesson lesson(device, Paced(1), c.program);
    lesson.Locate(1, 1);
    lesson.Print(std::string(49, '#'));
    RunScript(lesson, [](Lesson& l) { l.ConfirmEndLesson(); });
    ExpectRow(lesson.screen(), 1, std::string(c.blanks, ' ') + std::string(49 - c.blanks, '#'));
  }
}

TEST(WaitAnyKey, EscapeThenNoCountsAsTheKey) {
  ScriptedDevice device;
  device.Press(kEscape).Press(kEscape).Type("z");
  Lesson lesson(device, Paced(1), kAnyLesson);
  EXPECT_EQ(RunScript(lesson, [](Lesson& l) { l.WaitAnyKey(); }), Stop::kReturned);
  EXPECT_EQ(device.keys_left(), 1u);
  ExpectRow(lesson.screen(), 1, "");
}

TEST(WaitAnyKey, AnyOtherKeyReturnsWithoutAPrompt) {
  ScriptedDevice device;
  device.Press(kRight);
  Lesson lesson(device, Paced(1), kAnyLesson);
  EXPECT_EQ(RunScript(lesson, [](Lesson& l) { l.WaitAnyKey(); }), Stop::kReturned);
  ExpectRow(lesson.screen(), 1, "");
  EXPECT_TRUE(device.beeps().empty());
}

}  // namespace
}  // namespace zewp::toolkit
