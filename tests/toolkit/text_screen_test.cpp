#include "toolkit/text_screen.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/screen_expect.h"
#include "toolkit/cp437.h"

namespace zewp::toolkit {
namespace {

TEST(TextScreen, TextLongerThanTheRestOfTheRowStartsOnTheNextRow) {
  TextScreen screen;
  screen.MoveCursor(1, 60);
  screen.Print("Overtype Mode");  // columns 60-72
  // The cursor stands in column 73, which leaves 8 columns. The 78 characters do not fit there but
  // do fit a whole row, so they move down unbroken.
  screen.Print(std::string(78, 'x'));
  ExpectRow(screen, 1, std::string(59, ' ') + "Overtype Mode");
  ExpectRow(screen, 2, std::string(78, 'x'));
  EXPECT_EQ(screen.cursor_row(), 2);
  EXPECT_EQ(screen.cursor_column(), 79);
}

TEST(TextScreen, TextThatJustFitsStaysOnItsRow) {
  TextScreen screen;
  screen.MoveCursor(3, 71);
  // Nine characters from column 71 end in column 79, so the cursor rests in column 80 without
  // wrapping.
  screen.Print("abcdefghi");  // columns 71-79
  ExpectText(screen, 3, 71, "abcdefghi");
  EXPECT_EQ(screen.cursor_column(), 80);
  // A text that is too long even for a whole row wraps at column 80.
  screen.MoveCursor(5, 1);
  screen.Print(std::string(85, 'y'));
  ExpectRow(screen, 5, std::string(80, 'y'));
  ExpectRow(screen, 6, "yyyyy");
}

TEST(TextScreen, WritingColumn80MovesToTheNextRowSoALineEndSkipsOne) {
  TextScreen screen;
  screen.MoveCursor(1, 50);
  // 50 + 31 - 1 = 80, so the cursor has already moved to row 2 before the line end takes it on to
  // row 3.
  screen.Print(std::string(31, 'q'));  // columns 50-80
  EXPECT_EQ(screen.cursor_row(), 2);
  EXPECT_EQ(screen.cursor_column(), 1);
  screen.LineEnd();
  EXPECT_EQ(screen.cursor_row(), 3);
  // Ending in column 79 and then the line end goes to the very next row.
  screen.MoveCursor(10, 1);
  screen.Print(std::string(79, '-'));
  screen.LineEnd();
  EXPECT_EQ(screen.cursor_row(), 11);
}

TEST(TextScreen, ClearingUsesTheCurrentBackground) {
  TextScreen screen;
  screen.Print("old");
  // The attribute has to be set before Clear, which paints every cell with it and sends the cursor
  // home.
  screen.set_attribute(Attribute::From(14, 1));
  screen.Clear();
  ExpectRow(screen, 1, "");
  ExpectColors(screen, 1, 1, 80, 14, 1);
  ExpectColors(screen, 25, 1, 80, 14, 1);
  EXPECT_EQ(screen.cursor_row(), 1);
  EXPECT_EQ(screen.cursor_column(), 1);
}

TEST(TextScreen, LineEndOnRow25ScrollsUp) {
  TextScreen screen;
  screen.MoveCursor(1, 1);
  screen.Print("first");
  screen.MoveCursor(25, 1);
  screen.Print("last");
  screen.set_attribute(Attribute::From(7, 4));
  // Every row moves up by one, so "first" is lost and "last" lands on row 24. The new row 25 takes
  // the attribute current at this moment, not that of the old text.
  screen.LineEnd();
  ExpectRow(screen, 1, "");
  ExpectRow(screen, 24, "last");
  ExpectRow(screen, 25, "");
  ExpectColors(screen, 25, 1, 80, 7, 4);
  EXPECT_EQ(screen.cursor_row(), 25);
  EXPECT_EQ(screen.cursor_column(), 1);
  // Writing column 80 of row 25 scrolls the same way.
  screen.MoveCursor(25, 80);
  screen.Print("z");
  ExpectText(screen, 24, 80, "z");
}

TEST(TextScreen, CellsHoldCodePage437AndTheAttribute) {
  TextScreen screen;
  screen.set_attribute(Attribute::From(16, 6));  // black on brown, blinking
  // The literal turns each glyph into one code page byte and so one cell; as UTF-8 each would take
  // three bytes.
  screen.Print("╔═╗"_cp437);
  EXPECT_EQ(screen.at(1, 1).character, 201);
  EXPECT_EQ(screen.at(1, 2).character, 205);
  EXPECT_EQ(screen.at(1, 3).character, 187);
  EXPECT_TRUE(screen.at(1, 1).attribute.blink());
  EXPECT_EQ(screen.at(1, 1).attribute.foreground(), 0);
  EXPECT_EQ(screen.at(1, 1).attribute.background(), 6);
  ExpectRow(screen, 1, "╔═╗");
}

TEST(TextScreen, CursorStartsVisibleWithTheHiddenShape) {
  TextScreen screen;
  EXPECT_TRUE(screen.cursor_visible());
  EXPECT_EQ(screen.cursor_shape(), kHiddenCursor);
  // Being visible is not enough: the cursor shows only when it is switched on and its shape is not
  // the hidden one.
  EXPECT_FALSE(screen.cursor_shown());
  screen.set_cursor_shape(kTypingCursor);
  EXPECT_TRUE(screen.cursor_shown());
  screen.set_cursor_visible(false);
  EXPECT_FALSE(screen.cursor_shown());
}

TEST(TextScreen, Row25CountsAsBlankOnlyWithNothingOnIt) {
  TextScreen screen;
  EXPECT_TRUE(screen.RowIsBlank(25));
  screen.set_attribute(Attribute::From(0, 6));
  screen.MoveCursor(25, 40);
  // The space draws no glyph, yet the row stops counting as blank: its cell now has background 6.
  screen.Print(" ");
  EXPECT_FALSE(screen.RowIsBlank(25));
}

// A selection is what PrintSelected declares, for as long as its cells stand as printed.
TEST(TextScreen, ASelectionLastsUntilItsCellsAreWrittenAgainOrTheScreenIsCleared) {
  using Spans = std::vector<CellSpan>;
  const auto spans = [](const TextScreen& screen) {
    return Spans(screen.selections().begin(), screen.selections().end());
  };
  TextScreen screen;
  screen.MoveCursor(21, 2);
  screen.PrintSelected("Edit");
  screen.Print("  Print");
  screen.MoveCursor(8, 1);
  screen.PrintSelected("Standard Document");
  EXPECT_EQ(spans(screen), (Spans{{21, 2, 4}, {8, 1, 17}}));
  screen.MoveCursor(21, 5);
  screen.Print("  ");  // over Edit's last cell: Edit is no longer selected
  EXPECT_EQ(spans(screen), (Spans{{8, 1, 17}}));
  screen.MoveCursor(8, 20);
  screen.Print("x");  // beside the selection
  EXPECT_EQ(spans(screen), (Spans{{8, 1, 17}}));
  screen.MoveCursor(8, 1);
  screen.PrintSelected("Standard Document");  // again: one selection, not two
  EXPECT_EQ(spans(screen), (Spans{{8, 1, 17}}));
  screen.Clear();
  EXPECT_TRUE(spans(screen).empty());

  // Placed where Print puts the text, moved up with its row as the screen scrolls.
  screen.MoveCursor(24, 75);
  screen.PrintSelected("Utilities");  // too long for the rest of row 24
  EXPECT_EQ(spans(screen), (Spans{{25, 1, 9}}));
  screen.LineEnd();
  EXPECT_EQ(spans(screen), (Spans{{24, 1, 9}}));
  screen.MoveCursor(25, 72);
  screen.PrintSelected("Folder!!!");  // ends in column 80: the screen scrolls as it is printed
  EXPECT_EQ(spans(screen), (Spans{{23, 1, 9}, {24, 72, 9}}));
  for (int i = 0; i < 23; ++i) screen.LineEnd();
  EXPECT_EQ(spans(screen), (Spans{{1, 72, 9}}));
  screen.LineEnd();
  EXPECT_TRUE(spans(screen).empty());

  // No more than kMostSelections at once: the oldest goes.
  for (int row = 1; row <= kMostSelections + 1; ++row) {
    screen.MoveCursor(row, 1);
    screen.PrintSelected("item");
  }
  ASSERT_EQ(spans(screen).size(), static_cast<std::size_t>(kMostSelections));
  EXPECT_EQ(spans(screen).front().row, 2);
  EXPECT_EQ(spans(screen).back().row, kMostSelections + 1);
}

}  // namespace
}  // namespace zewp::toolkit
