// The colour mode chosen from the terminal and the environment, and the PC's own colours sent as
// 24-bit SGR where the terminal says it can show them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "terminal/screen_writer.h"

namespace zewp::terminal {
namespace {

using toolkit::Attribute;
using toolkit::TextScreen;

TEST(ChooseColorMode, NoColorWinsThenTheTerminalTypeThenColorterm) {
  const struct {
    int colors;
    const char* no_color;
    const char* colorterm;
    ColorMode mode;
  } cases[] = {
      {256, "", "", ColorMode::kSixteen},
      {16, "", "", ColorMode::kSixteen},
      {8, "", "", ColorMode::kEight},
      {-1, "", "", ColorMode::kMonochrome},
      {2, "", "", ColorMode::kMonochrome},
      {256, "", "truecolor", ColorMode::kTrueColor},
      {256, "", "24bit", ColorMode::kTrueColor},
      {8, "", "truecolor", ColorMode::kTrueColor},
      // Only the two spellings that promise 24-bit colour count.
      {256, "", "yes", ColorMode::kSixteen},
      {256, "", "TrueColor", ColorMode::kSixteen},
      {8, "", "256", ColorMode::kEight},
      // NO_COLOR set to anything at all; a terminal type without colours.
      {256, "1", "truecolor", ColorMode::kMonochrome},
      {256, "0", "", ColorMode::kMonochrome},
      {-1, "", "truecolor", ColorMode::kMonochrome},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ChooseColorMode(c.colors, c.no_color, c.colorterm), c.mode)
        << c.colors << " colours, NO_COLOR '" << c.no_color << "', COLORTERM '" << c.colorterm << "'";
  }
}

// The palette as the PC's colour adapter showed it, written out once more by PC colour number.
constexpr const char* kCgaHex[16] = {"000000", "0000AA", "00AA00", "00AAAA", "AA0000", "AA00AA", "AA5500", "AAAAAA",
                                     "555555", "5555FF", "55FF55", "55FFFF", "FF5555", "FF55FF", "FFFF55", "FFFFFF"};

std::string Rgb(const char* hex, const char* layer) {
  const long value = std::strtol(hex, nullptr, 16);
  return std::string(layer) + ";2;" + std::to_string(value >> 16) + ";" + std::to_string((value >> 8) & 0xFF) + ";" +
         std::to_string(value & 0xFF);
}

TEST(TrueColor, EveryPcColorGoesOutAsItsCgaColor) {
  for (int color = 0; color < 16; ++color) {
    const Rendition on_black = RenditionOf(Attribute::From(color, 0), ColorMode::kTrueColor);
    EXPECT_EQ(SgrChange(std::nullopt, on_black), "\x1b[0;" + Rgb(kCgaHex[color], "38") + ";48;2;0;0;0m") << color;
    if (color < 8) {
      const Rendition on_it = RenditionOf(Attribute::From(15, color), ColorMode::kTrueColor);
      EXPECT_EQ(SgrChange(std::nullopt, on_it), "\x1b[0;38;2;255;255;255;" + Rgb(kCgaHex[color], "48") + "m") << color;
    }
  }
}

TEST(TrueColor, ChangesSendOnlyWhatDiffers) {
  const struct {
    int from_foreground, from_background, to_foreground, to_background;
    const char* sgr;
  } cases[] = {
      {7, 0, 7, 0, ""},
      // The brown frame of the word processor's screen on blue.
      {7, 1, 6, 1, "\x1b[38;2;170;85;0m"},
      {7, 1, 7, 4, "\x1b[48;2;170;0;0m"},
      {14, 0, 0, 6, "\x1b[38;2;0;0;0;48;2;170;85;0m"},
      // Blinking white on cyan: the blink alone changes, and bright colours need no bold.
      {15, 3, 31, 3, "\x1b[5m"},
      {31, 3, 15, 3, "\x1b[25m"},
  };
  for (const auto& c : cases) {
    const Rendition from = RenditionOf(Attribute::From(c.from_foreground, c.from_background), ColorMode::kTrueColor);
    const Rendition to = RenditionOf(Attribute::From(c.to_foreground, c.to_background), ColorMode::kTrueColor);
    EXPECT_EQ(SgrChange(from, to), c.sgr)
        << c.from_foreground << " on " << c.from_background << " to " << c.to_foreground << " on " << c.to_background;
  }
  // After a reset the terminal shows its own colours: both are set again.
  EXPECT_EQ(SgrChange(Rendition{}, RenditionOf(Attribute::From(7, 0), ColorMode::kTrueColor)),
            "\x1b[38;2;170;170;170;48;2;0;0;0m");
}

TEST(TrueColor, TheWriterDrawsAChangedCellInThePcsColors) {
  TerminalCapabilities terminal;
  terminal.color_mode = ColorMode::kTrueColor;
  terminal.move_cursor = [](int row, int column) {
    return "<" + std::to_string(row) + "," + std::to_string(column) + ">";
  };
  terminal.hide_cursor = "<hide>";
  terminal.show_cursor = "<show>";
  TerminalPicture picture;
  TextScreen screen;
  screen.set_attribute(Attribute::From(7, 0));
  screen.Clear();
  DrawScreen(picture, screen, terminal);

  screen.set_attribute(Attribute::From(6, 1));
  screen.MoveCursor(3, 10);
  screen.Print("Z");
  EXPECT_EQ(DrawScreen(picture, screen, terminal), "<3,10>\x1b[38;2;170;85;0;48;2;0;0;170mZ");
}

}  // namespace
}  // namespace zewp::terminal
