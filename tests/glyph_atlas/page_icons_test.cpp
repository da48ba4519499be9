// The page's icons: valid PNG files whose pixels are the atlas's glyphs of the boxed name, each
// pixel enlarged by a whole number and centred.
#include "page_icons.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

namespace zewp::glyph_atlas {
namespace {

using Bytes = std::vector<std::uint8_t>;

std::uint32_t Big32(const Bytes& bytes, std::size_t at) {
  return (static_cast<std::uint32_t>(bytes[at]) << 24) | (bytes[at + 1] << 16) | (bytes[at + 2] << 8) | bytes[at + 3];
}

// The pixels of a grey PNG as PngOf writes it, every chunk's CRC checked; a failure says why.
GreyPicture ReadGreyPng(const Bytes& png) {
  GreyPicture picture;
  const Bytes signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (png.size() < 8 || !std::equal(signature.begin(), signature.end(), png.begin())) {
    ADD_FAILURE() << "no PNG signature";
    return picture;
  }
  Bytes compressed;
  std::vector<std::string> types;
  for (std::size_t at = 8; at + 12 <= png.size();) {
    const std::uint32_t length = Big32(png, at);
    const std::string type(png.begin() + static_cast<std::ptrdiff_t>(at + 4),
                           png.begin() + static_cast<std::ptrdiff_t>(at + 8));
    const std::uint8_t* data = png.data() + at + 8;
    EXPECT_EQ(crc32(0, png.data() + at + 4, length + 4), Big32(png, at + 8 + length)) << type;
    types.push_back(type);
    if (type == "IHDR") {
      picture.width = static_cast<int>(Big32(png, at + 8));
      picture.height = static_cast<int>(Big32(png, at + 12));
      EXPECT_EQ((Bytes(data + 8, data + 13)), (Bytes{8, 0, 0, 0, 0})) << "8-bit grey, not interlaced";
    }
    if (type == "IDAT") compressed.insert(compressed.end(), data, data + length);
    at += 12 + length;
  }
  EXPECT_EQ(types, (std::vector<std::string>{"IHDR", "IDAT", "IEND"}));
  Bytes rows(static_cast<std::size_t>((picture.width + 1) * picture.height));
  uLongf size = rows.size();
  EXPECT_EQ(uncompress(rows.data(), &size, compressed.data(), compressed.size()), Z_OK);
  EXPECT_EQ(size, rows.size());
  for (int y = 0; y < picture.height; ++y) {
    const auto row = rows.begin() + static_cast<std::ptrdiff_t>(y) * (picture.width + 1);
    EXPECT_EQ(*row, 0) << "row " << y << " filtered";
    picture.pixels.insert(picture.pixels.end(), row + 1, row + 1 + picture.width);
  }
  return picture;
}

// An atlas whose glyphs tell their characters apart: each row of a glyph is its byte.
Atlas NumberedAtlas() {
  Atlas atlas;
  for (int byte = 0; byte < 256; ++byte) atlas.glyphs[byte].fill(static_cast<std::uint8_t>(byte));
  return atlas;
}

TEST(PageIcons, EachSizeIsTheBoxedNameEnlargedAndCentred) {
  const Atlas atlas = NumberedAtlas();
  struct Case {
    int size;
    int scale;
    int margin;
  };
  for (const Case c : {Case{48, 1, 0}, Case{192, 4, 0}, Case{512, 10, 16}}) {
    const GreyPicture picture = ReadGreyPng(PngOf(IconPicture(atlas, c.size)));
    ASSERT_EQ(picture.width, c.size);
    ASSERT_EQ(picture.height, c.size);
    ASSERT_EQ(picture.pixels.size(), static_cast<std::size_t>(c.size * c.size));
    const auto at = [&](int x, int y) { return picture.pixels[static_cast<std::size_t>(y * c.size + x)]; };
    // The cell's pixel (x, y) of the 48x48 box, at the middle of its enlargement.
    const auto box = [&](int x, int y) {
      return at(c.margin + x * c.scale + c.scale / 2, c.margin + y * c.scale + c.scale / 2);
    };
    struct Cell {
      int column;
      int row;
      std::uint8_t byte;
      std::uint8_t grey;
    };
    const Cell cells[] = {{0, 0, 0xC9, 0xAA}, {2, 0, 0xCD, 0xAA}, {5, 1, 0xBA, 0xAA},
                          {1, 1, 'Z', 0xFF},  {4, 1, 'P', 0xFF},  {5, 2, 0xBC, 0xAA}};
    for (const Cell& cell : cells) {
      for (int x = 0; x < 8; ++x) {
        const bool lit = cell.byte & (0x80 >> x);
        EXPECT_EQ(box(cell.column * 8 + x, cell.row * 16 + 5), lit ? cell.grey : 0)
            << c.size << ": cell " << cell.column << "," << cell.row << " pixel " << x;
      }
    }
    if (c.margin > 0) {
      EXPECT_EQ(at(c.margin - 1, c.margin - 1), 0) << "the margin is black";
      EXPECT_EQ(at(c.size - c.margin, c.size - 1), 0);
    }
  }
}

}  // namespace
}  // namespace zewp::glyph_atlas
