// The type-along checker on the scripted device: what it echoes where, in both modes.
#include <gtest/gtest.h>

#include <string>

#include "scripted/scripted_device.h"
#include "support/screen_expect.h"
#include "support/test_program.h"
#include "toolkit/lesson.h"

namespace zewp::toolkit {
namespace {

using scripted::RunScript;
using scripted::ScriptedDevice;
using scripted::Stop;
using toolkit::keys::kBackspace;
using toolkit::keys::kEscape;
using toolkit::keys::kReturn;

// A lesson with the cursor at row 21, column 3, as the DOS line of LSN1X leaves it.
struct TypeAlongFixture {
  // WrongKey 1 before the call is left by a no-beep ExpectKey answered with a key it does not name.
  explicit TypeAlongFixture(int wrong_key_before = 0)
      : wrong_key_before(wrong_key_before), lesson(device, SharedState{}, testing::AnyLessonProgram()) {
    lesson.console().SetTextColor(7, 0);
    lesson.Locate(21, 3);
  }
  Stop Play(std::string_view text, std::string_view typed) {
    if (wrong_key_before == 1) device.Press(Key::Char('#'));
    device.Type(typed);
    keys_given = typed.size();
    return RunScript(lesson, [this, text](Lesson& l) {
      if (wrong_key_before == 1) l.ExpectKey(" 1,0");
      l.TypeAlong(text);
    });
  }
  std::size_t keys_read() const { return keys_given - device.keys_left(); }
  const TextScreen& screen() { return lesson.screen(); }

  ScriptedDevice device;
  int wrong_key_before;
  Lesson lesson;
  std::size_t keys_given = 0;
};

TEST(TypeAlong, BeepModeEchoesOnlyTheRightCharactersAndTonesTheRest) {
  const struct {
    const char* text;
    std::string typed;  // ends with the last right character
    const char* shown;  // at row 21 from column 3
    int tones;
  } cases[] = {
      {"cd\\zewp\\B", "cd\\zewp", "cd\\zewp", 0},
      {"cd\\zewp\\B", "Ccd\rD\x1b\b\\zewp", "cd\\zewp", 5},  // capitals, Return, Escape, Backspace
      {"ze c c\\B", "ze  c c", "ze c c", 1},                 // a blank where c is wanted
      {"ze c c\\B   ", "ze c c", "ze c c", 0},               // blanks after the marker
      {"ab\r\\B", "ab\r", "ab\r", 0},                        // Return is typed where it is expected
  };
  for (const auto& c : cases) {
    TypeAlongFixture f(1);
    SCOPED_TRACE(std::string("text \"") + c.text + '"');
    EXPECT_EQ(f.Play(c.text, c.typed + "z"), Stop::kReturned);
    EXPECT_EQ(f.keys_read(), c.typed.size());  // no Return or other key is read after the text
    EXPECT_EQ(f.device.tones().size(), static_cast<std::size_t>(c.tones));
    for (const auto& tone : f.device.tones()) EXPECT_EQ(tone.frequency * 100 + tone.ticks, 220 * 100 + 2);
    const std::string shown = c.shown;
    EXPECT_EQ(f.screen().RowBytes(21).substr(2, shown.size()), shown);
    EXPECT_EQ(f.screen().RowBytes(21).substr(2 + shown.size()), std::string(78 - shown.size(), ' '));
    EXPECT_EQ(f.screen().cursor_column(), 3 + static_cast<int>(shown.size()));
    EXPECT_EQ(f.lesson.WrongKey(), 1);  // untouched in beep mode
  }
}

TEST(TypeAlong, BeepModeAWrongKeyLeavesScreenAndCursorAsTheyWere) {
  TypeAlongFixture f;
  f.lesson.Print("C>");
  f.Play("cd\\zewp\\B", "cC");
  EXPECT_EQ(f.device.tones().size(), 1u);
  ExpectRow(f.screen(), 21, "  C>c");
  EXPECT_EQ(f.screen().cursor_column(), 6);
  ExpectColors(f.screen(), 21, 5, 1, 7, 0);
}

TEST(TypeAlong, ABlankBeforeTheMarkerMustBeTyped) {
  TypeAlongFixture f;
  EXPECT_EQ(f.Play("ze c c \\B", "ze c c"), Stop::kWaitingForKey);
  TypeAlongFixture g;
  EXPECT_EQ(g.Play("ze c c \\B", "ze c c "), Stop::kReturned);
  EXPECT_EQ(g.screen().cursor_column(), 10);
}

TEST(TypeAlong, AMarkerNotAtTheEndIsTypedAndTheLastTwoCharactersAreDropped) {
  TypeAlongFixture f;
  EXPECT_EQ(f.Play("a\\Bxy", "a\\B"), Stop::kReturned);
  ExpectRow(f.screen(), 21, "  a\\B");
}

TEST(TypeAlong, NoBeepModeReadsOneKeyPerCharacterAndRecordsWrongOnes) {
  const struct {
    const char* text;
    std::string typed;
    const char* row;  // row 21 afterwards
    int cursor_column;
    std::size_t keys_read;
    int wrong_key;
  } cases[] = {
      {"abc", "axc", "  ac", 5, 3, 1},  // nothing for x, so c lands right after a
      {"abc", "abc", "  abc", 6, 3, 0},
      {"abc", "a\r", "  a", 4, 2, 1},   // Return ends it at once
      {"a\rb", "a\r", "  a", 4, 2, 1},  // even where Return is the expected character
      {"abc", "\x1b\bc", "  c", 4, 3, 1},
      {"ab  ", "ab  ", "  ab", 7, 4, 0},  // trailing blanks are typed like any character
      {"ab  ", "ab x", "  ab", 6, 4, 1},
      {"", "", "", 3, 0, 0},
  };
  for (const auto& c : cases) {
    TypeAlongFixture f(1);  // a right run clears what an earlier call left
    SCOPED_TRACE(std::string("text \"") + c.text + "\" typed \"" + c.typed + '"');
    EXPECT_EQ(f.Play(c.text, c.typed + "z"), Stop::kReturned);
    EXPECT_EQ(f.keys_read(), c.keys_read);
    ExpectRow(f.screen(), 21, c.row);
    EXPECT_EQ(f.screen().cursor_column(), c.cursor_column);
    EXPECT_EQ(f.lesson.WrongKey(), c.wrong_key);
    EXPECT_TRUE(f.device.tones().empty());
  }
}

TEST(TypeAlong, TheMarkerAloneReadsNoKey) {
  for (const char* text : {"\\B", "\\B  "}) {
    TypeAlongFixture f(1);
    EXPECT_EQ(f.Play(text, "x"), Stop::kReturned);
    EXPECT_EQ(f.keys_read(), 0u);
    EXPECT_EQ(f.lesson.WrongKey(), 1);
    ExpectRow(f.screen(), 21, "");
  }
}

TEST(TypeAlong, EchoesInTheCurrentColorAndWrapsAtTheRowEnd) {
  TypeAlongFixture f;
  f.lesson.console().SetTextColor(14, 1);
  f.lesson.Locate(21, 79);
  f.Play("abc\\B", "abc");
  ExpectText(f.screen(), 21, 79, "ab");
  ExpectText(f.screen(), 22, 1, "c");
  ExpectColors(f.screen(), 21, 79, 2, 14, 1);
  ExpectColors(f.screen(), 22, 1, 1, 14, 1);
}

}  // namespace
}  // namespace zewp::toolkit
