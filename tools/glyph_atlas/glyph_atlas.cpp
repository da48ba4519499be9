#include "glyph_atlas.h"

#include <cstdio>

#include "toolkit/cp437.h"

namespace zewp::glyph_atlas {
namespace {

// The font's glyph for the character, unless that glyph is another code page 437 character's own
// (listed first for it) and only stands in for this one.
const std::vector<std::uint8_t>* OwnGlyph(const PsfFont& font, char32_t character) {
  const auto found = font.glyph_of.find(character);
  if (found == font.glyph_of.end()) return nullptr;
  const std::vector<char32_t>& shown = font.characters[static_cast<std::size_t>(found->second)];
  if (shown.front() != character && toolkit::UnicodeToCp437(shown.front()) >= 0) return nullptr;
  return &font.glyphs[static_cast<std::size_t>(found->second)];
}

std::string Hex(unsigned value, int digits) {
  char text[16];
  std::snprintf(text, sizeof text, "%0*X", digits, value);
  return text;
}

}  // namespace

AtlasBuilding BuildAtlas(const PsfFont& font) {
  if (font.width != kGlyphWidth || font.height != kGlyphHeight) {
    return {std::nullopt,
            "the font's glyphs are " + std::to_string(font.width) + "x" + std::to_string(font.height) + ", not 8x16"};
  }
  Atlas atlas;
  std::string lacking;
  for (int byte = 0; byte < 256; ++byte) {
    const char32_t character = toolkit::kCp437ToUnicode[byte];
    if (const std::vector<std::uint8_t>* glyph = OwnGlyph(font, character)) {
      for (int row = 0; row < kGlyphHeight; ++row) atlas.glyphs[byte][row] = (*glyph)[row];
    } else {
      lacking += " " + Hex(static_cast<unsigned>(byte), 2) + " (U+" + Hex(static_cast<unsigned>(character), 4) + ")";
    }
  }
  if (!lacking.empty()) return {std::nullopt, "no glyph for code page 437 character" + lacking};
  return {std::move(atlas), ""};
}

std::string AtlasScript(const Atlas& atlas, const std::string& font_name) {
  std::string script = "// The 8x16 glyph of each code page 437 character, 16 bytes a glyph (a byte a pixel row, ";
  script += "the high\n// bit leftmost), from " + font_name + ". Written by the glyph atlas tool.\n";
  script += "const kGlyphHex =\n";
  for (int byte = 0; byte < 256; ++byte) {
    script += "  \"";
    for (std::uint8_t row : atlas.glyphs[byte]) script += Hex(row, 2);
    script += byte < 255 ? "\" +" : "\";";
    script += "  // " + Hex(static_cast<unsigned>(byte), 2) + "\n";
  }
  // The browser's own decoder where it has one: pair by pair, the first screen waits milliseconds.
  script +=
      "export const kGlyphAtlas = typeof Uint8Array.fromHex === 'function' ? Uint8Array.fromHex(kGlyphHex) :\n"
      "    Uint8Array.from(kGlyphHex.match(/../g) ?? [], (pair) => parseInt(pair, 16));\n";
  return script;
}

}  // namespace zewp::glyph_atlas
