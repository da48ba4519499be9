// Our reader of xwd's window dumps, on small dumps made here: both byte orders, padded lines, a
// colour table to skip, and what is not a dump it can read.
#include "harness/xwd_picture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace zewp::e2e {
namespace {

// Builds small window dumps in memory and checks that ReadXwd gives back their size and pixels, or
// nothing when the bytes cannot be used. Each test starts from a valid two by two dump, changes a
// few fields and has Bytes() serialise the result. The fields are not checked against each other,
// so a test can describe a dump that contradicts itself. Near, the colour comparison with a
// tolerance, is tested on its own at the end.
struct Dump {
  int width = 2;
  int height = 2;
  int bits_per_pixel = 32;
  int bytes_per_line = 8;
  bool most_significant_first = false;
  int colors = 0;                             // entries of the colour table
  std::string name = std::string("zewp", 5);  // the window name, with its NUL
  // Row by row from the top, so it must hold at least width * height values.
  std::vector<std::uint32_t> pixels = {0xAA5500, 0x000000, 0xFFFFFF, 0x00AAAA};

  std::string Bytes() const {
    std::string out;
    // Header fields go out most significant byte first whatever most_significant_first says; that
    // flag governs the pixel bytes alone.
    const auto put = [&](std::uint32_t value) {
      for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xFF);
    };
    // 25 fields of four bytes make 100 bytes; the first field adds the name to that, 105 with the
    // default name.
    const std::uint32_t fields[25] = {static_cast<std::uint32_t>(100 + name.size()),
                                      7,
                                      2,
                                      24,
                                      static_cast<std::uint32_t>(width),
                                      static_cast<std::uint32_t>(height),
                                      0,
                                      most_significant_first ? 1u : 0u,
                                      32,
                                      most_significant_first ? 1u : 0u,
                                      32,
                                      static_cast<std::uint32_t>(bits_per_pixel),
                                      static_cast<std::uint32_t>(bytes_per_line),
                                      4,
                                      0xFF0000,
                                      0x00FF00,
                                      0x0000FF,
                                      8,
                                      static_cast<std::uint32_t>(colors),
                                      static_cast<std::uint32_t>(colors),
                                      static_cast<std::uint32_t>(width),
                                      static_cast<std::uint32_t>(height),
                                      0,
                                      0,
                                      0};
    for (const std::uint32_t field : fields) put(field);
    out += name;
    // Twelve bytes for each colour entry, in a filler that matches none of the pixels, so a reader
    // that fails to skip the table gets wrong colours.
    out += std::string(static_cast<std::size_t>(colors) * 12, '\x7f');
    const int pixel_bytes = bits_per_pixel / 8;
    for (int y = 0; y < height; ++y) {
      std::string line;
      for (int x = 0; x < width; ++x) {
        const std::uint32_t value = pixels[static_cast<std::size_t>(y * width + x)];
        for (int i = 0; i < pixel_bytes; ++i) {
          // 0xAA5500 in three bytes, least significant first, becomes 00 55 AA; in four bytes,
          // most significant first, 00 AA 55 00.
          const int shift = most_significant_first ? 8 * (pixel_bytes - 1 - i) : 8 * i;
          line += static_cast<char>((value >> shift) & 0xFF);
        }
      }
      // Pads a short line, but also cuts a long one: at 4 bytes per line, the second 32-bit pixel
      // is lost.
      line.resize(static_cast<std::size_t>(bytes_per_line), '\x55');
      out += line;
    }
    return out;
  }
};

TEST(ReadXwd, ThePixelsInBothByteOrdersWithPaddedLinesAndAColorTable) {
  Dump least_first;
  Dump most_first;
  most_first.most_significant_first = true;
  Dump padded;
  padded.bits_per_pixel = 24;
  padded.bytes_per_line = 8;  // two pixels of three bytes, padded to eight
  padded.colors = 3;
  for (const Dump& dump : {least_first, most_first, padded}) {
    const std::optional<Picture> picture = ReadXwd(dump.Bytes());
    // Stops the test here, before an empty optional is dereferenced.
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 2);
    EXPECT_EQ(picture->height, 2);
    EXPECT_EQ(picture->at(0, 0), 0xAA5500u);
    // x comes first: the second and third pixels differ, so swapped coordinates would show.
    EXPECT_EQ(picture->at(1, 0), 0x000000u);
    EXPECT_EQ(picture->at(0, 1), 0xFFFFFFu);
    EXPECT_EQ(picture->at(1, 1), 0x00AAAAu);
  }
}

TEST(ReadXwd, RefusesWhatItCannotRead) {
  const std::string whole = Dump().Bytes();
  Dump paletted;
  paletted.bits_per_pixel = 8;
  paletted.bytes_per_line = 4;
  Dump short_lines;
  short_lines.bytes_per_line = 4;
  for (const std::string& bytes :
       {std::string(), whole.substr(0, 99), whole.substr(0, whole.size() - 1), paletted.Bytes(), short_lines.Bytes()}) {
    EXPECT_FALSE(ReadXwd(bytes)) << bytes.size() << " bytes";
  }
}

TEST(Near, WithinTheToleranceInEachChannel) {
  EXPECT_TRUE(Near(0xAF5F00, 0xAA5500, 10));
  EXPECT_FALSE(Near(0xAF5F00, 0xAA5500, 8));  // green is 10 apart
  // Exactly 8 apart in each channel: the tolerance is inclusive.
  EXPECT_TRUE(Near(0x000000, 0x080808, 8));
  EXPECT_FALSE(Near(0x000000, 0x000009, 8));
}

}  // namespace
}  // namespace zewp::e2e
