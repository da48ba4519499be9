#include "terminal/output/screen_writer.h"

#include <gtest/gtest.h>

#include <string>

#include "toolkit/cp437.h"

namespace zewp::terminal {
namespace {

using toolkit::Attribute;
using toolkit::TextScreen;
using toolkit::operator""_cp437;

// Readable stand-ins for the cursor strings, so that the expected bytes can be read at a glance.
TerminalCapabilities Terminal(int rows = 25, int columns = 80, ColorMode mode = ColorMode::kSixteen) {
  TerminalCapabilities terminal;
  terminal.rows = rows;
  terminal.columns = columns;
  terminal.color_mode = mode;
  terminal.move_cursor = [](int row, int column) {
    return "<" + std::to_string(row) + "," + std::to_string(column) + ">";
  };
  terminal.hide_cursor = "<hide>";
  terminal.show_cursor = "<show>";
  return terminal;
}

// A terminal that already shows the screen: the writer has drawn it once.
struct Shown {
  explicit Shown(const TerminalCapabilities& terminal, const TextScreen& screen = TextScreen()) : terminal(terminal) {
    DrawScreen(picture, screen, terminal);
  }
  std::string Draw(const TextScreen& screen) { return DrawScreen(picture, screen, terminal); }
  TerminalCapabilities terminal;
  TerminalPicture picture;
};

TEST(ScreenWriter, PcColorsGoOutAsAnsiColorIndexes) {
  const int expected[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
  for (int color = 0; color < 16; ++color) {
    EXPECT_EQ(AnsiColorOfPc(color), expected[color]) << color;
    EXPECT_EQ(PcColorOfAnsi(expected[color]), color) << color;
  }
}

TEST(ScreenWriter, ColorMappingFromAnUnknownState) {
  struct Case {
    int foreground, background;
    ColorMode mode;
    const char* sgr;
  } cases[] = {
      {7, 0, ColorMode::kSixteen, "\x1b[0;37;40m"},  {1, 0, ColorMode::kSixteen, "\x1b[0;34;40m"},
      {6, 1, ColorMode::kSixteen, "\x1b[0;33;44m"},  {3, 4, ColorMode::kSixteen, "\x1b[0;36;41m"},
      {14, 0, ColorMode::kSixteen, "\x1b[0;93;40m"}, {9, 4, ColorMode::kSixteen, "\x1b[0;94;41m"},
      {8, 7, ColorMode::kSixteen, "\x1b[0;90;47m"},  {31, 3, ColorMode::kSixteen, "\x1b[0;5;97;46m"},
      {14, 0, ColorMode::kEight, "\x1b[0;1;33;40m"}, {8, 0, ColorMode::kEight, "\x1b[0;1;30;40m"},
      {5, 2, ColorMode::kEight, "\x1b[0;35;42m"},    {28, 6, ColorMode::kEight, "\x1b[0;1;5;31;43m"},
      {7, 0, ColorMode::kMonochrome, "\x1b[0m"},     {3, 0, ColorMode::kMonochrome, "\x1b[0m"},
      {15, 0, ColorMode::kMonochrome, "\x1b[0;1m"},  {0, 7, ColorMode::kMonochrome, "\x1b[0;7m"},
      {23, 0, ColorMode::kMonochrome, "\x1b[0;5m"},  {30, 6, ColorMode::kMonochrome, "\x1b[0;1;5;7m"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SgrChange(std::nullopt, RenditionOf(Attribute::From(c.foreground, c.background), c.mode)), c.sgr)
        << c.foreground << " on " << c.background << " mode " << static_cast<int>(c.mode);
  }
}

TEST(ScreenWriter, OnlyTheChangedAttributesAreSent) {
  struct Case {
    int from_foreground, from_background, to_foreground, to_background;
    ColorMode mode;
    const char* sgr;
  } cases[] = {
      {7, 0, 7, 0, ColorMode::kSixteen, ""},
      {7, 0, 14, 0, ColorMode::kSixteen, "\x1b[93m"},
      {7, 0, 7, 6, ColorMode::kSixteen, "\x1b[43m"},
      {14, 0, 0, 6, ColorMode::kSixteen, "\x1b[30;43m"},
      {30, 0, 14, 0, ColorMode::kSixteen, "\x1b[25m"},
      {14, 0, 30, 0, ColorMode::kSixteen, "\x1b[5m"},
      {14, 0, 6, 0, ColorMode::kEight, "\x1b[22m"},
      {6, 0, 15, 0, ColorMode::kEight, "\x1b[1;37m"},
      {0, 7, 7, 0, ColorMode::kMonochrome, "\x1b[27m"},
      {7, 0, 15, 1, ColorMode::kMonochrome, "\x1b[1;7m"},
      {14, 0, 10, 0, ColorMode::kMonochrome, ""},
  };
  for (const Case& c : cases) {
    const Rendition from = RenditionOf(Attribute::From(c.from_foreground, c.from_background), c.mode);
    const Rendition to = RenditionOf(Attribute::From(c.to_foreground, c.to_background), c.mode);
    EXPECT_EQ(SgrChange(from, to), c.sgr)
        << c.from_foreground << " on " << c.from_background << " to " << c.to_foreground << " on " << c.to_background;
  }
}

TEST(ScreenWriter, UnknownPictureIsDrawnWhole) {
  TextScreen screen;
  screen.MoveCursor(1, 1);
  screen.Print("Hi");
  screen.MoveCursor(10, 5);
  TerminalPicture picture;
  const std::string bytes = DrawScreen(picture, screen, Terminal());

  std::string expected = "<hide>";
  for (int row = 1; row <= 25; ++row) {
    expected += "<" + std::to_string(row) + ",1>";
    if (row == 1)
      expected += "\x1b[0;37;40mHi" + std::string(78, ' ');
    else
      expected += std::string(80, ' ');
  }
  expected += "<10,5>";
  EXPECT_EQ(bytes, expected);
  EXPECT_TRUE(picture.known);
  // The same screen again needs nothing.
  EXPECT_EQ(DrawScreen(picture, screen, Terminal()), "");
}

TEST(ScreenWriter, OnlyChangedCellsGoOutAndTheCursorMovesOnlyWhenNeeded) {
  TextScreen screen;
  Shown terminal(Terminal(), screen);

  screen.MoveCursor(3, 5);
  screen.Print("AB");  // the terminal's cursor ends just where the screen's does
  EXPECT_EQ(terminal.Draw(screen), "<3,5>AB");

  screen.MoveCursor(3, 5);
  screen.Print("AX");  // only the X differs
  EXPECT_EQ(terminal.Draw(screen), "<3,6>X");

  screen.MoveCursor(7, 1);
  screen.Print("a");
  screen.MoveCursor(7, 4);
  screen.Print("b");
  screen.MoveCursor(1, 1);
  // Over two unchanged blanks in the same look it is shortest to write them again.
  EXPECT_EQ(terminal.Draw(screen), "<7,1>a  b<1,1>");
  screen.MoveCursor(7, 5);
  EXPECT_EQ(terminal.Draw(screen), "<7,5>");
  screen.MoveCursor(7, 40);
  screen.Print("c");
  // Further along the row a move to the right is shorter than an absolute move.
  EXPECT_EQ(terminal.Draw(screen), "\x1b[35Cc");

  screen.MoveCursor(12, 40);
  EXPECT_EQ(terminal.Draw(screen), "<12,40>");
}

TEST(ScreenWriter, AttributesChangeOnlyBetweenCellsThatDiffer) {
  TextScreen screen;
  Shown terminal(Terminal(), screen);
  screen.MoveCursor(2, 1);
  screen.set_attribute(Attribute::From(14, 1));
  screen.Print("AB");
  screen.set_attribute(Attribute::From(7, 1));
  screen.Print("C");
  screen.set_attribute(Attribute::From(7, 0));
  screen.Print("D");
  EXPECT_EQ(terminal.Draw(screen), "<2,1>\x1b[93;44mAB\x1b[37mC\x1b[40mD");

  // A colour change alone redraws the cell.
  screen.at(2, 4).attribute = Attribute::From(16 + 7, 0);
  EXPECT_EQ(terminal.Draw(screen), "<2,4>\x1b[5mD");
}

TEST(ScreenWriter, RightMarginLeavesTheCursorUnknown) {
  TextScreen screen;
  Shown terminal(Terminal(), screen);
  screen.MoveCursor(4, 80);
  screen.Print("x");  // at the end of row 4; the screen's cursor goes on at row 5
  screen.Print("y");
  EXPECT_EQ(terminal.Draw(screen), "<4,80>x<5,1>y");
}

TEST(ScreenWriter, GlyphsAsUnicodeOrAsAsciiStandIns) {
  TextScreen screen;
  screen.MoveCursor(1, 1);
  screen.Print("╔═╗ RETURN (◄─┘) é█"_cp437);
  auto ascii = Terminal();
  ascii.utf8 = false;
  // Drawn whole from nothing known: row 1 first, after the cursor is hidden.
  TerminalPicture utf8_picture;
  TerminalPicture ascii_picture;
  const std::string prefix = "<hide><1,1>\x1b[0;37;40m";
  EXPECT_TRUE(DrawScreen(utf8_picture, screen, Terminal()).starts_with(prefix + "╔═╗ RETURN (◄─┘) é█ "));
  EXPECT_TRUE(DrawScreen(ascii_picture, screen, ascii).starts_with(prefix + "+=+ RETURN (<-+) e# "));
  EXPECT_EQ(GlyphOf(0, true), " ");
}

TEST(ScreenWriter, TwentyFourRowTerminalSkipsRowTwentyFive) {
  TextScreen screen;
  screen.MoveCursor(25, 1);  // after a line end on row 24
  TerminalPicture picture;
  const std::string bytes = DrawScreen(picture, screen, Terminal(24, 80));
  std::string expected = "<hide>";
  for (int row = 1; row <= 24; ++row) {
    expected += "<" + std::to_string(row) + ",1>" + (row == 1 ? "\x1b[0;37;40m" : "") + std::string(80, ' ');
  }
  // The cursor stays on the terminal.
  expected += "<24,1>";
  EXPECT_EQ(bytes, expected);
}

TEST(ScreenWriter, WiderTerminalGetsTheScreenAtItsTopLeft) {
  TextScreen screen;
  screen.MoveCursor(1, 80);
  screen.Print("z");
  Shown terminal(Terminal(50, 132));
  EXPECT_EQ(terminal.Draw(screen), "\x1b[79Cz<2,1>");
}

TEST(ScreenWriter, LastCellIsLeftAloneWhereWritingItWouldScroll) {
  TextScreen screen;
  auto scrolling = Terminal(25, 80);
  scrolling.last_cell_scrolls = true;
  Shown terminal(scrolling);
  screen.at(25, 79).character = 'p';
  screen.at(25, 80).character = 'q';
  EXPECT_EQ(terminal.Draw(screen), "<25,79>p<1,1>");
}

TEST(ScreenWriter, CursorIsShownAsTheScreenSays) {
  TextScreen screen;
  Shown terminal(Terminal(), screen);
  screen.set_cursor_shape(toolkit::kTypingCursor);
  EXPECT_EQ(terminal.Draw(screen), "<show>");
  EXPECT_EQ(terminal.Draw(screen), "");

  // While cells are drawn a visible cursor is hidden, then shown where the screen has it.
  screen.MoveCursor(5, 5);
  screen.Print("k");
  EXPECT_EQ(terminal.Draw(screen), "<hide><5,5>k<show>");

  screen.set_cursor_visible(false);
  EXPECT_EQ(terminal.Draw(screen), "<hide>");
  screen.set_cursor_visible(true);
  screen.set_cursor_shape(toolkit::kHiddenCursor);
  EXPECT_EQ(terminal.Draw(screen), "");
}

TEST(ScreenWriter, OverAnUnknownPictureAClearInTheLookOfMostBlanksComesFirst) {
  TerminalCapabilities capabilities = Terminal();
  capabilities.clear_screen = "<clear>";
  TextScreen screen;
  screen.set_attribute(Attribute::From(14, 1));
  screen.Clear();  // every blank yellow on blue
  screen.MoveCursor(1, 1);
  screen.Print("hi");
  screen.set_attribute(Attribute::From(7, 0));
  screen.Print(" ");
  TerminalPicture picture;
  // Only the cells that differ from a cleared screen follow the clear; then the cursor is hidden.
  EXPECT_EQ(DrawScreen(picture, screen, capabilities), "\x1b[0;93;44m<clear>hi\x1b[37;40m <hide>");

  // Reversed blanks cannot come from a clear: every cell is drawn.
  TerminalCapabilities monochrome = Terminal(25, 80, ColorMode::kMonochrome);
  monochrome.clear_screen = "<clear>";
  TerminalPicture unknown;
  EXPECT_EQ(DrawScreen(unknown, screen, monochrome).find("<clear>"), std::string::npos);
}

// A terminal that shows its rows as lines for screen readers and braille displays (VTE) takes a
// row reached by the automatic wrap as the same line: every row is reached by a move.
TEST(ScreenWriter, EveryRowDrawnStartsWithAMoveNeverTheTerminalsWrap) {
  TextScreen screen;
  screen.MoveCursor(4, 79);
  screen.Print("xy");  // 4,79 and 4,80
  screen.Print("ab");  // 5,1 and 5,2
  Shown terminal(Terminal());
  EXPECT_NE(terminal.Draw(screen).find("xy<5,1>ab"), std::string::npos);
  // From an unknown picture, all 25 rows: each one's first cell follows a move to it.
  TerminalPicture unknown;
  const std::string bytes = DrawScreen(unknown, screen, Terminal());
  for (int row = 1; row <= 25; ++row) {
    EXPECT_NE(bytes.find("<" + std::to_string(row) + ",1>"), std::string::npos) << row;
  }
}

// The cursor is left where the listener's attention is; where the learner sees a cursor, there.
TEST(ScreenWriter, TheCursorIsLeftAtTheFocusHiddenOrShown) {
  TextScreen screen;
  Shown terminal(Terminal(), screen);
  screen.MoveCursor(21, 1);
  screen.Print("C>");
  screen.set_focus({19, 26});
  EXPECT_EQ(terminal.Draw(screen), "<21,1>C><19,26>");
  screen.set_focus({1, 60});
  EXPECT_EQ(terminal.Draw(screen), "<1,60>");
  // A cursor to be seen stays where the screen has it, the focus aside.
  screen.set_cursor_shape(toolkit::kTypingCursor);
  EXPECT_EQ(terminal.Draw(screen), "<21,3><show>");
}

TEST(ScreenWriter, CursorStyleFollowsTheShapeAfterEveryShowWhereTheTerminalCanSetIt) {
  TerminalCapabilities capabilities = Terminal();
  capabilities.set_cursor_style = [](int style) { return "<style " + std::to_string(style) + ">"; };
  TextScreen screen;
  Shown terminal(capabilities, screen);
  // After the show, which may stop the blink (xterm's cnorm does).
  screen.set_cursor_shape(toolkit::kTypingCursor);  // lines 5-6: an underline
  EXPECT_EQ(terminal.Draw(screen), "<show><style 3>");
  screen.set_cursor_shape(toolkit::CursorShape{0, 7});  // the whole cell: a block
  EXPECT_EQ(terminal.Draw(screen), "<style 1>");
  EXPECT_EQ(terminal.Draw(screen), "");
  // A cell drawn away from the cursor hides it; shown again, it gets its style again.
  screen.MoveCursor(10, 1);
  screen.Print("x");
  screen.MoveCursor(1, 1);
  EXPECT_EQ(terminal.Draw(screen), "<hide><10,1>x<1,1><show><style 1>");
  // A hidden cursor needs no style.
  screen.set_cursor_shape(toolkit::kHiddenCursor);
  EXPECT_EQ(terminal.Draw(screen), "<hide>");
  screen.set_cursor_shape(toolkit::CursorShape{0, 7});
  EXPECT_EQ(terminal.Draw(screen), "<show><style 1>");
  // Without Ss the terminal's own cursor look stays.
  screen.set_cursor_shape(toolkit::kHiddenCursor);
  Shown plain(Terminal(), screen);
  screen.set_cursor_shape(toolkit::kTypingCursor);
  EXPECT_EQ(plain.Draw(screen), "<show>");
}

}  // namespace
}  // namespace zewp::terminal
