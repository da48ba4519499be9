// The key of a typed character: the rule both the terminal's decoder and the page's keyboard use.
#include "toolkit/typed_character.h"

#include <gtest/gtest.h>

#include "toolkit/cp437.h"

namespace zewp::toolkit {
namespace {

TEST(KeyOfTypedCharacter, EveryGlyphOfTheUpperHalfIsTheKeyOfItsByte) {
  for (int byte = 0x80; byte < 0x100; ++byte) {
    EXPECT_EQ(KeyOfTypedCharacter(kCp437ToUnicode[byte]), Key::Char(static_cast<char>(byte)))
        << "U+" << std::hex << static_cast<unsigned>(kCp437ToUnicode[byte]);
  }
}

TEST(KeyOfTypedCharacter, AsciiIsItselfAndTheRestIsNoKey) {
  const struct {
    char32_t character;
    std::optional<Key> key;
  } cases[] = {
      {U'a', Key::Char('a')},   {U'~', Key::Char('~')},     {27, keys::kEscape},
      {0x7F, Key::Char(0x7F)},  {0, std::nullopt},           // NUL
      {0x263A, std::nullopt},                                // ☺, the glyph of byte 1: a control character, not a key
      {0x2302, std::nullopt},                                // ⌂, the glyph of byte 127
      {0x20AC, std::nullopt},                                // €, not in the code page
      {0x1F600, std::nullopt},                               // beyond the basic plane
      {0x10FFFF, std::nullopt}, {0xFFFFFFFF, std::nullopt},  // no character at all
  };
  for (const auto& c : cases) {
    EXPECT_EQ(KeyOfTypedCharacter(c.character), c.key) << "U+" << std::hex << static_cast<unsigned>(c.character);
  }
}

}  // namespace
}  // namespace zewp::toolkit
