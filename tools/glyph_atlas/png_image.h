// A grey picture as a PNG file: 8 bits a pixel, no filter, compressed by zlib. Enough for the
// page's icons, which have a few flat greys.
#pragma once

#include <cstdint>
#include <vector>

namespace zewp::glyph_atlas {

struct GreyPicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // row by row, 0 black to 255 white
};

std::vector<std::uint8_t> PngOf(const GreyPicture& picture);

}  // namespace zewp::glyph_atlas
