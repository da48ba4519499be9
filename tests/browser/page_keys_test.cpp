// The keys of the page as the scripts see them: the browser's names for them, and typed
// characters, give the same keys the terminal's decoder gives.
#include "browser/module/page_keys.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace zewp::browser {
namespace {

namespace keys = toolkit::keys;
using toolkit::Key;

TEST(PageKeys, NamesAndCharactersAsTheTerminalGivesThem) {
  struct Case {
    std::string_view name;
    std::optional<Key> key;
  };
  const Case cases[] = {
      // KeyboardEvent.code of the keypad, and KeyboardEvent.key.
      {"NumpadAdd", keys::kPlus},
      {"NumpadEnter", keys::kReturn},
      {"Enter", keys::kReturn},
      {"Backspace", keys::kBackspace},
      {"Escape", keys::kEscape},
      {"ArrowRight", keys::kRight},
      {"ArrowLeft", keys::kLeft},
      {"ArrowUp", keys::kUp},
      {"ArrowDown", keys::kDown},
      {"Home", keys::kHome},
      {"End", keys::kEnd},
      {"PageUp", keys::kPageUp},
      {"PageDown", keys::kPageDown},
      {"Insert", keys::kInsert},
      {"Delete", keys::kDelete},
      {"F1", keys::FunctionKey(1)},
      {"F10", keys::FunctionKey(10)},
      // Typed characters.
      {"a", Key::Char('a')},
      {"+", keys::kPlus},
      {" ", keys::kSpace},
      {"\\", Key::Char('\\')},
      {"~", Key::Char('~')},
      {"\u00e9", Key::Char(static_cast<char>(0x82))},  // é is code page 437's 82
      {"\u2591", Key::Char(static_cast<char>(0xB0))},  // ░
      {"\u00a0", Key::Char(static_cast<char>(0xFF))},  // the no-break space
      // The browser's: the focus keys and its window's.
      {"Tab", std::nullopt},
      {"F11", std::nullopt},
      {"F12", std::nullopt},
      // Not keys: modifiers, names in another case, control characters, a glyph of the control
      // characters, characters the code page lacks, two characters, broken UTF-8.
      {"Shift", std::nullopt},
      {"enter", std::nullopt},
      {"", std::nullopt},
      {"\n", std::nullopt},
      {"\x7f", std::nullopt},
      {std::string_view("\0", 1), std::nullopt},
      {"\u263a", std::nullopt},
      {"\u20ac", std::nullopt},
      {"\U0001F600", std::nullopt},
      {"ab", std::nullopt},
      {"e\u0301", std::nullopt},
      {"\xc3", std::nullopt},
      {"\xc3(", std::nullopt},
      {"\xff", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(KeyFromPage(c.name), c.key) << '"' << c.name << '"';
}

// Each name once across both tables, each one found again by KeyFromPage, and each key without a
// character (an extended key) named there: a named key is never also a typed character.
TEST(PageKeys, TablesNameEachKeyOnce) {
  std::set<std::string_view> names;
  for (const std::span<const NamedKey> table : {KeysByCode(), KeysByName()}) {
    for (const NamedKey& entry : table) {
      EXPECT_TRUE(names.insert(entry.name).second) << entry.name;
      EXPECT_EQ(KeyFromPage(entry.name), entry.key) << entry.name;
      EXPECT_GT(entry.name.size(), 1u) << entry.name;
    }
  }
}

}  // namespace
}  // namespace zewp::browser
