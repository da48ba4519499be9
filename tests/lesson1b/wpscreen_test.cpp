/*
 * Tests the functions that paint single parts of the word processor's screen: title, rules, status
 * line, headings, directory rows, menu bar, messages and note box. Each test paints on a new
 * Screen, in many cases once in colour and once in monochrome, and compares text, attributes and
 * cursor. A Shown holds the expected colours for both displays, and Screen::Of picks the pair that
 * fits. Elements that change in steps, such as the selector and the highlighted heading, are
 * tested on one screen kept through all steps, since a step also has to undo the one before.
 */
#include "lesson1b/wpscreen.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "lesson1b_fixture.h"
#include "scripted/scripted_device.h"
#include "support/screen_expect.h"
#include "support/test_program.h"
#include "toolkit/cp437.h"

namespace zewp::lesson1b {
namespace {

using scripted::ScriptedDevice;
using toolkit::Attribute;
using toolkit::Cell;
using toolkit::SharedState;
using toolkit::TextScreen;
using toolkit::operator""_cp437;

const std::string kTitle331 = " 3:31pm   10-3-86                ZU RUZE VERADIDAZU      Version 1.3a (9/30/86)";

// A colour pair as requested, and as shown in colour and through the monochrome mapping.
struct Shown {
  int color_fg, color_bg;
  int mono_fg, mono_bg;
};
// The first pair is foreground and background in colour, the second the same in monochrome.
constexpr Shown kFrame{6, 0, 7, 0};
constexpr Shown kStatusShown{14, 0, 15, 0};
constexpr Shown kSelector{0, 6, 0, 7};
// Foreground 16 is 0 with blinking on. The monochrome pair has no blinking and equals that of the
// plain selector.
constexpr Shown kBlinkingSelector{16, 6, 0, 7};
constexpr Shown kNote{3, 0, 7, 0};
constexpr Shown kYellow{14, 0, 15, 0};

struct Screen {
  explicit Screen(bool color) : color(color), lesson(device, State(color), testing::AnyLessonProgram()) {}
  static SharedState State(bool color) {
    SharedState state;
    state.ColorMonitor = color ? 1 : 0;
    state.ColorAdapter = color ? 1 : 0;
    return state;
  }
  // Gives the attribute expected on this screen's display, so a test names one Shown and runs
  // unchanged for both.
  Attribute Of(Shown shown) const {
    return color ? Attribute::From(shown.color_fg, shown.color_bg) : Attribute::From(shown.mono_fg, shown.mono_bg);
  }
  const TextScreen& text() { return lesson.screen(); }

  bool color;
  // The lesson is constructed from the device and must therefore be declared after it.
  ScriptedDevice device;
  Lesson lesson;
};

// Counts the code page 437 characters of a UTF-8 text.
int Width(std::string_view utf8) {
  int count = 0;
  // In UTF-8 each byte after the first of a character has the form 10xxxxxx, so leaving those out
  // counts characters. "═" is three bytes and counts as 1, which is also the number of cells it
  // takes.
  for (char ch : utf8) count += (static_cast<unsigned char>(ch) & 0xC0) != 0x80;
  return count;
}

// Every cell of the run has the attribute; names the first that has not.
::testing::AssertionResult RunHas(const TextScreen& screen, int row, int column, int length, Attribute attribute) {
  // Looks at attributes only, so the text needs a check of its own. A length of 0 succeeds without
  // looking at a cell.
  for (int c = column; c < column + length; ++c) {
    if (screen.at(row, c).attribute != attribute) {
      return ::testing::AssertionFailure()
             << "row " << row << ", column " << c << " has attribute " << int(screen.at(row, c).attribute.value)
             << ", expected " << int(attribute.value);
    }
  }
  return ::testing::AssertionSuccess();
}

// Every cell outside the run is still as the fresh screen had it.
::testing::AssertionResult UntouchedOutside(const TextScreen& screen, int row, int column, int length) {
  // The whole cell is compared, so a stray blank in another colour is found as well. A cell
  // rewritten with exactly the default value cannot be told from an untouched one.
  const Cell fresh{};
  for (int r = 1; r <= toolkit::kScreenRows; ++r) {
    for (int c = 1; c <= toolkit::kScreenColumns; ++c) {
      if (r == row && c >= column && c < column + length) continue;
      if (screen.at(r, c) != fresh)
        return ::testing::AssertionFailure() << "row " << r << ", column " << c << " was written";
    }
  }
  return ::testing::AssertionSuccess();
}

// One element painted on a fresh screen: where its text stands, in which colours, where the cursor goes.
struct ElementCase {
  const char* name;
  std::function<void(Lesson&)> paint;
  int row, column;
  std::string text;
  Shown colors;
  // True when the cursor must stand in column 1 of the next row afterwards, false when it must
  // stay right behind the text.
  bool ends_line;
};

// Texts are given with their fill, because the width of the colour check is taken from them. The
// move message has 45 characters, so 33 blanks bring it to 78; the file utility message has 23 and
// needs 52 to reach 75.
std::vector<ElementCase> ElementCases() {
  return {
      {"title at rest", [](Lesson& l) { PaintTitleLine(l, "3:00pm", false); }, 2, 1, kTitle, kFrame, true},
      {"title explained", [](Lesson& l) { PaintTitleLine(l, "3:00pm", true); }, 2, 1, kTitle, kSelector, true},
      {"title later", [](Lesson& l) { PaintTitleLine(l, "3:31pm", false); }, 2, 1, kTitle331, kFrame, true},
      {"upper rule", [](Lesson& l) { PaintRuleLine(l, 3, 6); }, 3, 1, kRule, kFrame, true},
      {"lower rule yellow", [](Lesson& l) { PaintRuleLine(l, 20, 14); }, 20, 1, kRule, kYellow, true},
      {"status at rest", [](Lesson& l) { PaintStatusLine(l, false); }, 4, 1, kStatus, kStatusShown, true},
      {"status explained", [](Lesson& l) { PaintStatusLine(l, true); }, 4, 1, kStatus, kSelector, false},
      {"indicator at rest", [](Lesson& l) { PaintFullnessIndicator(l, "2% FULL", false); }, 4, 73, "2% FULL",
       kStatusShown, true},
      {"indicator explained", [](Lesson& l) { PaintFullnessIndicator(l, "2% FULL", true); }, 4, 73, "2% FULL",
       kBlinkingSelector, true},
      {"indicator later", [](Lesson& l) { PaintFullnessIndicator(l, "4% FULL", false); }, 4, 73, "4% FULL",
       kStatusShown, true},
      {"column headings", [](Lesson& l) { PaintColumnHeadings(l); }, 6, 1, kHeadings, kFrame, false},
      {"standard document selected", [](Lesson& l) { PaintDirectoryRow(l, 8, StandardDocumentRow(), true); }, 8, 1,
       kStandardRow, kSelector, false},
      {"standard document in frame colour", [](Lesson& l) { PaintDirectoryRow(l, 8, StandardDocumentRow(), false); }, 8,
       1, kStandardRow, kFrame, false},
      {"message filled to 78", [](Lesson& l) { PaintItemMessage(l, 7, 78); }, 23, 1,
       " Move a document to another folder or drawer." + std::string(33, ' '), kStatusShown, true},
      {"message filled to 17", [](Lesson& l) { PaintItemMessage(l, 1, 17); }, 23, 1, " Edit a document.", kStatusShown,
       true},
      {"message filled to 75", [](Lesson& l) { PaintItemMessage(l, 10, 75); }, 23, 1,
       " File utility routines." + std::string(52, ' '), kStatusShown, true},
      {"continue prompt", [](Lesson& l) { ShowContinuePrompt(l, 20); }, 20, 26, "Press any key to continue.", kYellow,
       false},
      {"mended border", [](Lesson& l) { MendBorder(l, 20); }, 20, 26, "══════════════════════════", kNote, false},
  };
}

TEST(WpScreen, EachElementHasItsTextPlaceColorsAndLineEndInColorAndMonochrome) {
  for (bool color : {true, false}) {
    for (const ElementCase& c : ElementCases()) {
      SCOPED_TRACE(std::string(c.name) + (color ? ", colour" : ", monochrome"));
      // A new screen for each element, as the check for untouched cells compares with a fresh one.
      Screen s(color);
      c.paint(s.lesson);
      // The number of cells, not bytes: the rules and the border consist of characters that take
      // several bytes in UTF-8.
      const int width = Width(c.text);
      ExpectText(s.text(), c.row, c.column, c.text);
      EXPECT_TRUE(RunHas(s.text(), c.row, c.column, width, s.Of(c.colors)));
      EXPECT_TRUE(UntouchedOutside(s.text(), c.row, c.column, width));
      // Nothing reaches column 80, so ending the line never skips a row.
      EXPECT_LT(c.column + width - 1, 80);
      EXPECT_EQ(s.text().cursor_row(), c.ends_line ? c.row + 1 : c.row);
      // For the continue prompt, 26 cells from column 26, the cursor has to stand in column 52.
      EXPECT_EQ(s.text().cursor_column(), c.ends_line ? 1 : c.column + width);
    }
  }
}

TEST(WpScreen, ExplainedIndicatorBlinksOnlyInColor) {
  Screen color(true);
  PaintFullnessIndicator(color.lesson, "2% FULL", true);
  // The colours are written out here, so this check does not depend on the table of expected pairs
  // above.
  ExpectColors(color.text(), 4, 73, 7, 0, 6, true);
  Screen mono(false);
  PaintFullnessIndicator(mono.lesson, "2% FULL", true);
  ExpectColors(mono.text(), 4, 73, 7, 0, 7, false);
}

TEST(WpScreen, DirectoryRowsFollowTheColumnLayout) {
  struct Row {
    std::string text;
    std::string name;
    std::string pages, last_date, last_time, create_date, create_time;
  } rows[] = {
      {StandardDocumentRow(), "Standard Document", "1", "10-3-86", "3:00p", "10-1-86", "3:00p"},
      {NewDocumentRow("DEMO DOCUMENT"), "DEMO DOCUMENT", "1", "10-3-86", "3:31p", "10-3-86", "3:03p"},
      {NewDocumentRow(""), "", "1", "10-3-86", "3:31p", "10-3-86", "3:03p"},
      {NewDocumentRow(std::string(30, 'Z')), std::string(30, 'Z'), "1", "10-3-86", "3:31p", "10-3-86", "3:03p"},
  };
  // Takes columns counted from 1 with both ends included: 40 to 45 becomes substr(39, 6).
  auto field = [](const std::string& row, int first, int last) { return row.substr(first - 1, last - first + 1); };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text);
    // Has to stop the test when it fails, because substr throws if its start lies beyond the end
    // of the row.
    ASSERT_EQ(r.text.size(), 79u);
    std::string name_field = r.name;
    // The name field is 38 cells wide, so a 30-letter name gets 8 blanks and an empty one 38.
    name_field.resize(38, ' ');
    EXPECT_EQ(field(r.text, 1, 38), name_field);
    EXPECT_EQ(field(r.text, 39, 39), " ");
    EXPECT_EQ(field(r.text, 40, 45), r.pages + "     ");
    EXPECT_EQ(field(r.text, 46, 55), r.last_date + "   ");
    EXPECT_EQ(field(r.text, 56, 64), r.last_time + "    ");
    EXPECT_EQ(field(r.text, 65, 74), r.create_date + "   ");
    EXPECT_EQ(field(r.text, 75, 79), r.create_time);
  }
  EXPECT_EQ(StandardDocumentRow(), kStandardRow);
  // Thirteen letters and 25 blanks fill the name field, and the blank before the 1 is column 39.
  EXPECT_EQ(NewDocumentRow("DEMO DOCUMENT"),
            "DEMO DOCUMENT" + std::string(25, ' ') + " 1     10-3-86   3:31p    10-3-86   3:03p");
  // A name beyond the field never pushes the row into column 80.
  EXPECT_EQ(NewDocumentRow(std::string(45, 'N')).size(), 79u);
}

TEST(WpScreen, MenuBarWholeOrWithEditSelected) {
  for (bool color : {true, false}) {
    SCOPED_TRACE(color ? "colour" : "monochrome");
    for (bool whole : {true, false}) {
      Screen s(color);
      PaintMenuBar(s.lesson, whole);
      ExpectRow(s.text(), 21, kBar);
      // Column 1 is a blank outside the bar; the bar is columns 2 to 76.
      EXPECT_TRUE(RunHas(s.text(), 21, 1, 1, s.Of(kFrame)));
      if (whole) {
        // Columns 2 to 76 are selected as one run, the blanks between the items included.
        EXPECT_TRUE(RunHas(s.text(), 21, 2, 75, s.Of(kSelector)));
      } else {
        EXPECT_TRUE(RunHas(s.text(), 21, 2, 4, s.Of(kSelector)));
        EXPECT_TRUE(RunHas(s.text(), 21, 6, 71, s.Of(kFrame)));
      }
      // Only row 21 may change, so painting the bar does not bring a message with it.
      EXPECT_TRUE(UntouchedOutside(s.text(), 21, 1, 76));
      EXPECT_EQ(s.text().cursor_row(), 22);
      EXPECT_EQ(s.text().cursor_column(), 1);
    }
  }
}

struct ItemCase {
  // Counts from 1, as the painting functions do, so item k is found at kItems[k - 1].
  int k;
  const char* item;
  int column;
  const char* message;
};
const ItemCase kItems[] = {
    {1, "Edit", 2, " Edit a document."},
    {2, "Print", 8, " Print a document."},
    {3, "Create", 15, " Create a document."},
    {4, "Delete", 23, " Delete a document."},
    {5, "Copy", 31, " Copy a document."},
    {6, "Rename", 37, " Rename a document."},
    {7, "Move", 45, " Move a document to another folder or drawer."},
    {8, "Archive", 51, " Copy a document to another folder or drawer."},
    {9, "Folder", 60, " Change directories."},
    {10, "Utilities", 68, " File utility routines."},
};

// Row 21 shows the bar with item k alone in selector colours; row 23 its message over 78 cells.
void ExpectSelectorOn(Screen& s, const ItemCase& item) {
  SCOPED_TRACE(item.item);
  ExpectRow(s.text(), 21, kBar);
  const int width = static_cast<int>(std::string_view(item.item).size());
  for (int c = 2; c <= 76; ++c) {
    // For "Print" this holds in columns 8 to 12. Every other cell of the bar must be in frame
    // colour, so a second item left highlighted fails.
    const bool selected = c >= item.column && c < item.column + width;
    EXPECT_TRUE(RunHas(s.text(), 21, c, 1, s.Of(selected ? kSelector : kFrame)));
  }
  ExpectRow(s.text(), 23, item.message);
  EXPECT_TRUE(RunHas(s.text(), 23, 1, 78, s.Of(kStatusShown)));
  // The message fills columns 1 to 78 and no more, so column 79 must still be a fresh cell.
  EXPECT_EQ(s.text().at(23, 79), Cell{});
  EXPECT_EQ(s.text().cursor_row(), 24);
  EXPECT_EQ(s.text().cursor_column(), 1);
}

TEST(WpScreen, TheSelectorMovesOneItemAtATimeWithItsMessage) {
  for (bool color : {true, false}) {
    SCOPED_TRACE(color ? "colour" : "monochrome");
    // One screen serves the whole walk, as each move must also take the highlight off the item
    // before.
    Screen s(color);
    // The walk needs "Edit" selected at the start. It then begins with 2, because a move to item 1
    // paints nothing.
    PaintMenuBar(s.lesson, false);
    for (int k = 2; k <= 10; ++k) {
      MoveSelector(s.lesson, k);
      ExpectSelectorOn(s, kItems[k - 1]);
    }
  }
}

TEST(WpScreen, AShortMessageAfterALongOneLeavesNoTrace) {
  Screen s(true);
  PaintMenuBar(s.lesson, false);
  // Puts a message of 45 characters in place first. The one for "Print" has only 18, so its fill
  // has to wipe out the remaining 27.
  PaintItemMessage(s.lesson, 7, 78);
  MoveSelector(s.lesson, 2);
  ExpectSelectorOn(s, kItems[1]);
}

TEST(WpScreen, MovingToUtilitiesTouchesNothingBeyondColumn76) {
  Screen s(true);
  PaintMenuBar(s.lesson, false);
  s.lesson.SetColor(7, 0);
  s.lesson.Locate(21, 77);
  // "Utilities" takes columns 68 to 76, so these marks stand directly behind it and would be hit
  // by a single cell too many.
  s.lesson.Print("###");
  MoveSelector(s.lesson, 10);
  ExpectText(s.text(), 21, 60, "Folder  Utilities###");
  // The eight cells are "Folder" and the two blanks behind it, all back in frame colour after the
  // selector has left.
  ExpectColors(s.text(), 21, 60, 8, 6, 0);
  ExpectColors(s.text(), 21, 68, 9, 0, 6);
  ExpectColors(s.text(), 21, 77, 3, 7, 0);
}

TEST(WpScreen, RepaintingTheBarReturnsUtilitiesToFrameColor) {
  Screen s(true);
  PaintMenuBar(s.lesson, false);
  for (int k = 2; k <= 10; ++k) MoveSelector(s.lesson, k);
  // This is the way back from the last item to the first: the selector cannot be moved to item 1,
  // so the bar is painted anew with "Edit" selected, and its message is painted separately.
  PaintMenuBar(s.lesson, false);
  PaintItemMessage(s.lesson, 1, 78);
  ExpectSelectorOn(s, kItems[0]);
}

TEST(WpScreen, ExactlyOneColumnHeadingIsHighlightedAtATime) {
  struct Span {
    int column, length;
  };
  // The last two spans hold a date and a time heading together: "Last Date  Time" is 9 + 2 + 4 =
  // 15 cells, and "Create Date  Time" is 17 and ends in column 79.
  const Span headings[] = {{10, 13}, {38, 5}, {45, 15}, {63, 17}};
  for (bool color : {true, false}) {
    SCOPED_TRACE(color ? "colour" : "monochrome");
    Screen s(color);
    PaintColumnHeadings(s.lesson);
    for (int k = 1; k <= 4; ++k) {
      SCOPED_TRACE(k);
      // The headings are taken in order on one screen, so each call must also put the heading
      // before it back in frame colour.
      HighlightColumnHeading(s.lesson, k);
      ExpectRow(s.text(), 6, kHeadings);
      const Span lit = headings[k - 1];
      for (int c = 1; c <= 79; ++c) {
        const bool selected = c >= lit.column && c < lit.column + lit.length;
        EXPECT_TRUE(RunHas(s.text(), 6, c, 1, s.Of(selected ? kSelector : kFrame)));
      }
    }
    // The fourth heading has no successor whose highlighting would restore it, as a call with 5
    // paints nothing. This call does it and also ends the line.
    RestoreLastColumnHeading(s.lesson);
    ExpectRow(s.text(), 6, kHeadings);
    EXPECT_TRUE(RunHas(s.text(), 6, 1, 79, s.Of(kFrame)));
    EXPECT_EQ(s.text().at(6, 80), Cell{});
    EXPECT_EQ(s.text().cursor_row(), 7);
    EXPECT_EQ(s.text().cursor_column(), 1);
  }
}

TEST(WpScreen, NoteBoxFrameAndRowsEndingTheLine) {
  for (bool color : {true, false}) {
    SCOPED_TRACE(color ? "colour" : "monochrome");
    Screen s(color);
    // The arguments are the top row and the number of inner rows: 9 and 10 give inner rows 10 to
    // 19 and the bottom on 9 + 10 + 1 = 20.
    DrawNoteBox(s.lesson, 9, 10);
    ExpectRow(s.text(), 9, kBoxTop);
    for (int row = 10; row <= 19; ++row) ExpectRow(s.text(), row, BoxLine());
    ExpectRow(s.text(), 20, kBoxBottom);
    // The nine blanks left of the frame are written in note colour as well, so the run starts in
    // column 1.
    for (int row = 9; row <= 20; ++row) EXPECT_TRUE(RunHas(s.text(), row, 1, 68, s.Of(kNote)));
    for (int row : {8, 21}) EXPECT_TRUE(s.text().RowIsBlank(row));
    EXPECT_EQ(s.text().cursor_row(), 21);
    EXPECT_EQ(s.text().cursor_column(), 1);
  }
}

TEST(WpScreen, ABoxDrawnAgainErasesTheNoteAndBlankRowsSpareTheFrame) {
  Screen s(true);
  DrawNoteBox(s.lesson, 10, 8);
  WriteNoteLine(s.lesson, 12, 13, {{"a note"}});
  WriteNoteLine(s.lesson, 13, 13, {{"another"}});
  BlankNoteRow(s.lesson, 12);
  ExpectRow(s.text(), 12, BoxLine());
  // Blanking row 12 must not reach the note in the row below, which goes only when the box is
  // drawn again.
  EXPECT_NE(s.text().RowText(13), BoxLine());
  DrawNoteBox(s.lesson, 10, 8);
  ExpectRow(s.text(), 13, BoxLine());

  // A whole row blanked: 78 cells from column 1, box and all.
  BlankScreenRow(s.lesson, 10);
  EXPECT_TRUE(s.text().RowIsBlank(10));
  ExpectRow(s.text(), 11, BoxLine());
}

TEST(WpScreen, TheBorderIsUnbrokenAgainAfterTheContinuePrompt) {
  for (bool color : {true, false}) {
    Screen s(color);
    DrawNoteBox(s.lesson, 11, 9);
    // A copy and not a reference, because the prompt and the mending change the screen itself.
    const TextScreen before = s.text();
    ShowContinuePrompt(s.lesson, 21);
    ExpectRow(s.text(), 21, "         ╚═══════════════Press any key to continue.════════════════╝");
    EXPECT_TRUE(RunHas(s.text(), 21, 26, 26, s.Of(kYellow)));
    MendBorder(s.lesson, 21);
    // Compares characters and colours alike, so the 26 mended cells have to return to note colour
    // too.
    for (int c = 1; c <= 80; ++c) EXPECT_EQ(s.text().at(21, c), before.at(21, c)) << "column " << c;
  }
}

TEST(WpScreen, ANoteLineIsWrittenPieceByPieceInItsColorsAndEndsTheLine) {
  for (bool color : {true, false}) {
    SCOPED_TRACE(color ? "colour" : "monochrome");
    Screen s(color);
    // A piece without a colour takes the note colour. The pieces follow each other without added
    // blanks, so the spaces belong to their texts: 6 + 15 + 6 + 4 + 4 + 4 = 39 cells from column
    // 13.
    WriteNoteLine(s.lesson, 14, 13,
                  {{"Press "},
                   {"RIGHT ARROW (→)"_cp437, kHighlightColor},
                   {" then "},
                   {"Edit", kSelectorColors},
                   {" or "},
                   {"demo", kExampleColor}});
    ExpectText(s.text(), 14, 13, "Press RIGHT ARROW (→) then Edit or demo");
    EXPECT_TRUE(RunHas(s.text(), 14, 13, 6, s.Of(kNote)));
    EXPECT_TRUE(RunHas(s.text(), 14, 19, 15, s.Of(kYellow)));
    EXPECT_TRUE(RunHas(s.text(), 14, 34, 6, s.Of(kNote)));
    EXPECT_TRUE(RunHas(s.text(), 14, 40, 4, s.Of(kSelector)));
    EXPECT_TRUE(RunHas(s.text(), 14, 44, 4, s.Of(kNote)));
    EXPECT_TRUE(RunHas(s.text(), 14, 48, 4, s.Of(Shown{11, 0, 15, 0})));
    EXPECT_TRUE(UntouchedOutside(s.text(), 14, 13, 39));
    EXPECT_EQ(s.text().cursor_row(), 15);
    EXPECT_EQ(s.text().cursor_column(), 1);
  }
}

TEST(WpScreen, ItemsOutOfRangePaintNothing) {
  Screen s(true);
  // Item 1 counts as out of range for a move, although it has a message, because there is no item
  // before it to leave.
  for (int k : {0, 1, 11, -3}) MoveSelector(s.lesson, k);
  for (int k : {0, 11}) PaintItemMessage(s.lesson, k, 78);
  for (int k : {0, 5}) HighlightColumnHeading(s.lesson, k);
  // All the calls share one screen, which must still equal a fresh one at the end.
  EXPECT_TRUE(s.text() == TextScreen{});
}

}  // namespace
}  // namespace zewp::lesson1b
