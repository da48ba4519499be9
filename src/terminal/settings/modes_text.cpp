#include "terminal/settings/modes_text.h"

#include <cstdint>

namespace zewp::terminal {
namespace {

constexpr int kFlagWords = 4;
constexpr std::size_t kMostDigits = 8;  // a flag word is 32 bits

void AppendHex(std::string& text, std::uint32_t value) {
  constexpr char kDigits[] = "0123456789abcdef";
  char digits[kMostDigits];
  int count = 0;
  do {
    digits[count++] = kDigits[value & 15];
    value >>= 4;
  } while (value != 0);
  while (count > 0) text += digits[--count];
}

std::optional<std::uint32_t> ParseHex(std::string_view field) {
  if (field.empty() || field.size() > kMostDigits) return std::nullopt;
  std::uint32_t value = 0;
  for (const char c : field) {
    int digit;
    if (c >= '0' && c <= '9') {
      digit = c - '0';
    } else if (c >= 'a' && c <= 'f') {
      digit = c - 'a' + 10;
    } else if (c >= 'A' && c <= 'F') {
      digit = c - 'A' + 10;
    } else {
      return std::nullopt;
    }
    value = value << 4 | static_cast<std::uint32_t>(digit);
  }
  return value;
}

}  // namespace

std::string ModesText(const termios& modes) {
  std::string text;
  for (const tcflag_t flags : {modes.c_iflag, modes.c_oflag, modes.c_cflag, modes.c_lflag}) {
    AppendHex(text, flags);
    text += ':';
  }
  for (int i = 0; i < NCCS; ++i) {
    AppendHex(text, modes.c_cc[i]);
    if (i + 1 < NCCS) text += ':';
  }
  return text;
}

std::optional<termios> ModesFromText(std::string_view text, const termios& base) {
  termios modes = base;
  tcflag_t* const flags[kFlagWords] = {&modes.c_iflag, &modes.c_oflag, &modes.c_cflag, &modes.c_lflag};
  for (int field = 0; field < kFlagWords + NCCS; ++field) {
    const std::size_t colon = text.find(':');
    const bool last = field + 1 == kFlagWords + NCCS;
    if (last != (colon == std::string_view::npos)) return std::nullopt;
    const std::optional<std::uint32_t> value = ParseHex(text.substr(0, colon));
    if (!value) return std::nullopt;
    if (field < kFlagWords) {
      *flags[field] = static_cast<tcflag_t>(*value);
    } else {
      if (*value > 0xff) return std::nullopt;
      modes.c_cc[field - kFlagWords] = static_cast<cc_t>(*value);
    }
    text.remove_prefix(last ? text.size() : colon + 1);
  }
  return modes;
}

}  // namespace zewp::terminal
