// The expected-key checker on the scripted device: which keys match a key spec, what each mode does
// with a wrong one, and how many presses a count asks for.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scripted/scripted_device.h"
#include "support/test_keys.h"
#include "support/test_program.h"
#include "toolkit/lesson.h"

namespace zewp::toolkit {
namespace {

using scripted::RunScript;
using scripted::ScriptedDevice;
using scripted::Stop;
using toolkit::keys::kBackspace;
using toolkit::keys::kEscape;
using toolkit::keys::kLeft;
using toolkit::keys::kReturn;
using toolkit::keys::kRight;

constexpr Key kPlus = keys::kPlus;
constexpr Key kCapitalM = Key::Char('M');

struct Outcome {
  Stop stop;
  int wrong_key;
  Key last_key;
  int tones;
  std::size_t keys_read;
};

// A key no case uses, read by a call before the one under test.
constexpr Key kBefore = Key::Char('#');

// Plays one ExpectKey with the keys given. A no-beep call before it, answered with kBefore, leaves
// WrongKey at 1, so that a call that leaves it alone can be told from one that clears it.
Outcome Expect(const char* key_spec, const testing::KeyList& keys) {
  ScriptedDevice device;
  device.Press(kBefore);
  for (const Key key : keys) device.Press(key);
  Lesson lesson(device, SharedState{}, testing::AnyLessonProgram());
  const Stop stop = RunScript(lesson, [key_spec](Lesson& l) {
    ASSERT_FALSE(l.ExpectKey(" 1,0").named);
    l.ExpectKey(ReadKeySpec(key_spec));
  });
  for (const auto& tone : device.tones()) {
    EXPECT_EQ(tone.frequency, kWrongKeyFrequency);
    EXPECT_EQ(tone.ticks, kWrongKeyTicks);
  }
  return {stop, lesson.WrongKey(), lesson.LastKey(), static_cast<int>(device.tones().size()),
          keys.size() - device.keys_left()};
}

TEST(ExpectKey, NoBeepModeReturnsAfterOneKeyAndReportsWhetherItWasTheNamedOne) {
  const struct {
    const char* key_spec;
    Key key;
    int wrong_key;
  } cases[] = {
      {" 2,77", kRight, 0},         {" 2,77", kCapitalM, 1},  // code 77, but one character: the lengths differ
      {" 2,77", kLeft, 1},          {" 2,77", kEscape, 1},    // Escape is an ordinary key here
      {" 1,43", kPlus, 0},          {" 1,43", kReturn, 0},    // Return stands for EXECUTE
      {" 1,43", Key::Char('a'), 1}, {" 1,43", kBackspace, 1},
  };
  for (const auto& c : cases) {
    const Outcome run = Expect(c.key_spec, {c.key, "z"});
    SCOPED_TRACE(std::string("key spec \"") + c.key_spec + "\" key " + std::to_string(Key(c.key).last_code()));
    EXPECT_EQ(run.stop, Stop::kReturned);
    EXPECT_EQ(run.wrong_key, c.wrong_key);
    EXPECT_EQ(run.last_key, c.key);
    EXPECT_EQ(run.keys_read, 1u);
    EXPECT_EQ(run.tones, 0);
  }
}

TEST(ExpectKey, BeepModeTonesEveryWrongKeyAndLeavesWrongKeyAlone) {
  const struct {
    const char* key_spec;
    testing::KeyList keys;  // the wrong keys, then the right one
    int tones;
  } cases[] = {
      {" 2,77\\B", {kReturn, kRight}, 1},
      {" 2,77\\B   ", {kCapitalM, kEscape, kRight}, 2},  // blanks after the marker change nothing
      {" 1,43\\B", {kPlus}, 0},
      {" 1,43\\B", {"a", kReturn}, 1},
      {" 1,13\\B", {kPlus, kEscape, kBackspace, "m", kReturn}, 4},  // "+" is no Return
      {" 1,27\\B", {kReturn, kPlus, kEscape}, 2},
  };
  for (const auto& c : cases) {
    testing::KeyList keys = c.keys;
    keys.push_back("z");  // never read
    const Outcome run = Expect(c.key_spec, keys);
    SCOPED_TRACE(std::string("key spec \"") + c.key_spec + '"');
    EXPECT_EQ(run.stop, Stop::kReturned);
    EXPECT_EQ(run.tones, c.tones);
    EXPECT_EQ(run.keys_read, c.keys.size());
    EXPECT_EQ(run.last_key, c.keys.back());
    EXPECT_EQ(run.wrong_key, 1);  // what it was before the call
  }
}

TEST(ExpectKey, BeepModeKeepsWaitingWithoutTheNamedKey) {
  // Only wrong keys: the call is still waiting when they run out, one tone for each.
  const Outcome run = Expect(" 1,13\\B", {kPlus, kEscape, "M"});
  EXPECT_EQ(run.stop, Stop::kWaitingForKey);
  EXPECT_EQ(run.tones, 3);
}

TEST(ExpectKey, CountsSayHowManyPressesAreRead) {
  const struct {
    const char* key_spec;
    testing::KeyList keys;
    std::size_t keys_read;
    int wrong_key;
  } cases[] = {
      {" 1,43,3", {kPlus, kReturn, kPlus, "z"}, 3, 0},
      {" 1,43,3", {kPlus, "a", kPlus, "z"}, 3, 1},  // one wrong press is enough
      {" 1,43,3", {"a", kPlus, kPlus, "z"}, 3, 1},  // and later right ones do not clear it
      {" 1,43,0", {"a", "z"}, 1, 1},
      {" 1,43,", {kPlus, "z"}, 1, 0},
      {" 1,43,-1", {"a", "z"}, 0, 0},     // no key read at all
      {" 1,43,-1\\B", {"a", "z"}, 0, 1},  // beep mode: WrongKey untouched
      {" 1,43,2\\B", {kPlus, "a", kReturn, "z"}, 3, 1},
  };
  for (const auto& c : cases) {
    const Outcome run = Expect(c.key_spec, c.keys);
    SCOPED_TRACE(std::string("key spec \"") + c.key_spec + '"');
    EXPECT_EQ(run.stop, Stop::kReturned);
    EXPECT_EQ(run.keys_read, c.keys_read);
    EXPECT_EQ(run.wrong_key, c.wrong_key);
  }
  EXPECT_EQ(Expect(" 1,43,2\\B", {kPlus, "a", kReturn}).tones, 1);
}

TEST(ExpectKey, AMarkerNotAtTheEndStaysInTheCodeText) {
  // " 1,43\B,3": the last two characters go, so the code text is "43\B": 43, but not exactly "43",
  // and the count is 1. "+" matches; Return does not.
  EXPECT_EQ(Expect(" 1,43\\B,3", {kPlus, "z"}).keys_read, 1u);
  const Outcome run = Expect(" 1,43\\B,3", {kReturn, kPlus, "z"});
  EXPECT_EQ(run.tones, 1);
  EXPECT_EQ(run.keys_read, 2u);
}

TEST(ExpectKey, PrintsNothingAndLeavesTheCursor) {
  ScriptedDevice device;
  device.Press(Key::Char('a')).Press(kEscape).Press(kReturn);
  Lesson lesson(device, SharedState{}, testing::AnyLessonProgram());
  lesson.Locate(21, 10);
  const TextScreen before = lesson.screen();
  RunScript(lesson, [](Lesson& l) { l.ExpectKey(" 1,13\\B"); });
  EXPECT_EQ(device.tones().size(), 2u);
  EXPECT_TRUE(lesson.screen() == before);
}

}  // namespace
}  // namespace zewp::toolkit
