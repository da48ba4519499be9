// A console font in the PC Screen Font format (version 1 or 2) with its Unicode table: the glyph
// bitmaps and the Unicode characters that each glyph shows.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace zewp::glyph_atlas {

struct PsfFont {
  int width = 0;
  int height = 0;
  int bytes_per_row = 0;
  // Each glyph is height rows of bytes_per_row bytes, the high bit of a row's first byte leftmost.
  std::vector<std::vector<std::uint8_t>> glyphs;
  // The single characters each glyph shows, in the order of the Unicode table (sequences of
  // characters are left out); a font lists a glyph's own character first and the characters it
  // only stands in for after it.
  std::vector<std::vector<char32_t>> characters;
  // The glyph of each character: the first glyph that lists it.
  std::map<char32_t, int> glyph_of;

  // The glyph that shows the character, or nullptr when the font has none.
  const std::vector<std::uint8_t>* Find(char32_t character) const;
};

struct PsfReading {
  std::optional<PsfFont> font;  // set when the bytes make a font with a Unicode table
  std::string fault;            // otherwise what is wrong, in a few words
};

// Reads the bytes of an uncompressed font file. Any bytes are safe to pass.
PsfReading ReadPsf(std::span<const std::uint8_t> bytes);

}  // namespace zewp::glyph_atlas
