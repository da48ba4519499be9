// The title screen: its rows, its colours on every kind of display, the hidden cursor, and the
// any-key wait with its Escape.
#include <string>
#include <vector>

#include "lesson1x_fixture.h"

namespace zewp::lesson1x {
namespace {

const std::string kIntroIndent(15, ' ');

std::vector<std::string> TitleRows() {
  std::vector<std::string> rows(25);
  rows[2] = std::string(26, ' ') + "L E S S O N   O N E";
  rows[5] = std::string(18, ' ') + "C R E A T I N G   A   D O C U M E N T";
  rows[22] = std::string(26, ' ') + "Press any key to continue.";
  return rows;
}

TEST(TitleScreen, ShowsTheTitleLinesAndTheContinueLineInPlace) {
  Lsn1xRun run;
  // The console may come with a cursor showing, as at the DOS prompt.
  run.lesson.screen().set_cursor_shape(toolkit::CursorShape{6, 7});
  ASSERT_EQ(run.Play(), Stop::kWaitingForKey);
  const TextScreen& screen = run.screen();
  const std::vector<std::string> rows = TitleRows();
  for (int row : {1, 2, 3, 4, 5, 6, 7, 8, 13, 19, 20, 21, 22, 23, 24, 25}) ExpectRow(screen, row, rows[row - 1]);
  // The cursor is after the continue line, and no cursor is drawn.
  EXPECT_EQ(screen.cursor_row(), 24);
  EXPECT_EQ(screen.cursor_column(), 1);
  EXPECT_EQ(screen.cursor_shape(), toolkit::kHiddenCursor);
  EXPECT_FALSE(screen.cursor_shown());
}

TEST(TitleScreen, TheIntroductionHasItsRowsIndentAndWidth) {
  Lsn1xRun run;
  run.Play();
  for (int row : {9, 10, 11, 12, 14, 15, 16, 17, 18}) {
    const std::string bytes = run.screen().RowBytes(row);
    SCOPED_TRACE("row " + std::to_string(row));
    EXPECT_EQ(bytes.substr(0, 15), kIntroIndent);
    EXPECT_NE(bytes[15], ' ');                          // the text starts at column 16
    EXPECT_EQ(bytes.substr(66), std::string(14, ' '));  // and never passes column 66
  }
  // The two paragraphs are different text, and each line is a line of its own.
  EXPECT_NE(run.screen().RowText(9), run.screen().RowText(14));
  EXPECT_NE(run.screen().RowText(11), run.screen().RowText(12));
}

TEST(TitleScreen, ColorsOnEveryDisplay) {
  std::vector<ColorRun> runs = {
      {3, 10, 37, 'l'},  // the blanks before the letters are part of the title text
      {6, 1, 56, 'l'},
      {23, 27, 26, 'y'},
  };
  Lsn1xRun probe;
  probe.Play();
  for (int row : {9, 10, 11, 12, 14, 15, 16, 17, 18}) {
    const int length = static_cast<int>(probe.screen().RowText(row).size()) - 15;
    runs.push_back({row, 16, length, 'c'});
  }
  for (const Display& display : kDisplays) {
    Lsn1xRun run(display);
    run.Play();
    EXPECT_TRUE(ColorsSeenAre(run.screen(), runs, LegendFor(display))) << display.name;
  }
}

TEST(TitleScreen, AnyKeyButEscapeGoesOnWithoutBeingShown) {
  for (const Key& key : {Key::Char('a'), Key::Char(' '), Key::Char('\r'), toolkit::keys::kRight}) {
    Lsn1xRun run;
    run.device.Press(key);
    ASSERT_EQ(run.Play(), Stop::kWaitingForKey);
    // The recap screen is on, and nothing of the key.
    ExpectText(run.screen(), 9, 10, "When you started the Tutorial, you");
    ExpectRow(run.screen(), 3, "");
    ExpectRow(run.screen(), 23, "");
    EXPECT_EQ(run.device.keys_left(), 0u);
  }
}

TEST(TitleScreen, EscapeAsksToEndTheLessonInYellow) {
  Lsn1xRun run;
  run.device.Press(toolkit::keys::kEscape);
  ASSERT_EQ(run.Play(), Stop::kWaitingForKey);
  ExpectText(run.screen(), 1, 50, "Do you want to end this lesson?");
  ExpectColors(run.screen(), 1, 50, 31, 14, 0);
  ExpectRow(run.screen(), 3, TitleRows()[2]);  // the title stays under the question
}

TEST(TitleScreen, EscapeThenNoGoesOnAsAfterAnyKey) {
  Lsn1xRun run;
  run.device.Press(toolkit::keys::kEscape).Press(toolkit::keys::kEscape);
  ASSERT_EQ(run.Play(), Stop::kWaitingForKey);
  ExpectText(run.screen(), 9, 10, "When you started the Tutorial, you");
  ExpectRow(run.screen(), 3, "");
  EXPECT_EQ(run.device.keys_left(), 0u);
}

}  // namespace
}  // namespace zewp::lesson1x
