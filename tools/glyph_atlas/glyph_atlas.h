// The glyph atlas of the page: an 8x16 glyph for each of the 256 code page 437 characters, taken
// from a console font by the character's Unicode value. A font that lacks one, or shows it only by
// the glyph of another code page 437 character (as some fonts show the double box lines by the
// single ones), makes no atlas.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "psf_font.h"

namespace zewp::glyph_atlas {

inline constexpr int kGlyphWidth = 8;
inline constexpr int kGlyphHeight = 16;

// One byte a pixel row, the high bit leftmost.
using Glyph = std::array<std::uint8_t, kGlyphHeight>;

struct Atlas {
  std::array<Glyph, 256> glyphs{};
};

struct AtlasBuilding {
  std::optional<Atlas> atlas;  // set when every one of the 256 characters has a glyph
  std::string fault;           // otherwise why not: a font of another size, or the characters lacking
};

AtlasBuilding BuildAtlas(const PsfFont& font);

// The atlas as a script for the page: kGlyphAtlas, 4096 bytes, glyph by glyph.
std::string AtlasScript(const Atlas& atlas, const std::string& font_name);

}  // namespace zewp::glyph_atlas
