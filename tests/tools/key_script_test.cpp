/*
 * Pins how ReadKeyScript turns a text into key presses, each with the wait that comes before it. A
 * readable text fills keys; otherwise keys stays empty and fault says why.
 */
#include "key_script.h"

#include <gtest/gtest.h>

#include "support/test_keys.h"

namespace zewp::render_svg {
namespace {

namespace keys = toolkit::keys;
using testing::operator""_key;

// Waits in a row add up, so 1.5 and 2 give the next key 3.5. A doubled opening brace stands for
// one brace, and a closing brace outside a name is an ordinary key.
TEST(KeyScript, ReadsCharactersNamedKeysAndWaits) {
  struct Case {
    const char* text;
    std::vector<ScriptedKeyPress> keys;
  } cases[] = {
      {"", {}},
      {"cd\\zewp", {{0, 'c'_key}, {0, 'd'_key}, {0, '\\'_key}, {0, 'z'_key}, {0, 'e'_key}, {0, 'w'_key}, {0, 'p'_key}}},
      {"{Return}{esc}{SPACE}", {{0, '\r'_key}, {0, '\x1b'_key}, {0, ' '_key}}},
      {"{Right}{left}{F1}{f10}",
       {{0, keys::kRight}, {0, keys::kLeft}, {0, keys::FunctionKey(1)}, {0, keys::FunctionKey(10)}}},
      {"x{wait 25}y", {{0, 'x'_key}, {25, 'y'_key}}},
      {"{wait 1.5}{wait 2}{Enter}", {{3.5, '\r'_key}}},
      {"{{}", {{0, '{'_key}, {0, '}'_key}}},
  };
  for (const auto& c : cases) {
    const KeyScriptReading reading = ReadKeyScript(c.text);
    ASSERT_TRUE(reading.keys.has_value()) << c.text << ": " << reading.fault;
    EXPECT_EQ(*reading.keys, c.keys) << c.text;
  }
}

TEST(KeyScript, ReportsWhatItCannotRead) {
  // The last text fails because a wait belongs to the key after it, and none follows.
  for (const char* text :
       {"{Return", "a{Rightt}", "{wait}x", "{wait -1}x", "{wait 2s}x", "{wait nan}x", "ab{wait 3}"}) {
    const KeyScriptReading reading = ReadKeyScript(text);
    EXPECT_FALSE(reading.keys.has_value()) << text;
    EXPECT_FALSE(reading.fault.empty()) << text;
  }
}

}  // namespace
}  // namespace zewp::render_svg
