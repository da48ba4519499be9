// The simulated start of ZEWP: every line of the screen after each step, the cursor, the colours
// on every display, the wrong keys at each wait, and the screen handed over to logo.
#include <string>
#include <vector>

#include "lesson1x_fixture.h"

namespace zewp::lesson1x {
namespace {

using toolkit::keys::kBackspace;
using toolkit::keys::kEscape;
using toolkit::keys::kReturn;
using toolkit::keys::kRight;

// The screen just before the hand-over.
const std::vector<std::string> kFinalRows = {
    "         This lesson simulates loading ZEWP.",
    "",
    "",
    "               ╔═════════════════════════════════════╗",
    "               ║                                     ║",
    "               ║ When you see the DOS prompt C>,     ║",
    "               ║                                     ║",
    "               ║   1. Type cd\\zewp                   ║",
    "               ║                                     ║",
    "               ║   2. Press the RETURN (◄─┘) key.    ║",
    "               ║                                     ║",
    "               ║   3. Type ze c c                    ║",
    "               ║                                     ║",
    "               ║   4. Press the RETURN (◄─┘) key.    ║",
    "               ║                                     ║",
    "               ╚═════════════════════════════════════╝",
    "",
    "",
    "                 Follow the instructions in the box.",
    "",
    "C>cd\\zewp",
    "",
    "C>ze c c",
    "",
    "",
};
// Any blank row inside the box would do. Copying one from kFinalRows keeps the border columns
// right, and kFinalRows has to stand above this line so that it is initialised first.
const std::string kEmptyBoxRow = kFinalRows[4];

// The four waits of the screen: the keys that lead to each, what it shows, where the cursor is.
struct Wait {
  const char* name;
  const char* keys;  // after the opening screens
  // Screen rows counted from 1; RowsAt takes one off to index its vector.
  std::vector<int> rows_not_yet_shown;
  const char* row21;
  const char* row23;
  // Row and column count from 1. C> fills columns 1 and 2, so typing starts at column 3; the seven
  // characters of cd\zewp move the cursor to column 10, the six of ze c c to column 9.
  int cursor_row;
  int cursor_column;
};
// Each entry's keys begin with those of the entry before, so a later wait is reached only through
// the earlier ones. The \r is the first Return, which brings up row 12 and the second C>.
const Wait kWaits[] = {
    {"typing cd\\zewp", "", {10, 12, 14}, "C>", "", 21, 3},
    {"first Return", "cd\\zewp", {12, 14}, "C>cd\\zewp", "", 21, 10},
    {"typing ze c c", "cd\\zewp\r", {14}, "C>cd\\zewp", "C>", 23, 3},
    {"second Return", "cd\\zewp\rze c c", {}, "C>cd\\zewp", "C>ze c c", 23, 9},
};

// Works back from the finished screen by taking out what has not appeared yet. At "first Return",
// rows 12 and 14 become empty box rows and row 23 is empty, while row 10 keeps its text.
std::vector<std::string> RowsAt(const Wait& wait) {
  std::vector<std::string> rows = kFinalRows;
  for (int row : wait.rows_not_yet_shown) rows[row - 1] = kEmptyBoxRow;
  rows[20] = wait.row21;
  rows[22] = wait.row23;
  return rows;
}

// The opening keys are queued in the constructor, so keys a test adds before Play are read at the
// DOS prompt and not on the title or recap.
struct AtTheDosPrompt : Lsn1xRun {
  explicit AtTheDosPrompt(const Display& display = kColorDisplay) : Lsn1xRun(display) {
    device.TypeAhead(ThroughTheOpeningScreens());
  }
};

TEST(DosStartupScreen, EachStepShowsItsInstructionOnlyAfterTheStepBefore) {
  for (const Wait& wait : kWaits) {
    AtTheDosPrompt run;
    run.device.Type(wait.keys);
    SCOPED_TRACE(wait.name);
    // The run stops here because the keys are used up. A failed ASSERT leaves the whole test, so
    // the waits after it go unchecked.
    ASSERT_EQ(run.Play(), Stop::kWaitingForKey);
    ExpectScreen(run.screen(), RowsAt(wait));
    EXPECT_EQ(run.screen().cursor_row(), wait.cursor_row);
    EXPECT_EQ(run.screen().cursor_column(), wait.cursor_column);
    // The typing cursor is seen from the first DOS line on.
    EXPECT_TRUE(run.screen().cursor_shown());
    EXPECT_EQ(run.screen().cursor_shape(), toolkit::kTypingCursor);
    EXPECT_TRUE(run.device.tones().empty());
  }
}

TEST(DosStartupScreen, TheSecondReturnHandsTheScreenOverToLogoWithoutACursor) {
  AtTheDosPrompt run;
  // The closing x is a probe: it must still be in the queue at the end, which shows that nothing
  // read a key after the second Return.
  run.device.Type("cd\\zewp\rze c c\rx");
  ASSERT_EQ(run.Play(), Stop::kHandedOver);
  ASSERT_TRUE(run.device.hand_over().has_value());
  const auto& hand_over = *run.device.hand_over();
  EXPECT_EQ(hand_over.program, "logo");
  ExpectScreen(hand_over.screen, kFinalRows);
  // Only the shape changed: the cursor stays where the second Return was read.
  EXPECT_EQ(hand_over.screen.cursor_shape(), toolkit::kHiddenCursor);
  EXPECT_FALSE(hand_over.screen.cursor_shown());
  // The cursor is hidden by its shape alone: the visible flag stays set, yet cursor_shown() is
  // false.
  EXPECT_TRUE(hand_over.screen.cursor_visible());
  EXPECT_EQ(hand_over.screen.cursor_row(), 23);
  // Column 9 is just after ze c c, so the Return neither echoes nor moves the cursor to a new
  // line.
  EXPECT_EQ(hand_over.screen.cursor_column(), 9);
  EXPECT_EQ(run.device.keys_left(), 1u);  // no wait after the second Return
  EXPECT_TRUE(run.device.tones().empty());
}

// Plays each case twice, once with the right keys alone and once with wrong keys added at the same
// wait, then compares the two screens. This needs no expected rows for positions in the middle of
// a command.
TEST(DosStartupScreen, WrongKeysSoundTheToneAndChangeNothing) {
  const struct {
    const char* name;
    const char* keys;  // after the opening screens, up to the wait
    // Must not hold the key that is due, or the run would move on. Case counts, so C is wrong
    // where c is due; at the blank in ze c c, even the c that follows it is wrong.
    testing::KeyList wrong;
  } cases[] = {
      {"first command, first letter", "", {"C", kReturn, kEscape, kBackspace, " ", toolkit::keys::kRight, "d", "+"}},
      {"first command, midway", "cd", {"Z", kReturn, "/", kEscape, kBackspace, "D"}},
      {"first Return", "cd\\zewp", {"+", kEscape, kBackspace, " ", "c", "\n", toolkit::keys::kRight}},
      {"start command, first letter", "cd\\zewp\r", {"Z", kReturn, kEscape, " "}},
      {"start command, at a blank", "cd\\zewp\rze", {"c", kReturn, kBackspace, "\t"}},
      {"start command, last letter", "cd\\zewp\rze c ", {"C", " ", kReturn}},
      {"second Return", "cd\\zewp\rze c c", {"+", kEscape, "x", " "}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    AtTheDosPrompt right;
    right.device.Type(c.keys);
    ASSERT_EQ(right.Play(), Stop::kWaitingForKey);

    AtTheDosPrompt wrong;
    wrong.device.Type(c.keys);
    for (const Key& key : c.wrong) wrong.device.Press(key);
    ASSERT_EQ(wrong.Play(), Stop::kWaitingForKey);
    // One tone for each wrong key and none for the right ones: the first case presses eight wrong
    // keys and expects eight tones.
    EXPECT_EQ(wrong.device.tones().size(), c.wrong.size());
    for (const auto& tone : wrong.device.tones()) {
      EXPECT_EQ(tone.frequency, 220);
      EXPECT_EQ(tone.ticks, 2);
    }
    EXPECT_TRUE(wrong.screen() == right.screen()) << testing::Dump(wrong.screen());
  }
}

TEST(DosStartupScreen, ColorsOnEveryDisplay) {
  // Columns and lengths count screen cells, not bytes. In row 10, RETURN (◄─┘) takes 12 cells from
  // column 33, so the rest of the line starts at column 45.
  std::vector<ColorRun> runs = {
      {1, 10, 35, 'c'}, {4, 16, 39, 'c'},  {16, 16, 39, 'c'}, {6, 18, 28, 'c'},  {6, 46, 2, 'w'},
      {6, 48, 1, 'c'},  {8, 20, 8, 'c'},   {8, 28, 7, 'w'},   {10, 20, 13, 'c'}, {10, 33, 12, 'y'},
      {10, 45, 5, 'c'}, {12, 20, 8, 'c'},  {12, 28, 6, 'w'},  {14, 20, 13, 'c'}, {14, 33, 12, 'y'},
      {14, 45, 5, 'c'}, {19, 18, 35, 'c'}, {21, 1, 9, 'n'},   {23, 1, 8, 'n'},
  };
  // The side borders. Rows 4 and 16 are left out because their runs of 39 cells already reach from
  // column 16 to column 54.
  for (int row = 5; row <= 15; ++row) {
    runs.push_back({row, 16, 1, 'c'});
    runs.push_back({row, 54, 1, 'c'});
  }
  // One table of runs serves all three displays, since only the legend changes: 'y' is 14 where
  // colours show and 15 elsewhere.
  for (const Display& display : kDisplays) {
    AtTheDosPrompt run(display);
    run.device.Type("cd\\zewp\rze c c\r");
    ASSERT_EQ(run.Play(), Stop::kHandedOver);
    EXPECT_TRUE(ColorsSeenAre(run.device.hand_over()->screen, runs, LegendFor(display))) << display.name;
  }
}

}  // namespace
}  // namespace zewp::lesson1x
