// Glyphs of our own for the code page 437 characters that Debian's VGA console fonts leave out or
// show only by another character's glyph (the card suits, some arrows, the half blocks, the double
// box lines and a few more), drawn in the VGA manner.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace zewp::glyph_atlas {

inline constexpr int kGlyphWidth = 8;
inline constexpr int kGlyphHeight = 16;

// A glyph as a picture: 16 rows of 8 pixels, '#' lit and '.' dark.
struct DrawnGlyph {
  char32_t character;
  std::array<std::string_view, kGlyphHeight> rows;
};

std::span<const DrawnGlyph> DrawnGlyphs();

}  // namespace zewp::glyph_atlas
