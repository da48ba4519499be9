#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "lesson1b/scenes.h"
#include "lesson1b_fixture.h"
#include "scripted/scripted_device.h"
#include "support/screen_expect.h"

namespace zewp::lesson1b {
namespace {

using testing::AttributeLegend;
// The keys of the tour are typed as text here.
const std::string kEscape = "\x1b";

using scripted::RunScript;
using scripted::ScriptedDevice;
using scripted::Stop;
using toolkit::Lesson;
using toolkit::TextScreen;

const std::string kEndLessonQuestion = "Do you want to end this lesson?";

// How each of the ten steps waits: a timed pause, or an any-key wait.
constexpr bool kPauses[] = {false, true, true, false, true, true, true, false, false, true, false};

// Keys that take the tour through its first `steps` steps: Space for a pause, x for an any-key wait.
std::string KeysThrough(int steps) {
  std::string keys;
  // Steps count from 1, so entry 0 of the table is not read here. KeysThrough(3) gives two Spaces
  // and an x, and KeysThrough(0) gives an empty string, which leaves the tour at its first step.
  for (int step = 1; step <= steps; ++step) keys += kPauses[step] ? ' ' : 'x';
  return keys;
}

// Constructing a TourRun plays the whole script. The keys must be typed before RunScript, which
// runs until the tour returns, hands over or waits with no key left; afterwards stop and the
// screen describe that moment.
struct TourRun : SceneLesson<> {
  Stop stop;
  TourRun(bool color, std::string_view keys) : SceneLesson(SceneState(color)) {
    device.Type(keys);
    stop = RunScript(lesson, DocumentDirectoryTour);
  }
};

// The tour stopped at the wait of a step. At a pause it is held by Escape in the end-lesson prompt,
// which touches row 1 only.
std::unique_ptr<TourRun> AtStep(int step, bool color = true) {
  // For step 4 the script is two Spaces, an x and an Escape, the last one falling into the pause
  // of step 4. For step 3 it is the two Spaces alone, since an any-key wait holds the tour without
  // help.
  std::string keys = KeysThrough(step - 1);
  if (kPauses[step]) keys += kEscape;
  auto run = std::make_unique<TourRun>(color, keys);
  // The non-fatal EXPECT is needed because googletest's ASSERT macros work only in functions
  // returning void.
  EXPECT_EQ(run->stop, Stop::kWaitingForKey);
  if (kPauses[step]) {
    EXPECT_TRUE(testing::TextAt(run->screen(), 1, 50, kEndLessonQuestion));
  }
  return run;
}

// Row 1 is left out because the end-lesson question is written and cleared there, so runs with and
// without it can be compared on the rest.
bool SameFromRow2(const TextScreen& a, const TextScreen& b) {
  for (int row = 2; row <= toolkit::kScreenRows; ++row) {
    for (int column = 1; column <= toolkit::kScreenColumns; ++column) {
      if (a.at(row, column) != b.at(row, column)) return false;
    }
  }
  return true;
}

// The codes are the double-line frame characters; 186 is the \xBA that the box test expects as a
// side. The parameter is unsigned because a signed char would hold such bytes as negative numbers
// and match none of them.
bool IsBoxGlyph(unsigned char ch) { return ch == 186 || ch == 205 || ch == 201 || ch == 187 || ch == 200 || ch == 188; }

TEST(DocumentDirectoryTour, TheScreenAtTheEndIsAsListed) {
  // The first entry is row 1, so the box top stands at row 11 and the bottom with the prompt at
  // row 21.
  const std::vector<std::string> text = {
      "",
      kTitle,
      kRule,
      kStatus + "  2% FULL",
      kRule,
      kHeadings,
      "",
      kStandardRow,
      "",
      "",
      kBoxTop,
      BoxLine(),
      BoxLine(),
      BoxLine("The Document Directory also shows how much of the"),
      BoxLine("disk has been used."),
      BoxLine(),
      BoxLine("The Standard Document and the Document Directory"),
      BoxLine("take up only a small part of it."),
      BoxLine(),
      BoxLine(),
      kBoxBottomWithPrompt,
  };
  const std::string f79(79, 'f');
  const std::string n68(68, 'n');
  // One letter stands for the colours of one cell, looked up in the legends below. In row 4 the 70
  // status columns and two spaces put the B cells at columns 73 to 79. In the last row 25 cells
  // come before the 26 characters of the prompt.
  const std::vector<std::string> attributes = {
      "",
      f79,
      f79,
      std::string(70, 's') + "  BBBBBBB",
      f79,
      f79,
      "",
      std::string(79, 'S'),
      "",
      "",
      n68,
      n68,
      n68,
      n68,
      n68,
      n68,
      n68,
      n68,
      n68,
      n68,
      std::string(25, 'n') + std::string(26, 'y') + std::string(17, 'n'),
  };
  // Both legends use the same letters, so one attribute map serves both displays. In colour, B is
  // 16 on 6, which the test of the top elements reads as blinking 0 on 6.
  const std::vector<AttributeLegend> color = {{'f', 6, 0},  {'s', 14, 0}, {'S', 0, 6},
                                              {'B', 16, 6}, {'n', 3, 0},  {'y', 14, 0}};
  const std::vector<AttributeLegend> mono = {{'f', 7, 0}, {'s', 15, 0}, {'S', 0, 7},
                                             {'B', 0, 7}, {'n', 7, 0},  {'y', 15, 0}};
  for (bool in_color : {true, false}) {
    SCOPED_TRACE(in_color ? "colour" : "monochrome");
    auto run = AtStep(10, in_color);
    ExpectScreen(run->screen(), text);
    EXPECT_TRUE(testing::AttributesAre(run->screen(), attributes, in_color ? color : mono));
  }
}

// What each step shows in its note box: where the box is, which inner rows hold note text and
// from which column, and the highlighted phrase, if any.
struct NoteCase {
  int step;
  // These are the rows of the frame itself; the note can use only the rows strictly between them.
  int top, bottom;
  // An inner row that is not listed has to be blank, so a line left over from an earlier note
  // fails the test.
  std::vector<std::pair<int, int>> lines;               // row, first column
  std::vector<std::pair<int, std::string>> highlights;  // row, phrase
};

// The box moves down from rows 9 to 20 to rows 11 to 21 at step 8. From step 4 to step 7 the note
// grows by one line a step and its first line starts at column 12, one to the left of the others.
// The phrase of step 8 ends in a blank because that cell is lit too.
const NoteCase kNotes[] = {
    {1, 9, 20, {{10, 13}, {11, 13}}, {{10, "Document Directory"}}},
    {2, 9, 20, {{10, 13}, {11, 13}, {13, 13}, {14, 13}}, {{10, "Document Directory"}, {13, "Title Line"}}},
    {3,
     9,
     20,
     {{10, 13}, {11, 13}, {13, 13}, {14, 13}, {16, 13}, {17, 13}},
     {{10, "Document Directory"}, {13, "Title Line"}, {16, "Status Line"}}},
    {4, 9, 20, {{10, 12}, {12, 13}}, {}},
    {5, 9, 20, {{10, 12}, {12, 13}, {14, 13}}, {}},
    {6, 9, 20, {{10, 12}, {12, 13}, {14, 13}, {16, 13}}, {}},
    {7, 9, 20, {{10, 12}, {12, 13}, {14, 13}, {16, 13}, {18, 13}}, {}},
    {8, 11, 21, {{15, 13}, {16, 13}, {17, 13}}, {{15, "Standard Document "}}},
    {9, 11, 21, {{14, 13}, {15, 13}, {17, 13}, {18, 13}}, {}},
    {10, 11, 21, {{14, 13}, {15, 13}, {17, 13}, {18, 13}}, {}},
};

TEST(DocumentDirectoryTour, EachStepHasItsNoteLinesInsideAnIntactBoxAndNoOldFrameRow) {
  for (const NoteCase& c : kNotes) {
    SCOPED_TRACE("step " + std::to_string(c.step));
    auto run = AtStep(c.step);
    const TextScreen& screen = run->screen();
    ExpectRow(screen, c.top, kBoxTop);
    ExpectRow(screen, c.bottom, kPauses[c.step] ? kBoxBottom : kBoxBottomWithPrompt);
    for (int row = c.top + 1; row < c.bottom; ++row) {
      const std::string bytes = screen.RowBytes(row);
      // RowBytes gives one byte per column, so index 9 is column 10 and index 67 is column 68.
      // Behind the right side, 12 blanks must reach column 80.
      EXPECT_EQ(bytes.substr(0, 10), std::string(9, ' ') + "\xBA") << "row " << row;
      EXPECT_EQ(bytes.substr(67), "\xBA" + std::string(12, ' ')) << "row " << row;
      int first = 0;
      // The scan ends at the first character that is not a blank. A blank row leaves first at 0,
      // which equals expected_first for a row without a note line.
      for (int column = 11; column <= 67 && first == 0; ++column) {
        if (bytes[column - 1] != ' ') first = column;
      }
      int expected_first = 0;
      for (const auto& [line_row, line_column] : c.lines) {
        if (line_row == row) expected_first = line_column;
      }
      EXPECT_EQ(first, expected_first) << "row " << row << ": " << screen.RowText(row);
      // Note text in cyan, the highlighted phrase in yellow.
      int lit_from = 0, lit_to = -1;
      // Without a phrase in this row the range stays 0 to -1, which contains no column, so the
      // whole row is expected in the note colour.
      for (const auto& [phrase_row, phrase] : c.highlights) {
        if (phrase_row != row) continue;
        const std::size_t at = bytes.find(phrase);
        ASSERT_NE(at, std::string::npos) << phrase;
        lit_from = static_cast<int>(at) + 1;
        lit_to = lit_from + static_cast<int>(phrase.size()) - 1;
      }
      for (int column = 11; column <= 67; ++column) {
        const bool lit = column >= lit_from && column <= lit_to;
        ASSERT_TRUE(testing::ColorsAre(screen, row, column, 1, lit ? 14 : 3, 0));
      }
    }
    // This matters most at step 8, where the box has moved down: rows 9 and 10 belonged to the old
    // frame and must hold no piece of it.
    for (int row = 7; row <= 25; ++row) {
      if (row >= c.top && row <= c.bottom) continue;
      for (unsigned char ch : screen.RowBytes(row)) EXPECT_FALSE(IsBoxGlyph(ch)) << "row " << row;
    }
  }
}

TEST(DocumentDirectoryTour, TheTopElementsAreExplainedOneAtATime) {
  enum Indicator { kNotShown, kBlinking };
  struct Case {
    int step;
    bool title_explained, status_explained;
    Indicator indicator;
  } cases[] = {
      {1, false, false, kNotShown},  {2, true, false, kNotShown},  {3, false, true, kNotShown},
      {4, false, false, kNotShown},  {8, false, false, kNotShown}, {9, false, false, kNotShown},
      {10, false, false, kBlinking},
  };
  // Steps 2 and 3 light one element each. Step 3 also shows the title back at rest, and step 4
  // shows the same for the status line.
  for (const Case& c : cases) {
    SCOPED_TRACE("step " + std::to_string(c.step));
    auto run = AtStep(c.step);
    const TextScreen& screen = run->screen();
    ExpectRow(screen, 2, kTitle);
    EXPECT_TRUE(c.title_explained ? testing::ColorsAre(screen, 2, 1, 79, 0, 6)
                                  : testing::ColorsAre(screen, 2, 1, 79, 6, 0));
    ExpectText(screen, 4, 1, kStatus);
    EXPECT_TRUE(c.status_explained ? testing::ColorsAre(screen, 4, 1, 70, 0, 6)
                                   : testing::ColorsAre(screen, 4, 1, 70, 14, 0));
    if (c.indicator == kNotShown) {
      ExpectText(screen, 4, 71, std::string(10, ' '));
      EXPECT_TRUE(testing::ColorsAre(screen, 4, 71, 10, 7, 0));
    } else {
      // Two blanks, seven characters and a closing blank fill columns 71 to 80, so the blinking
      // part runs from 73 to 79.
      ExpectText(screen, 4, 71, "  2% FULL ");
      EXPECT_TRUE(testing::ColorsAre(screen, 4, 73, 7, 0, 6, true));
    }
    for (int row : {3, 5}) {
      ExpectRow(screen, row, kRule);
      EXPECT_TRUE(testing::ColorsAre(screen, row, 1, 79, 6, 0));
    }
  }
}

TEST(DocumentDirectoryTour, ExactlyOneColumnHeadingIsHighlightedWhileTheyAreExplained) {
  struct Case {
    int step;
    int column, length;  // the heading in selector colours; 0 for none
  } cases[] = {{4, 10, 13}, {5, 38, 5}, {6, 45, 15}, {7, 63, 17}, {8, 0, 0}, {10, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE("step " + std::to_string(c.step));
    auto run = AtStep(c.step);
    ExpectRow(run->screen(), 6, kHeadings);
    for (int column = 1; column <= 79; ++column) {
      // For step 4 the lit columns are 10 to 22. With column and length both 0 the condition is
      // never true, so the whole row must be at rest.
      const bool lit = column >= c.column && column < c.column + c.length;
      EXPECT_TRUE(testing::ColorsAre(run->screen(), 6, column, 1, lit ? 0 : 6, lit ? 6 : 0));
    }
  }
  // Before the headings are explained there are none; the Standard Document comes after them, selected.
  EXPECT_TRUE(AtStep(3)->screen().RowIsBlank(6));
  EXPECT_TRUE(AtStep(7)->screen().RowIsBlank(8));
  auto step8 = AtStep(8);
  ExpectRow(step8->screen(), 8, kStandardRow);
  EXPECT_TRUE(testing::ColorsAre(step8->screen(), 8, 1, 79, 0, 6));
}

TEST(DocumentDirectoryTour, PausesLastFiveAndTwoSeconds) {
  // Each any-key wait gets its key half a second after the pauses before it should have ended;
  // a pause that ran longer would swallow that key and the tour would not finish.
  ScriptedDevice device;
  // TourRun types its keys without times, so this test sets up its own device and lesson to place
  // keys on the clock.
  Lesson lesson(device, SceneState(), programs::ProgramNamed("LSN1B"));
  // The key at 10.5 answers step 3 after two pauses of five seconds, the one at 25.5 answers step
  // 7 after three more, 26 answers step 8, and 28.5 answers step 10 after the two-second pause of
  // step 9.
  device.PressAt(10.5, toolkit::Key::Char('x'))
      .PressAt(25.5, toolkit::Key::Char('x'))
      .PressAt(26, toolkit::Key::Char('x'))
      .PressAt(28.5, toolkit::Key::Char('x'));
  EXPECT_EQ(RunScript(lesson, DocumentDirectoryTour), Stop::kReturned);
  EXPECT_EQ(device.key_times(), (std::vector<double>{10.5, 25.5, 26, 28.5}));
}

TEST(DocumentDirectoryTour, HeldPausesEndOnlyAtSpace) {
  // With Hold pauses the learner's keys come an hour apart, a letter and an Escape answered No
  // first: each pause is still waiting when its Space comes, so every key is read when it arrives.
  // A pause that ended by time would leave its Space to the any-key wait after it.
  ScriptedDevice device;
  device.set_pauses_hold(true);
  Lesson lesson(device, SceneState(), programs::ProgramNamed("LSN1B"));
  std::vector<double> times;
  const auto at = [&](toolkit::Key key) {
    times.push_back(3600.0 * static_cast<double>(times.size() + 1));
    device.PressAt(times.back(), key);
  };
  at(toolkit::Key::Char('a'));
  at(toolkit::keys::kEscape);
  at(toolkit::keys::kEscape);
  for (const char key : KeysThrough(10)) at(toolkit::Key::Char(key));
  EXPECT_EQ(RunScript(lesson, DocumentDirectoryTour), Stop::kReturned);
  EXPECT_EQ(device.key_times(), times);

  // Held with no key at all: the first note stays, and the clock has not moved.
  ScriptedDevice waiting;
  waiting.set_pauses_hold(true);
  Lesson held(waiting, SceneState(), programs::ProgramNamed("LSN1B"));
  EXPECT_EQ(RunScript(held, DocumentDirectoryTour), Stop::kWaitingForKey);
  EXPECT_EQ(waiting.now(), 0);
  ExpectText(held.screen(), 10, 13, "The Document Directory has appeared.");
  EXPECT_FALSE(testing::TextAt(held.screen(), 13, 13, "The Title Line"));

  // Escape in a held pause asks, as in a timed one.
  ScriptedDevice asking;
  asking.set_pauses_hold(true);
  asking.PressAt(90, toolkit::keys::kEscape);
  Lesson asked(asking, SceneState(), programs::ProgramNamed("LSN1B"));
  EXPECT_EQ(RunScript(asked, DocumentDirectoryTour), Stop::kWaitingForKey);
  ExpectText(asked.screen(), 1, 50, kEndLessonQuestion);
}

TEST(DocumentDirectoryTour, SpaceCutsAPauseShortAndTheScreenIsTheSame) {
  TourRun waited(true, "");
  TourRun skipped(true, "  ");
  ASSERT_EQ(waited.stop, Stop::kWaitingForKey);
  ASSERT_EQ(skipped.stop, Stop::kWaitingForKey);
  // With no keys the scripted clock runs through both pauses of five seconds and stops at step 3.
  // With two Spaces the same wait is reached at time 0.
  EXPECT_EQ(waited.device.now(), 10);
  EXPECT_EQ(skipped.device.now(), 0);
  EXPECT_TRUE(waited.screen() == skipped.screen());
}

TEST(DocumentDirectoryTour, EscapeThenNoAtAnAnyKeyWaitGoesOnToTheNextStep) {
  for (int step : {3, 7, 8}) {
    SCOPED_TRACE("step " + std::to_string(step));
    const std::string before = KeysThrough(step - 1);
    // Dropping as many keys as there are steps up to this one leaves the keys of the later steps.
    // For step 3 the first three of the ten go, and steps 4 to 10 keep theirs.
    const std::string after = KeysThrough(10).substr(static_cast<std::size_t>(step));
    TourRun answered(true, before + "x" + after);
    TourRun declined(true, before + kEscape + kEscape + after);
    EXPECT_EQ(answered.stop, Stop::kReturned);
    EXPECT_EQ(declined.stop, Stop::kReturned);
    EXPECT_TRUE(declined.screen().RowIsBlank(1));
    EXPECT_TRUE(SameFromRow2(answered.screen(), declined.screen()));
  }
}

TEST(DocumentDirectoryTour, EscapeThenNoInAPauseLetsThePauseRunOn) {
  TourRun plain(true, "");
  TourRun declined(true, std::string(kEscape) + kEscape);
  ASSERT_EQ(declined.stop, Stop::kWaitingForKey);
  // Both runs stop at step 3 at the same time, so the question neither ended the pause nor added
  // to it.
  EXPECT_EQ(declined.device.now(), plain.device.now());
  EXPECT_TRUE(declined.screen().RowIsBlank(1));
  EXPECT_TRUE(SameFromRow2(plain.screen(), declined.screen()));
}

TEST(DocumentDirectoryTour, EscapeThenYesClearsTheScreenAndHandsOverToMenu) {
  // Steps 1 and 5 are pauses while 8 and 10 are any-key waits, so the way out is tried from both
  // kinds.
  for (int step : {1, 5, 8, 10}) {
    for (const char* yes : {"\r", "+"}) {
      SCOPED_TRACE("step " + std::to_string(step) + (yes[0] == '+' ? ", +" : ", Return"));
      TourRun run(true, KeysThrough(step - 1) + kEscape + yes);
      // A fatal check, because hand_over() is dereferenced next and has a value to give only if
      // the tour handed over.
      ASSERT_EQ(run.stop, Stop::kHandedOver);
      const auto& handed = *run.device.hand_over();
      EXPECT_EQ(handed.program, "menu");
      EXPECT_EQ(handed.state, run.lesson.state());
      for (int row = 1; row <= toolkit::kScreenRows; ++row) EXPECT_TRUE(handed.screen.RowIsBlank(row)) << row;
    }
  }
}

}  // namespace
}  // namespace zewp::lesson1b
