/*
 * Parses a PC Screen Font held in memory into glyph bitmaps and a two-way link between glyphs and
 * characters. ReadPsf picks the reader by the opening bytes; ReadPsf1 and ReadPsf2 both check the
 * header, cut out the bitmaps with TakeGlyphs and then walk the Unicode table, recording
 * characters through Assign. The bitmaps must come first, since TakeGlyphs also makes the lists
 * that Assign fills. Any fault ends the reading with a message and no font.
 */
#include "psf_font.h"

#include <string_view>

#include "toolkit/cp437.h"

namespace zewp::glyph_atlas {
namespace {

constexpr std::uint8_t kPsf1Magic[] = {0x36, 0x04};
constexpr std::uint8_t kPsf1Has512 = 0x01;
constexpr std::uint8_t kPsf1HasTable = 0x02;
// The version 1 table is made of 16-bit values, and these two serve as marks, not characters.
constexpr std::uint16_t kPsf1StartSequence = 0xFFFE;
constexpr std::uint16_t kPsf1EndOfGlyph = 0xFFFF;

constexpr std::uint8_t kPsf2Magic[] = {0x72, 0xB5, 0x4A, 0x86};
constexpr std::uint32_t kPsf2HasTable = 0x01;
// The bytes FE and FF never occur in UTF-8, so a single byte is enough to tell a mark from the
// start of a character.
constexpr std::uint8_t kPsf2StartSequence = 0xFE;
constexpr std::uint8_t kPsf2EndOfGlyph = 0xFF;
constexpr std::size_t kPsf2HeaderBytes = 32;
// More than any console font has; keeps a corrupt header from asking for gigabytes.
constexpr std::uint32_t kMostGlyphs = 65536;
// Limits both width and height. A 64x64 glyph takes 8 * 64 = 512 bytes, so the size arithmetic in
// ReadPsf2 stays small.
constexpr std::uint32_t kMostPixels = 64;

// The caller makes sure that four bytes are there. The top byte is widened to unsigned before the
// shift, since a value of 0x80 or more shifted by 24 would not fit an int.
std::uint32_t Little32(std::span<const std::uint8_t> bytes, std::size_t at) {
  return bytes[at] | (bytes[at + 1] << 8) | (bytes[at + 2] << 16) | (static_cast<std::uint32_t>(bytes[at + 3]) << 24);
}

bool StartsWith(std::span<const std::uint8_t> bytes, std::span<const std::uint8_t> magic) {
  if (bytes.size() < magic.size()) return false;
  for (std::size_t i = 0; i < magic.size(); ++i) {
    if (bytes[i] != magic[i]) return false;
  }
  return true;
}

// Cuts the glyph bitmaps out of the bytes; false when they are short.
bool TakeGlyphs(std::span<const std::uint8_t> bytes, std::size_t at, std::size_t count, std::size_t glyph_bytes,
                PsfFont& font) {
  // The position is checked first so that the subtraction cannot wrap, and dividing avoids a
  // product that might overflow. With 4100 bytes, position 4 and 16 bytes a glyph, 4096 / 16 = 256
  // glyphs fit. glyph_bytes must not be 0; both readers refuse a height of 0 before they call.
  if (at > bytes.size() || (bytes.size() - at) / glyph_bytes < count) return false;
  for (std::size_t i = 0; i < count; ++i) {
    const auto first = bytes.begin() + static_cast<std::ptrdiff_t>(at + i * glyph_bytes);
    font.glyphs.emplace_back(first, first + static_cast<std::ptrdiff_t>(glyph_bytes));
  }
  // One empty list for each glyph, which Assign then indexes by glyph number.
  font.characters.resize(count);
  return true;
}

// The first glyph that lists a character keeps it, as the console does.
void Assign(PsfFont& font, char32_t character, int glyph) {
  font.characters[static_cast<std::size_t>(glyph)].push_back(character);
  // emplace leaves an existing entry alone, so a later glyph listing the same character still has
  // it in its own list but does not take over the lookup.
  font.glyph_of.emplace(character, glyph);
}

PsfReading ReadPsf1(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < 4) return {std::nullopt, "the header is cut short"};
  const std::uint8_t mode = bytes[2];
  PsfFont font;
  font.width = 8;
  font.bytes_per_row = 1;
  font.height = bytes[3];
  if (font.height == 0) return {std::nullopt, "the glyphs have no rows"};
  const std::size_t count = (mode & kPsf1Has512) ? 512 : 256;
  if (!TakeGlyphs(bytes, 4, count, font.height, font)) return {std::nullopt, "the glyphs are cut short"};
  if (!(mode & kPsf1HasTable)) return {std::nullopt, "the font has no Unicode table"};

  // The table follows the bitmaps directly: for 256 glyphs of 16 rows it starts at 4 + 4096 =
  // 4100.
  std::size_t at = 4 + count * font.height;
  for (std::size_t glyph = 0; glyph < count; ++glyph) {
    bool in_sequence = false;
    for (;;) {
      // Every glyph needs its end mark, even one with no characters, so running out of bytes
      // before the last mark is a fault.
      if (at + 2 > bytes.size()) return {std::nullopt, "the Unicode table is cut short"};
      const std::uint16_t value = static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
      at += 2;
      if (value == kPsf1EndOfGlyph) break;
      if (value == kPsf1StartSequence) {
        in_sequence = true;
        continue;
      }
      // Once a sequence starts, the remaining values up to the end mark belong to sequences and
      // are passed over; the flag is reset for the next glyph.
      if (!in_sequence) Assign(font, value, static_cast<int>(glyph));
    }
  }
  return {std::move(font), ""};
}

// One UTF-8 character at the position, moving past it; nullopt for a malformed one.
std::optional<char32_t> NextUtf8(std::span<const std::uint8_t> bytes, std::size_t& at, std::size_t end) {
  const toolkit::Utf8Character read =
      toolkit::ReadUtf8(std::string_view(reinterpret_cast<const char*>(bytes.data()) + at, end - at));
  if (read.length == 0) return std::nullopt;
  at += read.length;
  return read.character;
}

PsfReading ReadPsf2(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < kPsf2HeaderBytes) return {std::nullopt, "the header is cut short"};
  // The header states its own length, and the glyphs are looked for there and not at a fixed 32;
  // TakeGlyphs checks the position against the size of the file.
  const std::uint32_t header_bytes = Little32(bytes, 8);
  const std::uint32_t flags = Little32(bytes, 12);
  const std::uint32_t count = Little32(bytes, 16);
  const std::uint32_t glyph_bytes = Little32(bytes, 20);
  const std::uint32_t height = Little32(bytes, 24);
  const std::uint32_t width = Little32(bytes, 28);
  if (width == 0 || height == 0 || width > kMostPixels || height > kMostPixels || count == 0 || count > kMostGlyphs) {
    return {std::nullopt, "the header gives an impossible size"};
  }
  PsfFont font;
  font.width = static_cast<int>(width);
  font.height = static_cast<int>(height);
  // Rows are padded to whole bytes: a width of 9 takes (9 + 7) / 8 = 2.
  font.bytes_per_row = static_cast<int>((width + 7) / 8);
  if (glyph_bytes != static_cast<std::uint32_t>(font.bytes_per_row * font.height)) {
    return {std::nullopt, "the glyph size does not match its width and height"};
  }
  if (!TakeGlyphs(bytes, header_bytes, count, glyph_bytes, font)) return {std::nullopt, "the glyphs are cut short"};
  if (!(flags & kPsf2HasTable)) return {std::nullopt, "the font has no Unicode table"};

  std::size_t at = header_bytes + static_cast<std::size_t>(count) * glyph_bytes;
  for (std::uint32_t glyph = 0; glyph < count; ++glyph) {
    bool in_sequence = false;
    for (;;) {
      if (at >= bytes.size()) return {std::nullopt, "the Unicode table is cut short"};
      // The marks are looked for before decoding, because NextUtf8 would refuse them as malformed.
      const std::uint8_t byte = bytes[at];
      if (byte == kPsf2EndOfGlyph) {
        ++at;
        break;
      }
      if (byte == kPsf2StartSequence) {
        ++at;
        in_sequence = true;
        continue;
      }
      const std::optional<char32_t> character = NextUtf8(bytes, at, bytes.size());
      if (!character) return {std::nullopt, "the Unicode table holds malformed UTF-8"};
      if (!in_sequence) Assign(font, *character, static_cast<int>(glyph));
    }
  }
  return {std::move(font), ""};
}

}  // namespace

// Unlike OwnGlyph in the atlas code, this also returns a glyph that only stands in for the
// character. The pointer leads into glyphs and holds only while that vector is unchanged.
const std::vector<std::uint8_t>* PsfFont::Find(char32_t character) const {
  const auto found = glyph_of.find(character);
  return found == glyph_of.end() ? nullptr : &glyphs[static_cast<std::size_t>(found->second)];
}

PsfReading ReadPsf(std::span<const std::uint8_t> bytes) {
  // StartsWith is false for input shorter than the magic, so empty input falls through to the
  // fault below.
  if (StartsWith(bytes, kPsf1Magic)) return ReadPsf1(bytes);
  if (StartsWith(bytes, kPsf2Magic)) return ReadPsf2(bytes);
  return {std::nullopt, "not a PC Screen Font (version 1 or 2)"};
}

}  // namespace zewp::glyph_atlas
