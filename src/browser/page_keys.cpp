#include "page_keys.h"

#include "toolkit/cp437.h"

namespace zewp::browser {
namespace {

using namespace toolkit::keys;

constexpr NamedKey kKeysByCode[] = {
    {"NumpadAdd", kPlus},
    {"NumpadEnter", kReturn},
};

constexpr NamedKey kKeysByName[] = {
    {"Enter", kReturn},     {"Backspace", kBackspace}, {"Escape", kEscape},      {"ArrowUp", kUp},
    {"ArrowDown", kDown},   {"ArrowLeft", kLeft},      {"ArrowRight", kRight},   {"Home", kHome},
    {"End", kEnd},          {"PageUp", kPageUp},       {"PageDown", kPageDown},  {"Insert", kInsert},
    {"Delete", kDelete},    {"F1", FunctionKey(1)},    {"F2", FunctionKey(2)},   {"F3", FunctionKey(3)},
    {"F4", FunctionKey(4)}, {"F5", FunctionKey(5)},    {"F6", FunctionKey(6)},   {"F7", FunctionKey(7)},
    {"F8", FunctionKey(8)}, {"F9", FunctionKey(9)},    {"F10", FunctionKey(10)},
};

// The one Unicode character a UTF-8 text holds, or none when it holds more, less or a broken one.
std::optional<char32_t> OnlyCharacter(std::string_view text) {
  if (text.empty()) return std::nullopt;
  const auto lead = static_cast<unsigned char>(text[0]);
  std::size_t extra = 0;
  char32_t ch = 0;
  if (lead < 0x80) {
    ch = lead;
  } else if ((lead & 0xE0) == 0xC0) {
    ch = lead & 0x1F;
    extra = 1;
  } else if ((lead & 0xF0) == 0xE0) {
    ch = lead & 0x0F;
    extra = 2;
  } else if ((lead & 0xF8) == 0xF0) {
    ch = lead & 0x07;
    extra = 3;
  } else {
    return std::nullopt;
  }
  if (text.size() != extra + 1) return std::nullopt;
  for (std::size_t k = 1; k <= extra; ++k) {
    const auto next = static_cast<unsigned char>(text[k]);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    ch = (ch << 6) | (next & 0x3F);
  }
  return ch;
}

}  // namespace

std::span<const NamedKey> KeysByCode() { return kKeysByCode; }
std::span<const NamedKey> KeysByName() { return kKeysByName; }

std::optional<toolkit::Key> KeyFromPage(std::string_view name) {
  for (const NamedKey& entry : kKeysByCode) {
    if (entry.name == name) return entry.key;
  }
  for (const NamedKey& entry : kKeysByName) {
    if (entry.name == name) return entry.key;
  }
  const std::optional<char32_t> ch = OnlyCharacter(name);
  // Control characters come by their names (Enter, Backspace), never as characters.
  if (!ch || *ch < 0x20 || *ch == 0x7F) return std::nullopt;
  const int byte = toolkit::UnicodeToCp437(*ch);
  // The glyphs below the upper half stand for control characters, not for keys.
  if (byte < 0 || (*ch >= 0x80 && byte < 0x80)) return std::nullopt;
  return toolkit::Key::Char(static_cast<char>(byte));
}

}  // namespace zewp::browser
