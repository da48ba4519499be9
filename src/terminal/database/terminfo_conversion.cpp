#include "terminal/database/terminfo_conversion.h"

#include <algorithm>

namespace zewp::terminal::terminfo {
namespace {

std::string Digits(unsigned long value, unsigned base, bool upper) {
  const char* digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
  std::string out;
  do {
    out.insert(out.begin(), digits[value % base]);
    value /= base;
  } while (value != 0);
  return out;
}

}  // namespace

long ReadNumber(std::string_view text, std::size_t& at, long limit) {
  long value = 0;
  while (at < text.size() && text[at] >= '0' && text[at] <= '9')
    value = std::min(limit, value * 10 + (text[at++] - '0'));
  return value;
}

std::optional<Conversion> ReadConversion(std::string_view text, std::size_t& at) {
  Conversion c;
  if (at < text.size() && text[at] == ':') ++at;
  for (; at < text.size(); ++at) {
    const char flag = text[at];
    if (flag == '-')
      c.left = true;
    else if (flag == '+')
      c.plus = true;
    else if (flag == ' ')
      c.space = true;
    else if (flag == '#')
      c.alternate = true;
    else if (flag == '0')
      c.zeros = true;
    else
      break;
  }
  c.width = static_cast<int>(ReadNumber(text, at, kLongestConversion));
  if (at < text.size() && text[at] == '.') {
    ++at;
    c.precision = static_cast<int>(ReadNumber(text, at, kLongestConversion));
  }
  if (at >= text.size()) return std::nullopt;
  const char kind = text[at++];
  if (std::string_view("doxXcs").find(kind) == std::string_view::npos) return std::nullopt;
  c.kind = kind == 's' ? 'd' : kind;
  return c;
}

std::string Convert(const Conversion& c, long value) {
  // A NUL would end the string in the terminal library, which sends 0200 for it; so do we.
  if (c.kind == 'c') {
    const auto byte = static_cast<char>(value & 0xff);
    return std::string(1, byte == 0 ? '\200' : byte);
  }
  std::string sign;
  std::string digits;
  if (c.kind == 'd') {
    const unsigned long magnitude =
        value < 0 ? 0UL - static_cast<unsigned long>(value) : static_cast<unsigned long>(value);
    digits = Digits(magnitude, 10, false);
    sign = value < 0 ? "-" : c.plus ? "+" : c.space ? " " : "";
  } else {
    const auto bits = static_cast<unsigned long>(static_cast<unsigned int>(value));
    digits = Digits(bits, c.kind == 'o' ? 8 : 16, c.kind == 'X');
    if (c.alternate && bits != 0) sign = c.kind == 'o' ? "0" : c.kind == 'x' ? "0x" : "0X";
  }
  if (c.precision >= 0 && static_cast<int>(digits.size()) < c.precision) {
    digits.insert(0, static_cast<std::size_t>(c.precision) - digits.size(), '0');
  }
  std::string out = sign + digits;
  const auto width = static_cast<std::size_t>(c.width);
  if (out.size() < width) {
    if (c.left) {
      out.append(width - out.size(), ' ');
    } else if (c.zeros && c.precision < 0) {
      out.insert(sign.size(), width - out.size(), '0');
    } else {
      out.insert(0, width - out.size(), ' ');
    }
  }
  return out;
}

}  // namespace zewp::terminal::terminfo
