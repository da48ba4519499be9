#include "page_keys.h"

#include "toolkit/cp437.h"
#include "toolkit/typed_character.h"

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
  // One character, and not a control character: those come by their names (Enter, Backspace).
  const toolkit::Utf8Character read = toolkit::ReadUtf8(name);
  const char32_t ch = read.character;
  if (read.length == 0 || read.length != name.size() || ch < 0x20 || ch == 0x7F) return std::nullopt;
  return toolkit::KeyOfTypedCharacter(ch);
}

}  // namespace zewp::browser
