#include "output_breakdown.h"

#include <algorithm>
#include <string>

namespace zewp::bench {

OutputBreakdown& OutputBreakdown::operator+=(const OutputBreakdown& more) {
  glyphs += more.glyphs;
  moves += more.moves;
  sgr += more.sgr;
  modes += more.modes;
  bells += more.bells;
  other += more.other;
  return *this;
}

OutputBreakdown BreakDown(std::string_view bytes) {
  constexpr char kEscape = '\x1b';
  const std::string_view kMoveFinals = "HfABCDGd";
  OutputBreakdown counts;
  std::size_t at = 0;
  while (at < bytes.size()) {
    const char byte = bytes[at];
    if (byte == kEscape && at + 1 < bytes.size() && bytes[at + 1] == '[') {
      std::size_t end = at + 2;
      while (end < bytes.size() && !(bytes[end] >= 0x40 && bytes[end] <= 0x7e)) ++end;
      const long length = static_cast<long>(std::min(end + 1, bytes.size()) - at);
      const char final = end < bytes.size() ? bytes[end] : '\0';
      if (final == 'm') {
        counts.sgr += length;
      } else if (kMoveFinals.find(final) != std::string_view::npos) {
        counts.moves += length;
      } else if (final == 'h' || final == 'l') {
        counts.modes += length;
      } else {
        counts.other += length;
      }
      at += static_cast<std::size_t>(length);
    } else if (byte == kEscape) {
      // Two-byte escapes (ESC 7, ESC =, ...) and the rare longer ones count as the rest.
      const std::size_t length = at + 1 < bytes.size() ? 2 : 1;
      counts.other += static_cast<long>(length);
      at += length;
    } else if (byte == '\r' || byte == '\n' || byte == '\b') {
      ++counts.moves;
      ++at;
    } else if (byte == '\a') {
      ++counts.bells;
      ++at;
    } else if (static_cast<unsigned char>(byte) < 0x20 || byte == 0x7f) {
      ++counts.other;
      ++at;
    } else {
      ++counts.glyphs;
      ++at;
    }
  }
  return counts;
}

}  // namespace zewp::bench
