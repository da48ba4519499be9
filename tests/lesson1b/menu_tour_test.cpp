/*
 * Plays the main menu tour of LSN1B on a scripted device and checks the text, colours, tones and
 * stopping point it leaves behind. A run first uses up a prepared walk through the Document
 * Directory tour, then feeds the test's own keys to the menu tour, so the length of the key list
 * decides which screen is examined. Runs share nothing but constants: a test that wants several
 * states replays the lesson from the start for each. Expected screens are built as parallel lists,
 * one of row texts and one of attribute letters, which a colour or a monochrome legend turns into
 * colours.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "lesson1b/scenes.h"
#include "lesson1b_fixture.h"
#include "programs/lesson_one_walk.h"
#include "scripted/scripted_device.h"
#include "support/screen_expect.h"
#include "support/test_keys.h"

namespace zewp::lesson1b {
namespace {

using scripted::Stop;
using testing::AttributeLegend;
using testing::ColorsAre;
using toolkit::Key;
using toolkit::Lesson;
using toolkit::TextScreen;
using toolkit::keys::FunctionKey;
using toolkit::keys::kEscape;
using toolkit::keys::kLeft;
using toolkit::keys::kReturn;
using toolkit::keys::kRight;

// The prompt fills columns 20 to 60 of the frame: nine spaces, the corner in column 10, nine bars,
// then 41 characters.
const std::string kBoxBottomWithTourLine = "         ╚═════════Press any other key when you've finished.═══════╝";

struct MenuRun : SceneLesson<> {
  Stop stop;
  MenuRun(bool color, const testing::KeyList& keys) : SceneLesson(SceneState(color)) {
    // Queued before Play adds the test's keys, so the directory tour consumes the walk and the
    // first key of the test meets the menu tour's first note.
    device.TypeAhead(programs::WalkUntil("LSN1B", "Main Menu"));  // the Document Directory tour
    // Both tours run in one script because the menu is drawn under the directory that the first
    // one leaves on the screen.
    stop = Play(keys, [](Lesson& l) {
      DocumentDirectoryTour(l);
      MainMenuTour(l);
    });
  }
};

// The heap object keeps device and lesson at one address for as long as the test reads them, since
// the lesson is built on the device beside it.
std::unique_ptr<MenuRun> PlayMenu(const testing::KeyList& keys, bool color = true) {
  return std::make_unique<MenuRun>(color, keys);
}

// Keys that reach the tour: past the first two notes.
const testing::KeyList kToTheTour = {"x", "x"};
// Without an ender the keys run out inside the tour, and the run stops there with the selector
// where the arrows left it; with one, the run goes on to the complete screen.
testing::KeyList TourKeys(int right_arrows, std::optional<testing::TestKey> ender = std::nullopt) {
  testing::KeyList keys = kToTheTour;
  for (int i = 0; i < right_arrows; ++i) keys.push_back(toolkit::keys::kRight);
  if (ender) keys.push_back(*ender);
  return keys;
}

// One attribute map serves both displays through these two legends. In monochrome 'f' and 'n' are
// the same pair, so only the colour run can tell them apart.
const std::vector<AttributeLegend> kColorLegend = {{'f', 6, 0}, {'y', 14, 0}, {'S', 0, 6}, {'n', 3, 0}};
const std::vector<AttributeLegend> kMonoLegend = {{'f', 7, 0}, {'y', 15, 0}, {'S', 0, 7}, {'n', 7, 0}};

// The directory above the menu, as the Document Directory tour left it but for the indicator.
std::vector<std::string> DirectoryText() {
  return {"", kTitle, kRule, kStatus + "  2% FULL", kRule, kHeadings, "", kStandardRow, ""};
}
std::vector<std::string> DirectoryAttributes() {
  // The status row is 70 cells of text, a gap of two without a letter, and 7 cells for "2% FULL",
  // 79 in all.
  const std::string f79(79, 'f');
  return {"", f79, f79, std::string(70, 'y') + "  yyyyyyy", f79, f79, "", std::string(79, 'S'), ""};
}

TEST(MainMenuTour, TheMainMenuIsShownWholeUnderTheDirectory) {
  std::vector<std::string> text = DirectoryText();
  // Continues at row 10, after the directory's nine rows, and ends at row 23. Blank and literal
  // rows are spelled std::string because the elements of a braced list in a range-for must all
  // have one type.
  for (const std::string& row :
       {kBoxTop, BoxLine(), BoxLine(), BoxLine("The Main Menu always appears at the bottom of the"),
        BoxLine("screen with the Document Directory. You use it to"),
        BoxLine("choose word processing operations such as Edit,"), BoxLine("Print, Create, Delete and Copy."),
        BoxLine(), BoxLine(), kBoxBottomWithPrompt, kRule, kBar, std::string(), std::string(" Edit a document.")}) {
    text.push_back(row);
  }
  const std::string n68(68, 'n');
  std::vector<std::string> attributes = DirectoryAttributes();
  // Row 13 has its yellow in columns 17 to 25: the note text starts in column 13, and "The " comes
  // before "Main Menu". The bar's 75 selector cells are columns 2 to 76, with no single item
  // picked out yet.
  for (const std::string& row :
       {n68, n68, n68, std::string(16, 'n') + std::string(9, 'y') + std::string(43, 'n'), n68, n68, n68, n68, n68,
        std::string(25, 'n') + std::string(26, 'y') + std::string(17, 'n'), std::string(79, 'y'),
        "f" + std::string(75, 'S'), std::string(), std::string(17, 'y')}) {
    attributes.push_back(row);
  }
  for (bool color : {true, false}) {
    SCOPED_TRACE(color ? "colour" : "monochrome");
    // With no keys of its own the run stops at the first note.
    auto run = PlayMenu({}, color);
    ASSERT_EQ(run->stop, Stop::kWaitingForKey);
    ExpectScreen(run->screen(), text);
    EXPECT_TRUE(testing::AttributesAre(run->screen(), attributes, color ? kColorLegend : kMonoLegend));
  }
}

TEST(MainMenuTour, TheSelectorIsExplainedOnEdit) {
  auto run = PlayMenu({"x"});
  ASSERT_EQ(run->stop, Stop::kWaitingForKey);
  const TextScreen& screen = run->screen();
  ExpectRow(screen, 21, kBar);
  // Now only Edit, columns 2 to 5, keeps the selector colours; the rest of the bar to column 76 is
  // the reverse pair.
  EXPECT_TRUE(ColorsAre(screen, 21, 2, 4, 0, 6));
  EXPECT_TRUE(ColorsAre(screen, 21, 6, 71, 6, 0));
  // Edit's message from the step before, 17 cells wide.
  ExpectRow(screen, 23, " Edit a document.");
  EXPECT_TRUE(ColorsAre(screen, 23, 1, 17, 14, 0));
  EXPECT_TRUE(ColorsAre(screen, 23, 18, 63, 7, 0));
  ExpectRow(screen, 10, kBoxTop);
  ExpectRow(screen, 19, kBoxBottomWithPrompt);
  for (int row : {11, 15, 18}) ExpectRow(screen, row, BoxLine());
  // Index 12 is column 13, where note lines start, so these rows are held to have text without
  // fixing its wording.
  for (int row : {12, 13, 14, 16, 17}) EXPECT_NE(screen.RowBytes(row)[12], ' ') << "row " << row;
  // The item's name in selector colours and its message in yellow, in the note itself.
  struct Piece {
    int row;
    std::string text;
    int fg, bg;
  } pieces[] = {{13, " Edit ", 0, 6}, {16, " Edit ", 0, 6}, {16, "Edit a document", 14, 0}};
  for (const Piece& p : pieces) {
    // The offset found is zero-based while screen columns count from 1, hence the added 1 below.
    const std::size_t at = screen.RowBytes(p.row).find(p.text);
    ASSERT_NE(at, std::string::npos) << p.text;
    // Leaves the blanks around " Edit " out of the colour check: found at offset 20, the name is
    // checked in columns 22 to 25, four cells.
    const int trim = p.text.front() == ' ' ? 1 : 0;
    EXPECT_TRUE(ColorsAre(screen, p.row, static_cast<int>(at) + 1 + trim, static_cast<int>(p.text.size()) - 2 * trim,
                          p.fg, p.bg))
        << p.text;
  }
  EXPECT_TRUE(ColorsAre(screen, 12, 11, 57, 3, 0));
  EXPECT_TRUE(ColorsAre(screen, 14, 11, 57, 3, 0));
}

TEST(MainMenuTour, TheTourStartsWithTheKeypadAndEditSelected) {
  struct KeypadRow {
    int row;
    std::string text;
  } keypad[] = {
      {11, " ┌─┐┌─┐┌─┐┌─┐┌─┐"}, {12, " │ │└─┘└─┘└─┘└─┘"}, {13, " │ │┌─┐┌─┐┌─┐┌─┐"}, {14, " └─┘└─┘└─┘└─┘│ │"},
      {15, " ┌─┐┌─┐┌─┐┌─┐│ │"}, {16, " └─┘└─┘└─┘└─┘│ │"}, {17, " ┌────┐┌────┐│ │"}, {18, " └────┘└────┘└─┘"},
  };
  for (bool color : {true, false}) {
    SCOPED_TRACE(color ? "colour" : "monochrome");
    auto run = PlayMenu(kToTheTour, color);
    ASSERT_EQ(run->stop, Stop::kWaitingForKey);
    const TextScreen& screen = run->screen();
    // Monochrome has no hue to mark a key with, so both the lit key and the yellow text become
    // bright white, 15.
    const int plain = 7, lit = color ? 11 : 15, yellow = color ? 14 : 15;
    for (const KeypadRow& k : keypad) {
      ExpectText(screen, k.row, 50, k.text + "  ║");
      // The lit key is the fourth of its row, columns 60 to 62, with its top edge in row 13 and
      // its bottom edge in row 14.
      const bool arrow_row = k.row == 13 || k.row == 14;
      EXPECT_TRUE(ColorsAre(screen, k.row, 50, 10, plain, 0));
      EXPECT_TRUE(ColorsAre(screen, k.row, 60, 3, arrow_row ? lit : plain, 0));
      EXPECT_TRUE(ColorsAre(screen, k.row, 63, 3, plain, 0));
    }
    // The note stops short of the keypad; the key's name is yellow.
    for (int row = 11; row <= 15; ++row) {
      EXPECT_NE(screen.RowBytes(row)[12], ' ') << "row " << row;
      // Columns 46 to 49 must stay blank, as the keypad's text begins in column 50.
      ExpectText(screen, row, 46, "    ");
    }
    ExpectText(screen, 11, 13, "Press the RIGHT ARROW (→) ");
    EXPECT_TRUE(ColorsAre(screen, 11, 23, 15, yellow, 0));
    ExpectRow(screen, 19, kBoxBottomWithTourLine);
    EXPECT_TRUE(ColorsAre(screen, 19, 20, 41, yellow, 0));
    ExpectRow(screen, 23, " Edit a document.");
    EXPECT_TRUE(ColorsAre(screen, 23, 1, 78, yellow, 0));
  }
}

const char* const kItemNames[] = {"Edit",   "Print", "Create",  "Delete", "Copy",
                                  "Rename", "Move",  "Archive", "Folder", "Utilities"};
// Starting columns of the names in the bar, index for index with kItemNames and kMessages; a
// change to the bar's text has to be carried through here.
const int kItemColumns[] = {2, 8, 15, 23, 31, 37, 45, 51, 60, 68};
const char* const kMessages[] = {" Edit a document.",
                                 " Print a document.",
                                 " Create a document.",
                                 " Delete a document.",
                                 " Copy a document.",
                                 " Rename a document.",
                                 " Move a document to another folder or drawer.",
                                 " Copy a document to another folder or drawer.",
                                 " Change directories.",
                                 " File utility routines."};

TEST(MainMenuTour, EachRightArrowMovesTheSelectorOneItemAndTenComeBackToEdit) {
  // Replays the lesson for each count, so a failure at one count cannot carry over into the next.
  for (int presses = 0; presses <= 10; ++presses) {
    SCOPED_TRACE(std::to_string(presses) + " RIGHT ARROW presses");
    auto run = PlayMenu(TourKeys(presses));
    ASSERT_EQ(run->stop, Stop::kWaitingForKey);
    const TextScreen& screen = run->screen();
    // Ten items, so the tenth press gives index 0, Edit again.
    const int k = presses % 10;
    ExpectRow(screen, 21, kBar);
    const int width = static_cast<int>(std::string_view(kItemNames[k]).size());
    for (int column = 2; column <= 76; ++column) {
      // After three presses this is Delete, columns 23 to 28; the other cells, gaps included, must
      // have the unselected pair.
      const bool selected = column >= kItemColumns[k] && column < kItemColumns[k] + width;
      ASSERT_TRUE(ColorsAre(screen, 21, column, 1, selected ? 0 : 6, selected ? 6 : 0));
    }
    ExpectRow(screen, 23, kMessages[k]);
    // Checked at the full 78 cells whatever the message's length, so the colour does not depend on
    // which item came before.
    EXPECT_TRUE(ColorsAre(screen, 23, 1, 78, 14, 0));
    ExpectRow(screen, 19, kBoxBottomWithTourLine);
    // No key of the tour is wrong: no tone.
    EXPECT_TRUE(run->device.tones().empty());
  }
}

// The complete screen that ends the scene, whatever item the tour ended on.
std::vector<std::string> CompleteScreenText() {
  // The box here is two rows shorter than in the tour, rows 11 to 18, which leaves a blank row
  // above and below it.
  std::vector<std::string> text = DirectoryText();
  for (const std::string& row :
       {std::string(), kBoxTop, BoxLine(), BoxLine("This is the complete Document Directory and Main"),
        BoxLine("Menu screen. You will see it every time you load"), BoxLine("or leave ZEWP."), BoxLine(), BoxLine(),
        kBoxBottomWithPrompt, std::string(), kRule, kBar, std::string(), std::string(" Edit a document.")}) {
    text.push_back(row);
  }
  return text;
}
std::vector<std::string> CompleteScreenAttributes() {
  std::vector<std::string> map = DirectoryAttributes();
  const std::string n68(68, 'n');
  // The bar's map selects columns 2 to 5 only, so a selector left on the tour's last item fails
  // the comparison.
  for (const std::string& row :
       {std::string(), n68, n68, n68, n68, n68, n68, n68,
        std::string(25, 'n') + std::string(26, 'y') + std::string(17, 'n'), std::string(), std::string(79, 'y'),
        "fSSSS" + std::string(71, 'f'), std::string(), std::string(78, 'y')}) {
    map.push_back(row);
  }
  return map;
}

// The cases stop on Edit, on items further along and beyond a full round: 13 presses end on
// Delete, index 3. LEFT ARROW is among the enders because it leaves the tour instead of moving the
// selector back.
TEST(MainMenuTour, AnyOtherKeyEndsTheTourOnTheCompleteScreenWithEditSelected) {
  struct Case {
    int presses;
    testing::TestKey ender;
  } cases[] = {{0, "x"},
               {0, kEscape},
               {0, toolkit::keys::kLeft},
               {0, kReturn},
               {0, "M"},
               {0, toolkit::keys::FunctionKey(1)},
               {6, "x"},
               {6, kEscape},
               {9, kReturn},
               {10, "q"},
               {13, toolkit::keys::kLeft}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.presses) + " presses, then key " + std::to_string(c.ender.last_code()));
    auto run = PlayMenu(TourKeys(c.presses, c.ender));
    ASSERT_EQ(run->stop, Stop::kWaitingForKey);
    ExpectScreen(run->screen(), CompleteScreenText());
    EXPECT_TRUE(testing::AttributesAre(run->screen(), CompleteScreenAttributes(), kColorLegend));
    // Escape is an ordinary key in the tour: no end-lesson prompt.
    EXPECT_TRUE(run->screen().RowIsBlank(1));
    EXPECT_TRUE(run->device.tones().empty());
  }
}

TEST(MainMenuTour, TheCompleteScreenInMonochrome) {
  auto run = PlayMenu(TourKeys(3, "x"), false);
  ASSERT_EQ(run->stop, Stop::kWaitingForKey);
  ExpectScreen(run->screen(), CompleteScreenText());
  EXPECT_TRUE(testing::AttributesAre(run->screen(), CompleteScreenAttributes(), kMonoLegend));
}

// Escape means different things by place: at a note's wait it raises the prompt, where a second
// Escape declines and Return accepts.
TEST(MainMenuTour, EscapeAtTheWaitsAsksToEndTheLesson) {
  // No at the first note's wait goes on to the selector note.
  auto answered = PlayMenu({"x"});
  auto declined = PlayMenu({kEscape, kEscape});
  ASSERT_EQ(declined->stop, Stop::kWaitingForKey);
  EXPECT_TRUE(declined->screen().RowIsBlank(1));
  // Compares characters and attributes cell by cell with a run that never saw the prompt. Row 1,
  // where the prompt appears, is only required to be blank.
  for (int row = 2; row <= 25; ++row) {
    for (int column = 1; column <= 80; ++column) {
      ASSERT_EQ(declined->screen().at(row, column), answered->screen().at(row, column)) << row << "," << column;
    }
  }
  // Yes at the complete screen's wait: a cleared screen and menu.
  auto yes = PlayMenu([] {
    // Two arrows and "x" reach the complete screen; the Escape and Return after them belong to its
    // wait and the prompt.
    testing::KeyList keys = TourKeys(2, "x");
    keys.push_back(kEscape);
    keys.push_back(kReturn);
    return keys;
  }());
  // Asserted first because the lines below dereference the hand-over, which a run that stopped
  // otherwise need not have.
  ASSERT_EQ(yes->stop, Stop::kHandedOver);
  EXPECT_EQ(yes->device.hand_over()->program, "menu");
  for (int row = 1; row <= 25; ++row) EXPECT_TRUE(yes->device.hand_over()->screen.RowIsBlank(row)) << row;
}

}  // namespace
}  // namespace zewp::lesson1b
