// The atlas: every code page 437 character gets a glyph, from the font where it has one and from
// our drawn glyphs where it has none, and the page's script carries exactly those bytes.
#include "glyph_atlas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>
#include <string>

#include "font_file.h"
#include "toolkit/cp437.h"

namespace zewp::glyph_atlas {
namespace {

// Adds a glyph of the rows given to the font, showing the characters in that order.
void AddGlyph(PsfFont& font, std::vector<char32_t> characters, std::uint8_t rows) {
  for (char32_t character : characters) font.glyph_of.emplace(character, static_cast<int>(font.glyphs.size()));
  font.characters.push_back(std::move(characters));
  font.glyphs.emplace_back(static_cast<std::size_t>(font.height), rows);
}

PsfFont EmptyFont(int height = kGlyphHeight) {
  PsfFont font;
  font.width = kGlyphWidth;
  font.height = height;
  font.bytes_per_row = 1;
  return font;
}

// A font of every code page 437 character but those left out, each glyph all rows its byte.
PsfFont FontWithout(std::initializer_list<char32_t> left_out) {
  PsfFont font = EmptyFont();
  for (int byte = 1; byte < 256; ++byte) {
    const char32_t character = toolkit::kCp437ToUnicode[byte];
    if (std::find(left_out.begin(), left_out.end(), character) != left_out.end()) continue;
    AddGlyph(font, {character}, static_cast<std::uint8_t>(byte));
  }
  return font;
}

PsfFont DebianVgaFont() {
  const auto bytes = ReadFontFile(ZEWP_VGA_FONT);
  if (!bytes) ADD_FAILURE() << "cannot read " << ZEWP_VGA_FONT << " (tools/ensure-packages installs it)";
  PsfReading reading = ReadPsf(bytes ? *bytes : std::vector<std::uint8_t>{});
  if (!reading.font) ADD_FAILURE() << reading.fault;
  return reading.font ? *reading.font : PsfFont{};
}

TEST(GlyphAtlas, DebianVgaFontWithOurGlyphsCoversAllOfCodePage437) {
  const PsfFont font = DebianVgaFont();
  const AtlasBuilding building = BuildAtlas(font);
  ASSERT_TRUE(building.atlas) << building.fault;
  const Atlas& atlas = *building.atlas;

  // The suits, some arrows, the half blocks and a few more are missing from the font; the double
  // box lines, two triangles and the code page's own blank it shows only by another character's
  // glyph. All of those come from us.
  const std::vector<int> drawn = {0x01, 0x02, 0x03, 0x05, 0x06, 0x08, 0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x0E,
                                  0x0F, 0x10, 0x11, 0x12, 0x16, 0x17, 0x1C, 0x1D, 0x1E, 0x1F, 0x7F, 0xB2,
                                  0xB5, 0xB6, 0xB7, 0xB8, 0xB9, 0xBA, 0xBB, 0xBC, 0xBD, 0xBE, 0xC6, 0xC7,
                                  0xC8, 0xC9, 0xCA, 0xCB, 0xCC, 0xCD, 0xCE, 0xCF, 0xD0, 0xD1, 0xD2, 0xD3,
                                  0xD4, 0xD5, 0xD6, 0xD7, 0xD8, 0xDC, 0xDD, 0xDE, 0xDF, 0xFF};
  EXPECT_EQ(atlas.drawn_by_us, drawn);

  // The rest are the font's own.
  for (int byte : {int{'A'}, 0x04, 0xB0, 0xDA, 0xC4, 0xE1}) {
    const std::vector<std::uint8_t>* glyph = font.Find(toolkit::kCp437ToUnicode[byte]);
    ASSERT_NE(glyph, nullptr) << byte;
    EXPECT_TRUE(std::equal(glyph->begin(), glyph->end(), atlas.glyphs[byte].begin())) << byte;
  }
  const Glyph blank{};
  Glyph full;
  full.fill(0xFF);
  EXPECT_EQ(atlas.glyphs[0x00], blank);
  EXPECT_EQ(atlas.glyphs[' '], blank);
  EXPECT_EQ(atlas.glyphs[0xDB], full);  // the full block, from the font
  // The half blocks are our pictures: lower half lit, left half lit.
  EXPECT_EQ(atlas.glyphs[0xDC], (Glyph{0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
  Glyph left;
  left.fill(0xF0);
  EXPECT_EQ(atlas.glyphs[0xDD], left);
  // The double corner is ours and not the font's single one; the single corner is the font's.
  EXPECT_EQ(atlas.glyphs[0xC9],
            (Glyph{0, 0, 0, 0, 0, 0x3F, 0x30, 0x37, 0x36, 0x36, 0x36, 0x36, 0x36, 0x36, 0x36, 0x36}));
  EXPECT_NE(atlas.glyphs[0xC9], atlas.glyphs[0xDA]);
}

TEST(GlyphAtlas, OurGlyphsAreForCodePage437CharactersEachOnce) {
  std::set<char32_t> seen;
  for (const DrawnGlyph& glyph : DrawnGlyphs()) {
    EXPECT_GE(toolkit::UnicodeToCp437(glyph.character), 1) << std::hex << static_cast<unsigned>(glyph.character);
    EXPECT_TRUE(seen.insert(glyph.character).second) << std::hex << static_cast<unsigned>(glyph.character);
  }
}

TEST(GlyphAtlas, FontGlyphComesBeforeOursAndLackingCharactersAreNamed) {
  // A font with the smiling face takes it from us; one with only a few letters lacks far too much.
  PsfFont smiling = EmptyFont();
  AddGlyph(smiling, {0x263A}, 0x5A);
  const AtlasBuilding partial = BuildAtlas(smiling);
  EXPECT_FALSE(partial.atlas);
  EXPECT_NE(partial.fault.find("no glyph for code page 437 character 00 (U+0020) 04 (U+2666)"), std::string::npos)
      << partial.fault;
  EXPECT_NE(partial.fault.find(" 41 (U+0041)"), std::string::npos);
  EXPECT_EQ(partial.fault.find("(U+263A)"), std::string::npos);  // the font's own
  EXPECT_EQ(partial.fault.find("(U+2584)"), std::string::npos);  // ours

  // Every character the font does not show and our table does: a whole atlas.
  const AtlasBuilding building = BuildAtlas(FontWithout({0x2584}));
  ASSERT_TRUE(building.atlas) << building.fault;
  EXPECT_EQ(building.atlas->drawn_by_us, std::vector<int>{0xDC});
  EXPECT_EQ(building.atlas->glyphs[0x01][0], 0x01);  // the font's face, not ours
  EXPECT_EQ(building.atlas->glyphs[0x00][0], 0x20);  // NUL shows the blank
}

TEST(GlyphAtlas, GlyphOfAnotherCodePageCharacterIsOnlyAStandIn) {
  // The font shows the double corner by the single one, and the micro sign by the Greek mu.
  PsfFont font = FontWithout({0x250C, 0x2554, 0x00B5});
  AddGlyph(font, {0x250C, 0x2554}, 0x11);
  AddGlyph(font, {0x03BC, 0x00B5}, 0x22);
  const AtlasBuilding building = BuildAtlas(font);
  ASSERT_TRUE(building.atlas) << building.fault;
  EXPECT_EQ(building.atlas->drawn_by_us, std::vector<int>{0xC9});
  EXPECT_EQ(building.atlas->glyphs[0xDA][0], 0x11);  // the single corner's own glyph
  EXPECT_EQ(building.atlas->glyphs[0xC9][5], 0x3F);  // ours
  EXPECT_EQ(building.atlas->glyphs[0xE6][0], 0x22);  // mu is not in the code page: the glyph is µ's too
}

TEST(GlyphAtlas, RefusesAFontOfAnotherSize) {
  PsfFont font = EmptyFont(14);
  AddGlyph(font, {'A'}, 0x5A);
  const AtlasBuilding building = BuildAtlas(font);
  EXPECT_FALSE(building.atlas);
  EXPECT_EQ(building.fault, "the font's glyphs are 8x14, not 8x16");
}

TEST(GlyphAtlas, ScriptCarriesTheGlyphsInOrder) {
  Atlas atlas;
  for (int byte = 0; byte < 256; ++byte) {
    for (int row = 0; row < kGlyphHeight; ++row) atlas.glyphs[byte][row] = static_cast<std::uint8_t>(byte ^ (row * 17));
  }
  const std::string script = AtlasScript(atlas, "Test.psf");
  EXPECT_NE(script.find("const kGlyphAtlas = "), std::string::npos);
  EXPECT_NE(script.find("Test.psf"), std::string::npos);
  const std::regex glyph_text("\"([0-9A-F]{32})\"");
  int byte = 0;
  for (auto match = std::sregex_iterator(script.begin(), script.end(), glyph_text); match != std::sregex_iterator();
       ++match, ++byte) {
    ASSERT_LT(byte, 256);
    const std::string hex = (*match)[1];
    for (int row = 0; row < kGlyphHeight; ++row) {
      EXPECT_EQ(std::stoi(hex.substr(row * 2, 2), nullptr, 16), atlas.glyphs[byte][row]) << byte << " row " << row;
    }
  }
  EXPECT_EQ(byte, 256);
}

}  // namespace
}  // namespace zewp::glyph_atlas
