#include "page_icons.h"

#include <array>

namespace zewp::glyph_atlas {
namespace {

constexpr int kIconRows = kIconPixels / kGlyphHeight;
// The box's code page 437 bytes: the double corners and lines around the name.
constexpr std::array<std::array<std::uint8_t, kIconCells>, kIconRows> kIconText = {{
    {0xC9, 0xCD, 0xCD, 0xCD, 0xCD, 0xBB},
    {0xBA, 'Z', 'E', 'W', 'P', 0xBA},
    {0xC8, 0xCD, 0xCD, 0xCD, 0xCD, 0xBC},
}};
// The screen's black, and the light grey and bright white of its text, as grey levels.
constexpr std::uint8_t kBlack = 0;
constexpr std::uint8_t kLightGrey = 0xAA;
constexpr std::uint8_t kBrightWhite = 0xFF;

}  // namespace

GreyPicture IconPicture(const Atlas& atlas, int size) {
  GreyPicture picture{size, size, std::vector<std::uint8_t>(static_cast<std::size_t>(size) * size, kBlack)};
  const int scale = size / kIconPixels;
  const int margin = (size - scale * kIconPixels) / 2;
  for (int y = 0; y < kIconPixels; ++y) {
    const int row = y / kGlyphHeight;
    for (int x = 0; x < kIconPixels; ++x) {
      const int column = x / kGlyphWidth;
      const std::uint8_t byte = kIconText[row][column];
      const bool lit = atlas.glyphs[byte][y % kGlyphHeight] & (0x80 >> (x % kGlyphWidth));
      if (!lit) continue;
      const std::uint8_t grey = row == 1 && column > 0 && column < kIconCells - 1 ? kBrightWhite : kLightGrey;
      for (int dy = 0; dy < scale; ++dy) {
        const auto line = static_cast<std::size_t>(margin + y * scale + dy) * size;
        for (int dx = 0; dx < scale; ++dx) picture.pixels[line + margin + x * scale + dx] = grey;
      }
    }
  }
  return picture;
}

}  // namespace zewp::glyph_atlas
