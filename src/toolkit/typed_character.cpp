#include "typed_character.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "cp437.h"

namespace zewp::toolkit {
namespace {

// The upper half of the code page sorted by Unicode character: a typed character is looked up by
// a binary search instead of a walk through the whole code page.
struct UpperHalfGlyph {
  char32_t unicode;
  std::uint8_t byte;
};

constexpr std::array<UpperHalfGlyph, 128> kUpperHalfByUnicode = [] {
  std::array<UpperHalfGlyph, 128> glyphs{};
  for (int byte = 0x80; byte < 0x100; ++byte) {
    glyphs[byte - 0x80] = {kCp437ToUnicode[byte], static_cast<std::uint8_t>(byte)};
  }
  std::sort(glyphs.begin(), glyphs.end(), [](const auto& a, const auto& b) { return a.unicode < b.unicode; });
  return glyphs;
}();

// Each glyph of the upper half stands for that byte alone, so the search finds what
// UnicodeToCp437 finds.
static_assert([] {
  for (const UpperHalfGlyph& glyph : kUpperHalfByUnicode) {
    if (UnicodeToCp437(glyph.unicode) != glyph.byte) return false;
  }
  return true;
}());

}  // namespace

std::optional<Key> KeyOfTypedCharacter(char32_t character) {
  if (character == 0) return std::nullopt;
  if (character < 0x80) return Key::Char(static_cast<char>(character));
  const auto found =
      std::lower_bound(kUpperHalfByUnicode.begin(), kUpperHalfByUnicode.end(), character,
                       [](const UpperHalfGlyph& glyph, char32_t wanted) { return glyph.unicode < wanted; });
  if (found == kUpperHalfByUnicode.end() || found->unicode != character) return std::nullopt;
  return Key::Char(static_cast<char>(found->byte));
}

}  // namespace zewp::toolkit
