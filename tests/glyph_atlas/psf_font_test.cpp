// The console font reader on small fonts made here, byte by byte, in both versions of the format.
#include "psf_font.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace zewp::glyph_atlas {
namespace {

using Bytes = std::vector<std::uint8_t>;

void Append16(Bytes& bytes, std::uint16_t value) {
  bytes.push_back(static_cast<std::uint8_t>(value));
  bytes.push_back(static_cast<std::uint8_t>(value >> 8));
}

void Append32(Bytes& bytes, std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<std::uint8_t>(value >> shift));
}

// A version 1 font of 256 glyphs, 2 rows high; glyph g is the rows {g, 255 - g}. Its table:
// glyph 65 shows 'A' and U+0391; glyph 66 shows 'B', then a sequence B + U+0301; glyph 67 shows
// 'A' too (too late: glyph 65 keeps it); the other glyphs show nothing.
Bytes Psf1Font(std::uint8_t mode = 0x02) {
  Bytes bytes = {0x36, 0x04, mode, 2};
  const int count = (mode & 0x01) ? 512 : 256;
  for (int glyph = 0; glyph < count; ++glyph) {
    bytes.push_back(static_cast<std::uint8_t>(glyph));
    bytes.push_back(static_cast<std::uint8_t>(255 - glyph));
  }
  for (int glyph = 0; glyph < count; ++glyph) {
    if (glyph == 65) {
      Append16(bytes, 'A');
      Append16(bytes, 0x0391);
    }
    if (glyph == 66) {
      Append16(bytes, 'B');
      Append16(bytes, 0xFFFE);
      Append16(bytes, 'B');
      Append16(bytes, 0x0301);
    }
    if (glyph == 67) Append16(bytes, 'A');
    Append16(bytes, 0xFFFF);
  }
  return bytes;
}

// A version 2 font of three glyphs 10 pixels wide and 3 high (2 bytes a row): glyph 0 shows "é",
// glyph 1 shows U+2584 and then a sequence "x" + U+0301, glyph 2 nothing.
Bytes Psf2Font(std::uint32_t flags = 0x01) {
  Bytes bytes = {0x72, 0xB5, 0x4A, 0x86};
  Append32(bytes, 0);      // version
  Append32(bytes, 32);     // header size
  Append32(bytes, flags);  // has a Unicode table
  Append32(bytes, 3);      // glyphs
  Append32(bytes, 6);      // bytes a glyph
  Append32(bytes, 3);      // height
  Append32(bytes, 10);     // width
  for (int glyph = 0; glyph < 3; ++glyph) {
    for (int i = 0; i < 6; ++i) bytes.push_back(static_cast<std::uint8_t>(glyph * 16 + i));
  }
  const Bytes table = {0xC3, 0xA9, 0xFF, 0xE2, 0x96, 0x84, 0xFE, 'x', 0xCC, 0x81, 0xFF, 0xFF};
  bytes.insert(bytes.end(), table.begin(), table.end());
  return bytes;
}

TEST(PsfFont, ReadsAVersionOneFontAndItsUnicodeTable) {
  const PsfReading reading = ReadPsf(Psf1Font());
  ASSERT_TRUE(reading.font) << reading.fault;
  const PsfFont& font = *reading.font;
  EXPECT_EQ(font.width, 8);
  EXPECT_EQ(font.height, 2);
  EXPECT_EQ(font.glyphs.size(), 256u);
  ASSERT_NE(font.Find('A'), nullptr);
  EXPECT_EQ(*font.Find('A'), (Bytes{65, 190}));
  EXPECT_EQ(font.Find(0x0391), font.Find('A'));
  EXPECT_EQ(font.characters[65], (std::vector<char32_t>{'A', 0x0391}));
  EXPECT_EQ(font.characters[67], (std::vector<char32_t>{'A'}));
  EXPECT_EQ(*font.Find('B'), (Bytes{66, 189}));
  // The characters of a sequence show no glyph alone, and a character no glyph lists has none.
  EXPECT_EQ(font.Find(0x0301), nullptr);
  EXPECT_EQ(font.Find('C'), nullptr);
}

TEST(PsfFont, ReadsTheFiveHundredTwelveGlyphsOfAVersionOneFont) {
  const PsfReading reading = ReadPsf(Psf1Font(0x03));
  ASSERT_TRUE(reading.font) << reading.fault;
  EXPECT_EQ(reading.font->glyphs.size(), 512u);
  EXPECT_EQ(reading.font->glyphs[300], (Bytes{300 & 255, (255 - 300) & 255}));
  EXPECT_EQ(*reading.font->Find('A'), (Bytes{65, 190}));
}

TEST(PsfFont, ReadsAVersionTwoFontWithWideRowsAndUtf8Table) {
  const PsfReading reading = ReadPsf(Psf2Font());
  ASSERT_TRUE(reading.font) << reading.fault;
  const PsfFont& font = *reading.font;
  EXPECT_EQ(font.width, 10);
  EXPECT_EQ(font.height, 3);
  EXPECT_EQ(font.bytes_per_row, 2);
  ASSERT_EQ(font.glyphs.size(), 3u);
  EXPECT_EQ(*font.Find(0x00E9), (Bytes{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(*font.Find(0x2584), (Bytes{16, 17, 18, 19, 20, 21}));
  EXPECT_EQ(font.Find('x'), nullptr);
  EXPECT_EQ(font.glyph_of.size(), 2u);
}

TEST(PsfFont, RefusesWhatIsNotAWholeFontWithATable) {
  struct Case {
    const char* what;
    Bytes bytes;
    const char* fault;
  };
  const Bytes psf1 = Psf1Font();
  const Bytes psf2 = Psf2Font();
  Bytes psf2_bad_utf8 = psf2;
  psf2_bad_utf8[32 + 18] = 0xC3;  // a lead byte followed by the end of the glyph's entry
  psf2_bad_utf8[32 + 19] = 0xFF;
  Bytes psf2_wrong_glyph_size = psf2;
  psf2_wrong_glyph_size[20] = 4;
  Bytes psf2_huge = psf2;
  psf2_huge[19] = 0x7F;  // glyphs: about two thousand million
  Bytes psf1_no_rows = psf1;
  psf1_no_rows[3] = 0;
  const Case cases[] = {
      {"nothing", {}, "not a PC Screen Font (version 1 or 2)"},
      {"another file", {'P', 'K', 3, 4, 0, 0}, "not a PC Screen Font (version 1 or 2)"},
      {"version 1 header only", {0x36, 0x04, 0x02}, "the header is cut short"},
      {"version 1 without rows", psf1_no_rows, "the glyphs have no rows"},
      {"version 1 glyphs cut", Bytes(psf1.begin(), psf1.begin() + 300), "the glyphs are cut short"},
      {"version 1 table cut", Bytes(psf1.begin(), psf1.end() - 3), "the Unicode table is cut short"},
      {"version 1 without table", Psf1Font(0x00), "the font has no Unicode table"},
      {"version 2 header cut", Bytes(psf2.begin(), psf2.begin() + 20), "the header is cut short"},
      {"version 2 glyph size", psf2_wrong_glyph_size, "the glyph size does not match its width and height"},
      {"version 2 too many glyphs", psf2_huge, "the header gives an impossible size"},
      {"version 2 glyphs cut", Bytes(psf2.begin(), psf2.begin() + 40), "the glyphs are cut short"},
      {"version 2 table cut", Bytes(psf2.begin(), psf2.end() - 1), "the Unicode table is cut short"},
      {"version 2 bad UTF-8", psf2_bad_utf8, "the Unicode table holds malformed UTF-8"},
      {"version 2 without table", Psf2Font(0x00), "the font has no Unicode table"},
  };
  for (const Case& c : cases) {
    const PsfReading reading = ReadPsf(c.bytes);
    EXPECT_FALSE(reading.font) << c.what;
    EXPECT_EQ(reading.fault, c.fault) << c.what;
  }
}

}  // namespace
}  // namespace zewp::glyph_atlas
