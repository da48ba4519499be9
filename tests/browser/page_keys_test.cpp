// The keys of the page as the scripts see them: the same keys the terminal's decoder gives.
#include "browser/page_keys.h"

#include <gtest/gtest.h>

namespace zewp::browser {
namespace {

namespace keys = toolkit::keys;
using toolkit::Key;

TEST(PageKeys, CharactersAndScanCodesAsTheTerminalGivesThem) {
  struct Case {
    int code;
    std::optional<Key> key;
  };
  const Case cases[] = {
      {'a', Key::Char('a')},
      {'+', keys::kPlus},
      {' ', keys::kSpace},
      {13, keys::kReturn},
      {'\n', keys::kReturn},
      {8, keys::kBackspace},
      {0x7F, keys::kBackspace},
      {9, keys::kTab},
      {27, keys::kEscape},
      {kScanKey + 77, keys::kRight},
      {kScanKey + 75, keys::kLeft},
      {kScanKey + 15, keys::kShiftTab},
      {kScanKey + 59, keys::FunctionKey(1)},
      {kScanKey + 68, keys::FunctionKey(10)},
      {0x00E9, Key::Char(static_cast<char>(0x82))},  // é is code page 437's 82
      {0x2591, Key::Char(static_cast<char>(0xB0))},  // ░
      // Not keys: NUL, a glyph of the control characters, characters the code page lacks, and
      // scan codes out of range.
      {0, std::nullopt},
      {0x263A, std::nullopt},
      {0x20AC, std::nullopt},
      {0x1F600, std::nullopt},
      {kScanKey, std::nullopt},
      {kScanKey + 256, std::nullopt},
      {-5, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(KeyFromPage(c.code), c.key) << std::hex << c.code;
}

}  // namespace
}  // namespace zewp::browser
