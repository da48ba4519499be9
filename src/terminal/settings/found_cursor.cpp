#include "terminal/settings/found_cursor.h"

#include <charconv>

namespace zewp::terminal {

std::string HandedCursorText(const HandedCursor& cursor) {
  const FoundCursor& found = cursor.found;
  return (found.style ? std::to_string(*found.style) : "") + ";" + found.color.value_or("") + ";" +
         (cursor.answers_until ? std::to_string(*cursor.answers_until) : "");
}

std::optional<HandedCursor> HandedCursorFromText(std::string_view text) {
  const std::size_t first = text.find(';');
  const std::size_t second = first == std::string_view::npos ? first : text.find(';', first + 1);
  if (second == std::string_view::npos) return std::nullopt;
  const std::string_view style = text.substr(0, first);
  const std::string_view color = text.substr(first + 1, second - first - 1);
  const std::string_view until = text.substr(second + 1);
  HandedCursor cursor;
  if (!style.empty()) {
    if (style.size() != 1 || style[0] < '0' || style[0] > '9' || !IsCursorStyle(style[0] - '0')) return std::nullopt;
    cursor.found.style = style[0] - '0';
  }
  if (!color.empty()) {
    if (!IsRgbColor(color)) return std::nullopt;
    cursor.found.color = std::string(color);
  }
  if (!until.empty()) {
    toolkit::Milliseconds at = 0;
    const auto [end, fault] = std::from_chars(until.data(), until.data() + until.size(), at);
    if (fault != std::errc() || end != until.data() + until.size() || at < 0) return std::nullopt;
    cursor.answers_until = at;
  }
  return cursor;
}

std::string CursorStyleBytes(int style) { return "\x1b[" + std::to_string(style) + " q"; }

std::string CursorColorBytes(std::string_view color) { return "\x1b]12;" + std::string(color) + "\x07"; }

}  // namespace zewp::terminal
