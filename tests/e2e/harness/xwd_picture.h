// A window's picture as xwd writes it (the X Window Dump format): our own reader of the
// ZPixmap images of a TrueColor screen, the kind Xvfb gives at depth 24, into 0xRRGGBB pixels.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace zewp::e2e {

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // 0xRRGGBB, row by row from the top left

  std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// The picture in the bytes of an xwd file; none when they are not one this reader takes (a
// header cut short, another format than ZPixmap, not 24 or 32 bits a pixel, pixels missing).
std::optional<Picture> ReadXwd(std::string_view bytes);

// Whether two colours are within `tolerance` of each other in each of red, green and blue.
bool Near(std::uint32_t a, std::uint32_t b, int tolerance);

}  // namespace zewp::e2e
