// How long Lesson One takes at its own pace: the Tutorial Directory says what the walk measures,
// the timed pauses run their whole length, every key but those that only cut a pause short is
// pressed once, and the words read are those new on the screen.
#include "programs/lesson_length.h"

#include <gtest/gtest.h>

#include <string>

#include "programs/lesson_one_walk.h"
#include "programs/program_table.h"
#include "toolkit/cp437.h"

namespace zewp::programs {
namespace {

using toolkit::operator""_cp437;

TEST(LessonLength, TheDirectorySaysWhatTheWalkMeasuresForEachLesson) {
  int lessons = 0;
  for (const toolkit::Choice& choice : ProgramNamed("menu").choices) {
    if (choice.program.empty()) continue;
    SCOPED_TRACE(std::string(1, choice.key));
    const double seconds = TotalSeconds(LessonLengthFrom(choice.program));
    EXPECT_EQ(choice.length, RoundedLength(seconds)) << seconds << " s";
    ++lessons;
  }
  EXPECT_EQ(lessons, 2);
}

TEST(LessonLength, PausesRunTheirLengthAndEachKeyIsPressedOnceAtItsWait) {
  // The lesson's timed pauses: the recap's 8 and four of 3 seconds; the title card's 3; the main
  // part's eleven: the Document Directory tour's five of 5 and one of 2, the editing screen's 3 and
  // three of 5, 5 on closing.
  struct Part {
    std::string_view program;
    double pause_seconds;
    int pauses;
  } const parts[] = {{"LSN1X", 8 + 4 * 3, 5}, {"logo", 3, 1}, {"LSN1B", 5 * 5 + 2 + 3 + 3 * 5 + 5, 11}};
  // Reading takes no time here, and a key a whole second, so that every pause starts on a clock
  // second and lasts just its length.
  const LearnerPace one_second_a_key{.words_a_minute = 1e9, .deciding_seconds = 0.25, .pressing_seconds = 0.75};
  const std::vector<PartLength> measured = LessonLengthFrom("LSN1X", one_second_a_key);
  ASSERT_EQ(measured.size(), std::size(parts));
  for (std::size_t i = 0; i < measured.size(); ++i) {
    SCOPED_TRACE(std::string(parts[i].program));
    EXPECT_EQ(measured[i].program, parts[i].program);
    EXPECT_EQ(measured[i].keys, static_cast<int>(WalkOf(parts[i].program).size()) - parts[i].pauses);
    EXPECT_DOUBLE_EQ(measured[i].paused_seconds, parts[i].pause_seconds);
    EXPECT_DOUBLE_EQ(measured[i].seconds, parts[i].pause_seconds + measured[i].keys);
  }
  // The main part alone is the same stay.
  const std::vector<PartLength> main_part = LessonLengthFrom("LSN1B", one_second_a_key);
  ASSERT_EQ(main_part.size(), 1u);
  EXPECT_DOUBLE_EQ(main_part[0].seconds, measured[2].seconds);
}

TEST(LessonLength, WordsAreReadOnceAtTheirPaceAndThePausesGiveTimeToReadThem) {
  // One word a second, keys at no cost: a part takes its reading, most of it done during the
  // pauses, which are shorter than their notes take here; the words are those of the screens,
  // whatever the pace.
  const LearnerPace word_a_second{.words_a_minute = 60, .deciding_seconds = 0, .pressing_seconds = 0};
  const std::vector<PartLength> slow = LessonLengthFrom("LSN1B", word_a_second);
  const std::vector<PartLength> fast = LessonLengthFrom("LSN1B", {.words_a_minute = 600});
  ASSERT_EQ(slow.size(), 1u);
  EXPECT_EQ(slow[0].words, fast[0].words);
  EXPECT_GT(slow[0].words, 500);  // every note, the simulated screens, the menu's messages
  EXPECT_GE(slow[0].seconds, slow[0].words - 1.0);
  EXPECT_LT(slow[0].seconds, slow[0].words + slow[0].paused_seconds / 2);
}

toolkit::TextScreen ScreenWith(std::initializer_list<std::tuple<int, int, std::string_view, int>> texts) {
  toolkit::TextScreen screen;
  for (const auto& [row, column, text, foreground] : texts) {
    screen.MoveCursor(row, column);
    screen.set_attribute(toolkit::Attribute::From(foreground, 0));
    screen.Print(text);
  }
  return screen;
}

TEST(LessonLength, TheWordsNewOnTheScreen) {
  const toolkit::TextScreen note = ScreenWith({{10, 5, "Press any key to continue.", 14}, {21, 1, "C>cd", 7}});
  struct Case {
    const char* what;
    toolkit::TextScreen now;
    int words;
  } const cases[] = {
      {"the same screen", note, 0},
      {"the same words in other colours", ScreenWith({{10, 5, "Press any key to continue.", 3}, {21, 1, "C>cd", 15}}),
       0},
      {"a letter typed onto a word", ScreenWith({{10, 5, "Press any key to continue.", 14}, {21, 1, "C>cd\\z", 7}}), 1},
      {"a line moved down a row", ScreenWith({{11, 5, "Press any key to continue.", 14}, {21, 1, "C>cd", 7}}), 5},
      {"a box, a rule and words of one letter or an apostrophe",
       ScreenWith(
           {{10, 5, "Press any key to continue.", 14}, {21, 1, "C>cd", 7}, {3, 1, "╔══╗ ── ' you've a 2%"_cp437, 3}}),
       3},
      {"a cleared screen", toolkit::TextScreen{}, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(WordsNewOnScreen(note, c.now), c.words) << c.what;
  EXPECT_EQ(WordsNewOnScreen(toolkit::TextScreen{}, note), 7);
}

TEST(LessonLength, TheFigureIsTheNearestWholeMinute) {
  const struct {
    double seconds;
    const char* figure;
  } cases[] = {{89, "about 1 minute"}, {90, "about 2 minutes"}, {473, "about 8 minutes"}, {449, "about 7 minutes"}};
  for (const auto& c : cases) EXPECT_EQ(RoundedLength(c.seconds), c.figure) << c.seconds;
}

}  // namespace
}  // namespace zewp::programs
