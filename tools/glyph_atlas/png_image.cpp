/*
 * Encodes a grey picture as a complete PNG file in memory. PngOf prepares the header and the pixel
 * rows, has zlib compress the rows, and passes each part to AppendChunk, which frames it with a
 * length and a checksum behind the file signature.
 */
#include "png_image.h"

#include <zlib.h>

#include <array>
#include <string_view>

namespace zewp::glyph_atlas {
namespace {

// PNG stores its numbers high byte first: a width of 48 becomes 00 00 00 30.
void AppendBig32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// A chunk: its length, type and data, and the CRC of the type and data.
void AppendChunk(std::vector<std::uint8_t>& out, std::string_view type, const std::vector<std::uint8_t>& data) {
  AppendBig32(out, static_cast<std::uint32_t>(data.size()));
  // Taken after the length is written, because the CRC covers the type and data but not the
  // length.
  const std::size_t typed_from = out.size();
  out.insert(out.end(), type.begin(), type.end());
  out.insert(out.end(), data.begin(), data.end());
  const uLong crc = crc32(0L, out.data() + typed_from, static_cast<uInt>(out.size() - typed_from));
  AppendBig32(out, static_cast<std::uint32_t>(crc));
}

}  // namespace

std::vector<std::uint8_t> PngOf(const GreyPicture& picture) {
  constexpr std::array<std::uint8_t, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  constexpr std::uint8_t kBitDepth = 8;
  constexpr std::uint8_t kGrey = 0;  // the colour type
  constexpr std::uint8_t kNoFilter = 0;

  std::vector<std::uint8_t> header;
  AppendBig32(header, static_cast<std::uint32_t>(picture.width));
  AppendBig32(header, static_cast<std::uint32_t>(picture.height));
  header.insert(header.end(), {kBitDepth, kGrey, 0, 0, 0});  // deflate, the one filter method, no interlace

  std::vector<std::uint8_t> rows;
  rows.reserve(static_cast<std::size_t>((picture.width + 1) * picture.height));
  for (int y = 0; y < picture.height; ++y) {
    // PNG wants a filter byte ahead of every row, so a 48x48 picture gives 49 * 48 = 2352 bytes to
    // compress.
    rows.push_back(kNoFilter);
    // The pixels must hold at least width * height values, since no check is made here.
    const auto first = picture.pixels.begin() + static_cast<std::ptrdiff_t>(y) * picture.width;
    rows.insert(rows.end(), first, first + picture.width);
  }
  // compressBound gives the largest size the result can have, so the buffer is big enough;
  // compress2 then replaces compressed_size with the true size, to which the buffer is cut.
  uLongf compressed_size = compressBound(static_cast<uLong>(rows.size()));
  std::vector<std::uint8_t> compressed(compressed_size);
  compress2(compressed.data(), &compressed_size, rows.data(), static_cast<uLong>(rows.size()), Z_BEST_COMPRESSION);
  compressed.resize(compressed_size);

  std::vector<std::uint8_t> png(kSignature.begin(), kSignature.end());
  AppendChunk(png, "IHDR", header);
  AppendChunk(png, "IDAT", compressed);
  AppendChunk(png, "IEND", {});
  return png;
}

}  // namespace zewp::glyph_atlas
