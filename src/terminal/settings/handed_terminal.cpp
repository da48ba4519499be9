#include "terminal/settings/handed_terminal.h"

#include <string_view>

#include "terminal/settings/modes_text.h"

namespace zewp::terminal {

namespace {

constexpr char kHexDigits[] = "0123456789abcdef";

int HexValue(char digit) {
  if (digit >= '0' && digit <= '9') return digit - '0';
  if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
  return -1;
}

}  // namespace

std::string TypedAheadText(std::string_view bytes) {
  std::string text;
  for (const char byte : bytes.substr(0, kLongestTypedAhead)) {
    text += kHexDigits[static_cast<unsigned char>(byte) >> 4];
    text += kHexDigits[static_cast<unsigned char>(byte) & 0xF];
  }
  return text;
}

std::optional<std::string> TypedAheadFromText(std::string_view text) {
  if (text.size() % 2 != 0 || text.size() > 2 * kLongestTypedAhead) return std::nullopt;
  std::string bytes;
  for (std::size_t i = 0; i < text.size(); i += 2) {
    const int high = HexValue(text[i]);
    const int low = HexValue(text[i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    bytes += static_cast<char>(high << 4 | low);
  }
  return bytes;
}

std::optional<HandedTerminal> HandOverFound(const HandOverVariables& variables, const std::optional<termios>& now) {
  const char* screen = variables.screen;
  const char* modes = variables.modes;
  if (!screen || !modes || !now) return std::nullopt;
  const std::string_view screen_value = screen;
  if (screen_value != "alternate" && screen_value != "normal") return std::nullopt;
  // As the program before left it: no line editing, no echo, no signals from keys.
  if ((now->c_lflag & (ICANON | ECHO | ISIG)) != 0) return std::nullopt;
  const std::optional<termios> original = ModesFromText(modes, *now);
  if (!original) return std::nullopt;
  const std::optional<HandedCursor> cursor = variables.cursor ? HandedCursorFromText(variables.cursor) : std::nullopt;
  const std::optional<std::string> typed = variables.typed ? TypedAheadFromText(variables.typed) : std::nullopt;
  return HandedTerminal{screen_value == "alternate", *original, cursor.value_or(HandedCursor{}), typed.value_or("")};
}

}  // namespace zewp::terminal
