// The PC's own colours, sent as 24-bit SGR where the terminal shows them, and as the nearest
// entries of the 256-colour palette's fixed part where it has 256 colours.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "terminal/output/screen_writer.h"
#include "toolkit/palette.h"

namespace zewp::terminal {
namespace {

using toolkit::Attribute;
using toolkit::TextScreen;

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
    // Eleven parameters in one sequence would be too many: the background comes in its own.
    EXPECT_EQ(SgrChange(std::nullopt, on_black), "\x1b[0;" + Rgb(kCgaHex[color], "38") + "m\x1b[48;2;0;0;0m") << color;
    if (color < 8) {
      const Rendition on_it = RenditionOf(Attribute::From(15, color), ColorMode::kTrueColor);
      EXPECT_EQ(SgrChange(std::nullopt, on_it), "\x1b[0;38;2;255;255;255m\x1b[" + Rgb(kCgaHex[color], "48") + "m")
          << color;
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

// The fixed part of the 256-colour palette as xterm defines it: the 6x6x6 cube from 16, each
// level 0 or 55 + 40n, and the grey ramp from 232, 8 + 10n.
std::array<std::uint32_t, 256> FixedPalette() {
  std::array<std::uint32_t, 256> palette{};
  const auto level = [](int n) { return static_cast<std::uint32_t>(n == 0 ? 0 : 55 + 40 * n); };
  for (int i = 0; i < 216; ++i) palette[16 + i] = level(i / 36) << 16 | level(i / 6 % 6) << 8 | level(i % 6);
  for (int i = 0; i < 24; ++i) palette[232 + i] = static_cast<std::uint32_t>(8 + 10 * i) * 0x010101;
  return palette;
}

int Distance(std::uint32_t a, std::uint32_t b) {
  int sum = 0;
  for (int shift : {16, 8, 0}) {
    const int d = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
    sum += d * d;
  }
  return sum;
}

TEST(Fixed256, EachPcColorIsItsNearestEntryOfTheCubeOrTheGreyRamp) {
  const std::array<std::uint32_t, 256> palette = FixedPalette();
  for (int color = 0; color < 16; ++color) {
    int nearest = 16;
    for (int entry = 16; entry < 256; ++entry) {
      if (Distance(palette[entry], toolkit::kCgaPalette[color]) <
          Distance(palette[nearest], toolkit::kCgaPalette[color]))
        nearest = entry;
    }
    EXPECT_EQ(kFixed256OfPc[color], nearest) << "PC colour " << color;
  }
  EXPECT_EQ(kFixed256OfPc[6], 130);  // brown, AA5500, as AF5F00
  EXPECT_EQ(palette[130], 0xAF5F00u);
  EXPECT_EQ(kFixed256OfPc[7], 248);  // light grey, AAAAAA, as A8A8A8
}

TEST(Fixed256, ColorsGoOutAsTheirEntriesAndChangesOnlyWhatDiffers) {
  const auto in_256 = [](int foreground, int background) {
    return RenditionOf(Attribute::From(foreground, background), ColorMode::kFixed256);
  };
  EXPECT_EQ(SgrChange(std::nullopt, in_256(6, 0)), "\x1b[0;38;5;130;48;5;16m");
  EXPECT_EQ(SgrChange(std::nullopt, in_256(30, 1)), "\x1b[0;5;38;5;227;48;5;19m");
  EXPECT_EQ(SgrChange(in_256(7, 1), in_256(6, 1)), "\x1b[38;5;130m");
  EXPECT_EQ(SgrChange(in_256(7, 1), in_256(7, 7)), "\x1b[48;5;248m");
  EXPECT_EQ(SgrChange(in_256(15, 3), in_256(31, 3)), "\x1b[5m");
  // After a reset both colours are set again.
  EXPECT_EQ(SgrChange(Rendition{}, in_256(7, 0)), "\x1b[38;5;248;48;5;16m");
}

// The parameters of each SGR sequence in the bytes.
std::vector<int> ParameterCounts(const std::string& bytes) {
  std::vector<int> counts;
  for (std::size_t at = bytes.find("\x1b["); at != std::string::npos; at = bytes.find("\x1b[", at + 1)) {
    const std::size_t end = bytes.find('m', at);
    counts.push_back(1 + static_cast<int>(std::count(bytes.begin() + static_cast<long>(at),
                                                     bytes.begin() + static_cast<long>(end), ';')));
  }
  return counts;
}

TEST(SgrChange, NoSequenceHasMoreThanTenParametersInAnyMode) {
  for (const ColorMode mode :
       {ColorMode::kTrueColor, ColorMode::kFixed256, ColorMode::kSixteen, ColorMode::kEight, ColorMode::kMonochrome}) {
    int longest = 0;
    for (int to = 0; to < 256; ++to) {
      const Rendition target = RenditionOf(Attribute{static_cast<std::uint8_t>(to)}, mode);
      std::vector<std::optional<Rendition>> starts = {std::nullopt, Rendition{}};
      for (int from = 0; from < 256; ++from)
        starts.push_back(RenditionOf(Attribute{static_cast<std::uint8_t>(from)}, mode));
      for (const std::optional<Rendition>& start : starts) {
        for (const int count : ParameterCounts(SgrChange(start, target))) longest = std::max(longest, count);
      }
    }
    EXPECT_LE(longest, 10) << static_cast<int>(mode);
  }
  // Blinking yellow on brown from nothing known: the reset, the blink and the foreground, then the background.
  EXPECT_EQ(SgrChange(std::nullopt, RenditionOf(Attribute::From(30, 6), ColorMode::kTrueColor)),
            "\x1b[0;5;38;2;255;255;85m\x1b[48;2;170;85;0m");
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
