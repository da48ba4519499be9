#include "terminal/output/ascii_stand_ins.h"

#include <gtest/gtest.h>

#include <string_view>

#include "toolkit/cp437.h"

namespace zewp::terminal {
namespace {

using toolkit::operator""_cp437;

TEST(AsciiStandIns, EveryByteHasAPrintableStandIn) {
  for (int byte = 0; byte < 256; ++byte) {
    const char stand_in = AsciiStandIn(static_cast<std::uint8_t>(byte));
    EXPECT_TRUE(stand_in >= 0x20 && stand_in <= 0x7E) << byte;
    if (byte >= 0x20 && byte < 0x7F) {
      EXPECT_EQ(stand_in, byte);
    }
  }
}

TEST(AsciiStandIns, FamiliesOfGlyphs) {
  const struct {
    std::string_view glyphs;
    char stand_in;
  } families[] = {
      {"─"_cp437, '-'},         {"═≡"_cp437, '='},
      {"│║"_cp437, '|'},        {"┌┐└┘├┤┬┴┼╔╗╚╝╠╣╦╩╬╒╕╘╛╞╡╤╧╪╓╖╙╜╟╢╥╨╫"_cp437, '+'},
      {"░▒▓█▄▌▐▀■"_cp437, '#'}, {"►→"_cp437, '>'},
      {"◄←"_cp437, '<'},        {"↑▲"_cp437, '^'},
      {"↓▼"_cp437, 'v'},        {"éèêë"_cp437, 'e'},
      {"ÄÅ"_cp437, 'A'},
  };
  for (const auto& family : families) {
    for (char glyph : family.glyphs) {
      EXPECT_EQ(AsciiStandIn(static_cast<std::uint8_t>(glyph)), family.stand_in) << "byte " << (glyph & 0xFF);
    }
  }
}

}  // namespace
}  // namespace zewp::terminal
