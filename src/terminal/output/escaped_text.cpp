#include "terminal/output/escaped_text.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace zewp::terminal {
namespace {

constexpr char kHexDigits[] = "0123456789abcdef";

void AppendHexEscape(std::string& out, const char* prefix, std::uint8_t value) {
  out += prefix;
  out += kHexDigits[value >> 4];
  out += kHexDigits[value & 15];
}

// The length of the well-formed UTF-8 character of a lead byte at the start of bytes, or 0: no
// overlong forms, no surrogates, nothing past U+10FFFF.
std::size_t Utf8Length(std::string_view bytes) {
  const auto lead = static_cast<std::uint8_t>(bytes[0]);
  std::size_t length = 0;
  std::uint8_t low = 0x80;
  std::uint8_t high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (bytes.size() < length) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    const auto byte = static_cast<std::uint8_t>(bytes[k]);
    if (k == 1 ? byte < low || byte > high : (byte & 0xC0) != 0x80) return 0;
  }
  return length;
}

}  // namespace

std::string EscapedText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  while (!text.empty()) {
    const auto byte = static_cast<std::uint8_t>(text[0]);
    if (byte >= 0x80) {
      const std::size_t length = Utf8Length(text);
      if (length == 0) {
        AppendHexEscape(out, "\\x", byte);
        text.remove_prefix(1);
      } else if (length == 2 && byte == 0xC2 && static_cast<std::uint8_t>(text[1]) <= 0x9F) {
        AppendHexEscape(out, "\\u00", static_cast<std::uint8_t>(text[1]));
        text.remove_prefix(2);
      } else {
        out += text.substr(0, length);
        text.remove_prefix(length);
      }
      continue;
    }
    switch (byte) {
      case '\t':
        out += "\\t";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\\':
        out += "\\\\";
        break;
      default:
        if (byte < 0x20 || byte == 0x7F) {
          AppendHexEscape(out, "\\x", byte);
        } else {
          out += static_cast<char>(byte);
        }
    }
    text.remove_prefix(1);
  }
  return out;
}

std::string ShortenedText(std::string_view text, std::size_t most) {
  std::size_t characters = 0;
  std::size_t cut = text.size();
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = std::max<std::size_t>(Utf8Length(text.substr(at)), 1);
    if (characters + 1 == most) cut = at;
    if (++characters > most) return std::string(text.substr(0, cut)) + "…";
    at += length;
  }
  return std::string(text);
}

}  // namespace zewp::terminal
