#include "terminal/input/terminal_answers.h"

#include <cctype>

namespace zewp::terminal {
namespace {

bool IsHexDigits(std::string_view text, std::size_t most) {
  if (text.empty() || text.size() > most) return false;
  for (const char ch : text) {
    if (!std::isxdigit(static_cast<unsigned char>(ch))) return false;
  }
  return true;
}

// The text between an answer's introducer and its ending (ST, or BEL after an OSC).
std::optional<std::string_view> Body(std::string_view answer, std::string_view introducer) {
  if (!answer.starts_with(introducer)) return std::nullopt;
  answer.remove_prefix(introducer.size());
  if (answer.ends_with("\x1b\\")) {
    answer.remove_suffix(2);
  } else if (introducer == "\x1b]" && answer.ends_with('\x07')) {
    answer.remove_suffix(1);
  } else {
    return std::nullopt;
  }
  return answer;
}

}  // namespace

bool IsCursorStyle(int style) { return style >= 0 && style <= 6; }

bool IsRgbColor(std::string_view text) {
  if (!text.starts_with("rgb:")) return false;
  text.remove_prefix(4);
  for (int part = 0; part < 3; ++part) {
    const std::size_t end = part < 2 ? text.find('/') : text.size();
    if (end == std::string_view::npos || !IsHexDigits(text.substr(0, end), 4)) return false;
    text.remove_prefix(part < 2 ? end + 1 : end);
  }
  return true;
}

void ReadAnswer(std::string_view answer, std::optional<int> palette_entry, FoundCursor& found) {
  // DECRQSS: "1$r" and the setting's own form, "2 q"; "0$r" alone where it is not known. Some
  // terminals answer a known setting with "0$r", as DEC's own manuals number the two.
  if (const auto body = Body(answer, "\x1bP")) {
    if (body->size() == 6 && (body->starts_with("1$r") || body->starts_with("0$r")) && body->ends_with(" q")) {
      const char digit = (*body)[3];
      if (digit >= '0' && digit <= '9' && IsCursorStyle(digit - '0')) found.style = digit - '0';
    }
    return;
  }
  if (const auto body = Body(answer, "\x1b]")) {
    if (body->starts_with("12;")) {
      if (const std::string_view color = body->substr(3); IsRgbColor(color)) found.color = std::string(color);
      return;
    }
    if (!palette_entry || found.color) return;
    const std::string prefix = "4;" + std::to_string(*palette_entry) + ";";
    if (body->starts_with(prefix)) {
      if (const std::string_view color = body->substr(prefix.size()); IsRgbColor(color)) {
        found.color = std::string(color);
      }
    }
  }
}

}  // namespace zewp::terminal
