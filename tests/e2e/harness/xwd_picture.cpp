/*
 * Turns the bytes of an xwd dump into 0xRRGGBB pixels and compares such colours. ReadXwd checks
 * the header and the sizes it gives before it touches a pixel, then builds each pixel value in the
 * file's byte order and lets Channel cut it into red, green and blue. Bytes that fail a check give
 * nullopt, not a partial picture.
 */
#include "xwd_picture.h"

#include <bit>
#include <cstdlib>

namespace zewp::e2e {
namespace {

// The header's fields, each a 32-bit big-endian number, by their places.
enum Field {
  kHeaderSize = 0,
  kPixmapFormat = 2,
  kWidth = 4,
  kHeight = 5,
  kByteOrder = 7,
  kBitsPerPixel = 11,
  kBytesPerLine = 12,
  kRedMask = 14,
  kGreenMask = 15,
  kBlueMask = 16,
  kColorCount = 19,
  kFieldCount = 25,
};
constexpr std::uint32_t kZPixmap = 2;
constexpr std::size_t kColorEntryBytes = 12;

std::uint32_t BigEndian(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  // The cast keeps a byte of 0x80 or more from being sign-extended over the bytes already
  // gathered.
  for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

// One channel of a pixel value, scaled to 8 bits.
std::uint32_t Channel(std::uint32_t value, std::uint32_t mask) {
  // An empty mask has 32 trailing zeros, and a shift by 32 is undefined.
  if (mask == 0) return 0;
  const std::uint32_t raw = (value & mask) >> std::countr_zero(mask);
  const int bits = std::popcount(mask);
  // A narrow channel is stretched to the full range: of 5 bits, 31 gives 255 and 16 gives 16 * 255
  // / 31 = 131.
  return bits >= 8 ? raw >> (bits - 8) : raw * 255 / ((1u << bits) - 1);
}

}  // namespace

std::optional<Picture> ReadXwd(std::string_view bytes) {
  if (bytes.size() < kFieldCount * 4) return std::nullopt;
  const auto field = [&](Field f) { return BigEndian(bytes, static_cast<std::size_t>(f) * 4); };
  const std::uint64_t width = field(kWidth);
  const std::uint64_t height = field(kHeight);
  const std::uint32_t bits_per_pixel = field(kBitsPerPixel);
  const std::uint64_t bytes_per_line = field(kBytesPerLine);
  if (field(kPixmapFormat) != kZPixmap || (bits_per_pixel != 24 && bits_per_pixel != 32)) return std::nullopt;
  if (width == 0 || height == 0 || width > 1 << 15 || height > 1 << 15) return std::nullopt;
  const std::uint64_t pixel_bytes = bits_per_pixel / 8;
  if (bytes_per_line < width * pixel_bytes) return std::nullopt;
  const std::uint64_t start = std::uint64_t{field(kHeaderSize)} + std::uint64_t{field(kColorCount)} * kColorEntryBytes;
  // The first test keeps the subtraction from wrapping; dividing avoids an overflowing product,
  // and the line length is above zero by now.
  if (start > bytes.size() || (bytes.size() - start) / bytes_per_line < height) return std::nullopt;

  const bool most_significant_first = field(kByteOrder) == 1;
  const std::uint32_t masks[3] = {field(kRedMask), field(kGreenMask), field(kBlueMask)};
  Picture picture{static_cast<int>(width), static_cast<int>(height), {}};
  picture.pixels.reserve(width * height);
  for (std::uint64_t y = 0; y < height; ++y) {
    for (std::uint64_t x = 0; x < width; ++x) {
      const std::size_t at = start + y * bytes_per_line + x * pixel_bytes;
      std::uint32_t value = 0;
      for (std::uint64_t i = 0; i < pixel_bytes; ++i) {
        const std::uint32_t byte = static_cast<unsigned char>(bytes[at + i]);
        // The bytes 12 34 56 become 0x123456 with the most significant first, else 0x563412.
        value |= most_significant_first ? byte << (8 * (pixel_bytes - 1 - i)) : byte << (8 * i);
      }
      picture.pixels.push_back(Channel(value, masks[0]) << 16 | Channel(value, masks[1]) << 8 |
                               Channel(value, masks[2]));
    }
  }
  return picture;
}

bool Near(std::uint32_t a, std::uint32_t b, int tolerance) {
  for (int shift : {16, 8, 0}) {
    if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > tolerance) {
      return false;
    }
  }
  return true;
}

}  // namespace zewp::e2e
