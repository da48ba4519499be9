// The colours of the PC's colour adapter: the one place they are written. The terminal's 24-bit
// colours, the README's pictures and the page (through the screen facts the build writes) use it.
#pragma once

#include <array>
#include <cstdint>

namespace zewp::toolkit {

// 0xRRGGBB by PC colour 0-15 (brown, 6, is not dark yellow).
inline constexpr std::array<std::uint32_t, 16> kCgaPalette = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

// The colour adapter's text mode draws each cell of the screen as 8x16 pixels.
inline constexpr int kCellWidth = 8;
inline constexpr int kCellHeight = 16;

}  // namespace zewp::toolkit
