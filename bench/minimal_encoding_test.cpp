// The yardstick must be right before its byte counts mean anything: its bytes, fed to a real
// terminal emulator, must give exactly the screen they encode, from a new terminal and from one
// left in an unknown state by another program; and it must spend only what the changes need.
#include "minimal_encoding.h"

#include <gtest/gtest.h>
#include <vterm.h>

#include <cstdint>
#include <memory>
#include <random>
#include <string>

#include "terminal/output/screen_writer.h"

namespace zewp::bench {
namespace {

using e2e::Cell;

class Emulator {
 public:
  Emulator() : terminal_(vterm_new(kRows, kColumns), vterm_free) {
    vterm_set_utf8(terminal_.get(), 1);
    screen_ = vterm_obtain_screen(terminal_.get());
    static const VTermScreenCallbacks callbacks = {.settermprop = SetProperty};
    vterm_screen_set_callbacks(screen_, &callbacks, this);
    vterm_screen_reset(screen_, 1);
    for (int index = 0; index < 16; ++index) {
      VTermColor color;
      vterm_color_rgb(&color, e2e::kPcPalette[index] >> 16, (e2e::kPcPalette[index] >> 8) & 0xFF,
                      e2e::kPcPalette[index] & 0xFF);
      vterm_state_set_palette_color(vterm_obtain_state(terminal_.get()), index, &color);
    }
  }

  void Feed(const std::string& bytes) {
    vterm_input_write(terminal_.get(), bytes.data(), bytes.size());
    vterm_screen_flush_damage(screen_);
  }

  ScreenSnapshot Snapshot() const {
    ScreenSnapshot snapshot;
    for (int row = 1; row <= kRows; ++row) {
      for (int column = 1; column <= kColumns; ++column) {
        VTermScreenCell cell;
        vterm_screen_get_cell(screen_, VTermPos{row - 1, column - 1}, &cell);
        Cell& copy = snapshot.at(row, column);
        copy.character = cell.chars[0] == 0 ? U' ' : static_cast<char32_t>(cell.chars[0]);
        copy.foreground = VTERM_COLOR_IS_DEFAULT_FG(&cell.fg) ? e2e::kDefaultColor : IndexOf(cell.fg);
        copy.background = VTERM_COLOR_IS_DEFAULT_BG(&cell.bg) ? e2e::kDefaultColor : IndexOf(cell.bg);
        copy.bold = cell.attrs.bold;
        copy.blink = cell.attrs.blink;
        copy.reverse = cell.attrs.reverse;
        copy.underline = cell.attrs.underline != VTERM_UNDERLINE_OFF;
      }
    }
    VTermPos cursor;
    vterm_state_get_cursorpos(vterm_obtain_state(terminal_.get()), &cursor);
    snapshot.cursor = {cursor.row + 1, cursor.col + 1};
    snapshot.cursor_visible = cursor_visible_;
    return snapshot;
  }

 private:
  // A colour sent as an index is that index, or the index of the PC colour whose 256-colour
  // entry it is; one sent as 24-bit SGR the index of the PC colour it is exactly; -2 for none.
  static int IndexOf(const VTermColor& color) {
    if (VTERM_COLOR_IS_INDEXED(&color) && color.indexed.idx < 16) return color.indexed.idx;
    if (VTERM_COLOR_IS_INDEXED(&color)) {
      for (int pc = 0; pc < 16; ++pc) {
        if (terminal::kFixed256OfPc[pc] == color.indexed.idx) return terminal::AnsiColorOfPc(pc);
      }
      return -2;
    }
    const std::uint32_t rgb = color.rgb.red << 16 | color.rgb.green << 8 | color.rgb.blue;
    for (int index = 0; index < 16; ++index) {
      if (e2e::kPcPalette[index] == rgb) return index;
    }
    return -2;
  }

  static int SetProperty(VTermProp property, VTermValue* value, void* user) {
    if (property == VTERM_PROP_CURSORVISIBLE) static_cast<Emulator*>(user)->cursor_visible_ = value->boolean;
    return 1;
  }

  std::unique_ptr<VTerm, void (*)(VTerm*)> terminal_;
  VTermScreen* screen_;
  bool cursor_visible_ = true;
};

::testing::AssertionResult SameScreen(const ScreenSnapshot& shown, const ScreenSnapshot& wanted) {
  for (int row = 1; row <= kRows; ++row) {
    for (int column = 1; column <= kColumns; ++column) {
      if (!SameCell(shown.at(row, column), wanted.at(row, column))) {
        return ::testing::AssertionFailure() << "row " << row << ", column " << column << " differs";
      }
    }
  }
  if (shown.cursor_visible != wanted.cursor_visible) return ::testing::AssertionFailure() << "cursor visibility";
  if (wanted.cursor_visible && !(shown.cursor == wanted.cursor)) {
    return ::testing::AssertionFailure() << "cursor at " << shown.cursor << ", wanted " << wanted.cursor;
  }
  return ::testing::AssertionSuccess();
}

// Screens like the lessons' and worse: runs of text and blanks in every colour and attribute,
// glyphs of one to three bytes, single changed cells, the last column and the last cell, cursor
// anywhere, shown or hidden.
class ScreenChanger {
 public:
  explicit ScreenChanger(unsigned seed) : random_(seed) {}

  ScreenSnapshot Change(ScreenSnapshot screen) {
    static constexpr char32_t kGlyphs[] = {U' ', U'a', U'Z', U'.', U'═', U'║', U'╔', U'■', U'◄', U'é', U'·'};
    const int runs = Pick(1, 40);
    for (int run = 0; run < runs; ++run) {
      Cell cell{.character = kGlyphs[Pick(0, std::size(kGlyphs) - 1)],
                .foreground = Pick(-1, 15),
                .background = Pick(-1, 7),
                .bold = Pick(0, 3) == 0,
                .blink = Pick(0, 5) == 0,
                .reverse = Pick(0, 7) == 0,
                .underline = Pick(0, 9) == 0};
      const int row = Pick(1, kRows);
      const int column = Pick(0, 3) == 0 ? kColumns - Pick(0, 2) : Pick(1, kColumns);
      const int length = Pick(0, 2) == 0 ? 1 : Pick(1, 200);
      for (int i = 0; i < length; ++i) {
        const int at = (row - 1) * kColumns + column - 1 + i;
        if (at >= kRows * kColumns) break;
        if (Pick(0, 6) == 0) cell.character = kGlyphs[Pick(0, std::size(kGlyphs) - 1)];
        screen.cells[at / kColumns][at % kColumns] = cell;
      }
    }
    screen.cursor = {Pick(1, kRows), Pick(1, kColumns)};
    screen.cursor_visible = Pick(0, 1) == 0;
    return screen;
  }

 private:
  int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  std::mt19937 random_;
};

TEST(MinimalEncoding, GivesExactlyTheScreensItEncodes) {
  using Colors = MinimalWriter::Colors;
  struct Case {
    const char* terminal;
    MinimalWriter::Start start;
    Colors colors;
    const char* left_behind;  // by the program before
  } cases[] = {
      {"a new terminal", MinimalWriter::Start::kNewTerminal, Colors::kPalette, ""},
      {"one taken over", MinimalWriter::Start::kTakenOver, Colors::kPalette,
       "\x1b[1;5;7;4;93;45mleft\x1b[?25l\x1b[17;33H"},
      {"a new terminal in 256 colours", MinimalWriter::Start::kNewTerminal, Colors::kFixed256, ""},
      {"a new terminal in 24-bit colour", MinimalWriter::Start::kNewTerminal, Colors::kTrueColor, ""},
      {"one taken over in 24-bit colour", MinimalWriter::Start::kTakenOver, Colors::kTrueColor,
       "\x1b[1;5;38;2;170;85;0;48;2;0;0;170mleft\x1b[?25l\x1b[17;33H"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.terminal);
    Emulator emulator;
    emulator.Feed(c.left_behind);
    MinimalWriter writer(c.start, c.colors);
    ScreenChanger changer(20240601);
    ScreenSnapshot shown = emulator.Snapshot();
    for (int screen = 1; screen <= 300; ++screen) {
      const ScreenSnapshot wanted = changer.Change(shown);
      emulator.Feed(writer.Update(shown, wanted));
      shown = emulator.Snapshot();
      ASSERT_TRUE(SameScreen(shown, wanted)) << "screen " << screen;
    }
  }
}

TEST(MinimalEncoding, SpendsOnlyWhatTheChangedCellsNeed) {
  Emulator emulator;
  MinimalWriter writer;
  ScreenSnapshot before = emulator.Snapshot();
  before.cursor_visible = false;
  emulator.Feed(writer.Update(emulator.Snapshot(), before));
  EXPECT_EQ(writer.Update(before, before), "") << "nothing changed";

  ScreenSnapshot after = before;
  after.at(12, 40).character = U'x';
  after.at(12, 43).character = U'y';  // two unchanged blanks in between: cheaper to rewrite
  after.at(12, 80).character = U'z';
  after.at(13, 1) = Cell{.character = U'═', .foreground = 11, .background = 0};  // straight after the wrap
  EXPECT_EQ(writer.Update(before, after), "\x1b[12;40Hx  y\x1b[36Cz\x1b[93;40m═");

  // The same change in 24-bit colour: only the colours' codes differ.
  Emulator true_color;
  MinimalWriter true_color_writer(MinimalWriter::Start::kNewTerminal, MinimalWriter::Colors::kTrueColor);
  true_color.Feed(true_color_writer.Update(true_color.Snapshot(), before));
  EXPECT_EQ(true_color_writer.Update(before, after), "\x1b[12;40Hx  y\x1b[36Cz\x1b[38;2;255;255;85;48;2;0;0;0m═");
  // And as entries of the 256-colour palette.
  Emulator fixed_256;
  MinimalWriter fixed_256_writer(MinimalWriter::Start::kNewTerminal, MinimalWriter::Colors::kFixed256);
  fixed_256.Feed(fixed_256_writer.Update(fixed_256.Snapshot(), before));
  EXPECT_EQ(fixed_256_writer.Update(before, after), "\x1b[12;40Hx  y\x1b[36Cz\x1b[38;5;227;48;5;16m═");
  // From a reset, blinking yellow on brown in 24-bit takes twelve parameters: two sequences.
  ScreenSnapshot blinking = after;
  blinking.at(13, 1) = Cell{.character = U'═', .foreground = 11, .background = 3, .blink = true};
  EXPECT_EQ(ShortestSgrChange(std::nullopt, RenditionOf(blinking.at(13, 1)), MinimalWriter::Colors::kTrueColor),
            "\x1b[0;5;38;2;255;255;85m\x1b[48;2;170;85;0m");
}

}  // namespace
}  // namespace zewp::bench
