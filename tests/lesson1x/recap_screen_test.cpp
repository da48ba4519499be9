// The recap screen: the left part at once, the right column revealed after pauses of 8, 3, 3, 3
// and 3 seconds on the virtual clock, Space and Escape at the pauses, and the colours.
#include <string>
#include <vector>

#include "lesson1x_fixture.h"

namespace zewp::lesson1x {
namespace {

using toolkit::keys::kEscape;
using toolkit::keys::kSpace;

struct RecapLine {
  int row;
  const char* left;   // from column 10
  const char* right;  // from column 49, revealed in this order
};
const RecapLine kRecapLines[] = {
    {9, "When you started the Tutorial, you", "To start ZEWP, you will"},
    {11, "1. Turned on your system.", "1. Turn on your system."},
    {12, "2. Typed the time and date.", "2. Type the time and date."},
    {13, "3. At the C>, typed cd\\zewp", "3. At the C>, type cd\\zewp"},
    {14, "4. At the C>, typed zestart", "4. At the C>, type ze c c"},
};
const std::string kContinueRow = std::string(26, ' ') + "Press any key to continue.";

// The recap screen with the first `revealed` lines of the right column.
std::vector<std::string> RecapRows(int revealed) {
  std::vector<std::string> rows(25);
  for (int i = 0; i < 5; ++i) {
    std::string row = std::string(9, ' ') + kRecapLines[i].left;
    if (i < revealed) row += std::string(48 - row.size(), ' ') + kRecapLines[i].right;
    rows[kRecapLines[i].row - 1] = row;
  }
  if (revealed == 5) rows[19] = kContinueRow;
  return rows;
}

// The title passed with a key at once, so the recap starts at 10:00:00 on the virtual clock.
struct OnTheRecap : Lsn1xRun {
  explicit OnTheRecap(const Display& display = kColorDisplay) : Lsn1xRun(display) { device.Type("x"); }
};

TEST(RecapScreen, RevealsTheRightColumnAfterEachPause) {
  const struct {
    double at;  // seconds after the recap appeared
    int revealed;
  } probes[] = {{0.5, 0}, {7.5, 0}, {8.5, 1}, {10.5, 1}, {11.5, 2}, {13.5, 2}, {14.5, 3}, {17.5, 4}, {19.5, 4}};
  for (const auto& probe : probes) {
    // An Escape stops the script inside the end-lesson prompt at that moment; row 1 holds the question.
    OnTheRecap run;
    run.device.PressAt(probe.at, kEscape);
    ASSERT_EQ(run.Play(), Stop::kWaitingForKey);
    std::vector<std::string> rows = RecapRows(probe.revealed);
    rows[0] = std::string(49, ' ') + "Do you want to end this lesson?";
    EXPECT_TRUE(testing::ScreenIs(run.screen(), rows)) << "at " << probe.at << " s";
  }
  // Without keys the pauses run out on the clock: the continue line comes after 8 + 4 x 3 seconds.
  OnTheRecap run;
  ASSERT_EQ(run.Play(), Stop::kWaitingForKey);
  EXPECT_DOUBLE_EQ(run.device.now(), 20);
  ExpectScreen(run.screen(), RecapRows(5));
  EXPECT_EQ(run.screen().cursor_row(), 21);
  EXPECT_EQ(run.screen().cursor_column(), 1);
  EXPECT_FALSE(run.screen().cursor_shown());
}

TEST(RecapScreen, SpaceCutsEachPauseShort) {
  OnTheRecap all;
  all.device.Press(kSpace, 5);
  ASSERT_EQ(all.Play(), Stop::kWaitingForKey);
  EXPECT_DOUBLE_EQ(all.device.now(), 0);
  ExpectScreen(all.screen(), RecapRows(5));

  // Space 2 seconds into the first pause: the first line at once, the other pauses at full length.
  OnTheRecap one;
  one.device.PressAt(2, kSpace).PressAt(2.5, kEscape);
  ASSERT_EQ(one.Play(), Stop::kWaitingForKey);
  ExpectText(one.screen(), 9, 49, "To start ZEWP, you will");
  ExpectRow(one.screen(), 11, RecapRows(0)[10]);
}

TEST(RecapScreen, EscapeThenNoResumesThePauseAndTheLinesKeepTheirPlaces) {
  OnTheRecap run;
  run.device.PressAt(3, kEscape).PressAt(4, kEscape).PressAt(12, kEscape).PressAt(12.5, kEscape);
  ASSERT_EQ(run.Play(), Stop::kWaitingForKey);
  // The pauses kept their start times, and row 1 was blanked where question and hint stood.
  EXPECT_DOUBLE_EQ(run.device.now(), 20);
  ExpectScreen(run.screen(), RecapRows(5));
}

TEST(RecapScreen, TheEndLessonQuestionShowsInTheColorOfThePause) {
  for (const Display& display : kDisplays) {
    OnTheRecap run(display);
    run.device.PressAt(12, kEscape);
    run.Play();
    const int cyan = display.shows_colors ? 3 : 7;
    ExpectColors(run.screen(), 1, 50, 31, cyan, 0);
  }
}

TEST(RecapScreen, ColorsOnEveryDisplay) {
  const std::vector<ColorRun> runs = {
      {9, 10, 34, 'c'},  {11, 10, 25, 'c'}, {12, 10, 27, 'c'}, {13, 10, 10, 'c'}, {13, 20, 2, 'w'},  {13, 22, 8, 'c'},
      {13, 30, 7, 'w'},  {14, 10, 10, 'c'}, {14, 20, 2, 'w'},  {14, 22, 8, 'c'},  {14, 30, 7, 'w'},  {9, 49, 23, 'c'},
      {11, 49, 23, 'c'}, {12, 49, 26, 'c'}, {13, 49, 10, 'c'}, {13, 59, 2, 'w'},  {13, 61, 7, 'c'},  {13, 68, 7, 'w'},
      {14, 49, 10, 'c'}, {14, 59, 2, 'w'},  {14, 61, 7, 'c'},  {14, 68, 6, 'w'},  {20, 27, 26, 'y'},
  };
  for (const Display& display : kDisplays) {
    OnTheRecap run(display);
    run.Play();
    EXPECT_TRUE(ColorsSeenAre(run.screen(), runs, LegendFor(display))) << display.name;
  }
}

TEST(RecapScreen, EscapeAtTheContinueLineThenNoGoesOn) {
  OnTheRecap run;
  run.device.Press(kSpace, 5).Press(kEscape).Press(kEscape);
  ASSERT_EQ(run.Play(), Stop::kWaitingForKey);
  ExpectRow(run.screen(), 1, "         This lesson simulates loading ZEWP.");
}

}  // namespace
}  // namespace zewp::lesson1x
