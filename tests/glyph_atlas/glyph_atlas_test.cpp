// The atlas: every code page 437 character gets the font's own glyph, or the font makes no atlas;
// the page's is the PC's VGA font, and its script carries exactly those bytes.
#include "glyph_atlas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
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

// The PC's font file as it is: a version 1 font of 256 glyphs in code page 437 order, 16 bytes each
// after the 4-byte header, read here without the font reader.
std::vector<std::uint8_t> VgaFontFileBytes() {
  const auto bytes = ReadFontFile(ZEWP_VGA_FONT);
  if (!bytes) ADD_FAILURE() << "cannot read " << ZEWP_VGA_FONT << " (tools/ensure-packages installs it)";
  return bytes.value_or(std::vector<std::uint8_t>{});
}

Glyph FileBitmap(const std::vector<std::uint8_t>& file, int byte) {
  Glyph glyph{};
  const std::size_t at = 4 + static_cast<std::size_t>(byte) * kGlyphHeight;
  if (at + kGlyphHeight <= file.size())
    std::copy_n(file.begin() + static_cast<std::ptrdiff_t>(at), kGlyphHeight, glyph.begin());
  return glyph;
}

// A glyph as a picture: 16 rows of 8 pixels, '#' lit.
Glyph Picture(const std::array<const char*, kGlyphHeight>& rows) {
  Glyph glyph{};
  for (int row = 0; row < kGlyphHeight; ++row) {
    for (int column = 0; column < kGlyphWidth; ++column) {
      if (rows[row][column] == '#') glyph[row] |= static_cast<std::uint8_t>(0x80 >> column);
    }
  }
  return glyph;
}

TEST(GlyphAtlas, IsThePcFontWithEveryGlyphItsOwn) {
  const std::vector<std::uint8_t> file = VgaFontFileBytes();
  ASSERT_GE(file.size(), 4u + 256 * kGlyphHeight);
  ASSERT_EQ((std::vector<std::uint8_t>(file.begin(), file.begin() + 4)),
            (std::vector<std::uint8_t>{0x36, 0x04, 0x02, 16}))
      << "not a version 1 font of 256 glyphs 16 rows high with a Unicode table";
  const PsfReading reading = ReadPsf(file);
  ASSERT_TRUE(reading.font) << reading.fault;
  const AtlasBuilding building = BuildAtlas(*reading.font);
  ASSERT_TRUE(building.atlas) << building.fault;
  const Atlas& atlas = *building.atlas;

  // The pointed "A", a double corner and the medium shade are the file's bitmaps, in the PC's shapes.
  struct Case {
    int byte;
    Glyph shape;
  };
  const Case cases[] = {
      {'A', Picture({"........", "........", "...#....", "..###...", ".##.##..", "##...##.", "##...##.", "#######.",
                     "##...##.", "##...##.", "##...##.", "##...##.", "........", "........", "........", "........"})},
      {0xC9, Picture({"........", "........", "........", "........", "........", "..######", "..##....", "..##.###",
                      "..##.##.", "..##.##.", "..##.##.", "..##.##.", "..##.##.", "..##.##.", "..##.##.", "..##.##."})},
      {0xB1, Picture({".#.#.#.#", "#.#.#.#.", ".#.#.#.#", "#.#.#.#.", ".#.#.#.#", "#.#.#.#.", ".#.#.#.#", "#.#.#.#.",
                      ".#.#.#.#", "#.#.#.#.", ".#.#.#.#", "#.#.#.#.", ".#.#.#.#", "#.#.#.#.", ".#.#.#.#", "#.#.#.#."})},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(atlas.glyphs[c.byte], FileBitmap(file, c.byte)) << std::hex << c.byte;
    EXPECT_EQ(atlas.glyphs[c.byte], c.shape) << std::hex << c.byte;
  }
  // The font is in code page 437 order, and its Unicode table leads each character to the glyph at
  // its own place: the whole atlas is the file's 256 bitmaps in order.
  for (int byte = 0; byte < 256; ++byte) EXPECT_EQ(atlas.glyphs[byte], FileBitmap(file, byte)) << std::hex << byte;
  EXPECT_NE(atlas.glyphs[0xC9], atlas.glyphs[0xDA]);  // the double corner is not the single one
}

TEST(GlyphAtlas, LackingCharactersAreNamed) {
  // A font with the smiling face and a few letters lacks far too much.
  PsfFont smiling = EmptyFont();
  AddGlyph(smiling, {0x263A}, 0x5A);
  const AtlasBuilding partial = BuildAtlas(smiling);
  EXPECT_FALSE(partial.atlas);
  EXPECT_NE(partial.fault.find("no glyph for code page 437 character 00 (U+0020) 02 (U+263B)"), std::string::npos)
      << partial.fault;
  EXPECT_NE(partial.fault.find(" 41 (U+0041)"), std::string::npos);
  EXPECT_EQ(partial.fault.find("(U+263A)"), std::string::npos);  // the font's own

  // One character missing is named alone.
  const AtlasBuilding one_short = BuildAtlas(FontWithout({0x2584}));
  EXPECT_FALSE(one_short.atlas);
  EXPECT_EQ(one_short.fault, "no glyph for code page 437 character DC (U+2584)");

  // Every character: a whole atlas of the font's glyphs.
  const AtlasBuilding building = BuildAtlas(FontWithout({}));
  ASSERT_TRUE(building.atlas) << building.fault;
  EXPECT_EQ(building.atlas->glyphs[0x01][0], 0x01);
  EXPECT_EQ(building.atlas->glyphs[0xDC][0], 0xDC);
  EXPECT_EQ(building.atlas->glyphs[0x00][0], 0x20);  // NUL shows the blank
}

TEST(GlyphAtlas, GlyphOfAnotherCodePageCharacterIsOnlyAStandIn) {
  // A font that shows the double corner by the single one makes no atlas; one that shows the micro
  // sign by the Greek mu, which is not in the code page, does.
  PsfFont by_single_corner = FontWithout({0x250C, 0x2554});
  AddGlyph(by_single_corner, {0x250C, 0x2554}, 0x11);
  const AtlasBuilding refused = BuildAtlas(by_single_corner);
  EXPECT_FALSE(refused.atlas);
  EXPECT_EQ(refused.fault, "no glyph for code page 437 character C9 (U+2554)");

  PsfFont by_mu = FontWithout({0x00B5});
  AddGlyph(by_mu, {0x03BC, 0x00B5}, 0x22);
  const AtlasBuilding building = BuildAtlas(by_mu);
  ASSERT_TRUE(building.atlas) << building.fault;
  EXPECT_EQ(building.atlas->glyphs[0xE6][0], 0x22);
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
