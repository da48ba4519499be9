#include "characters.h"

#include "toolkit/cp437.h"

namespace zewp::toolkit::speech {

std::u32string RowCharacters(const TextScreen& screen, int row) {
  std::u32string text;
  text.reserve(kScreenColumns);
  for (const Cell& cell : screen.row_cells(row)) text += kCp437ToUnicode[cell.character];
  return text;
}

bool IsLetterOrDigit(char32_t ch) {
  if ((ch >= U'a' && ch <= U'z') || (ch >= U'A' && ch <= U'Z') || (ch >= U'0' && ch <= U'9')) return true;
  // ª µ º ² ¼ ½, the Latin letters with their marks, the Greek letters, ⁿ.
  if (ch == 0xAA || ch == 0xB5 || ch == 0xBA || ch == 0xB2 || ch == 0xBC || ch == 0xBD || ch == 0x207F) return true;
  if (ch >= 0xC0 && ch <= 0x24F) return ch != 0xD7 && ch != 0xF7;
  return ch >= 0x370 && ch <= 0x3FF;
}

bool IsWordCharacter(char32_t ch) {
  return (ch >= U'a' && ch <= U'z') || (ch >= U'A' && ch <= U'Z') || (ch >= U'0' && ch <= U'9') || ch == U'_';
}

bool IsBlank(char32_t ch) { return ch == U' ' || ch == 0xA0 || (ch >= U'\t' && ch <= U'\r'); }

bool IsDrawing(char32_t ch) { return ch >= 0x2500 && ch <= 0x25A0; }

std::u32string_view Trimmed(std::u32string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

std::string Utf8(std::u32string_view text) {
  std::string utf8;
  utf8.reserve(text.size());
  for (const char32_t ch : text) AppendUtf8(utf8, ch);
  return utf8;
}

std::u32string Unicode(std::string_view utf8) {
  std::u32string text;
  for (std::size_t i = 0; i < utf8.size();) {
    const Utf8Character read = ReadUtf8(utf8.substr(i));
    if (read.length == 0) {
      ++i;
      continue;
    }
    text += read.character;
    i += read.length;
  }
  return text;
}

}  // namespace zewp::toolkit::speech
