#include "key_script.h"

#include <gtest/gtest.h>

namespace zewp::render_svg {
namespace {

using toolkit::Key;

TEST(KeyScript, ReadsCharactersNamedKeysAndWaits) {
  struct Case {
    const char* text;
    std::vector<ScriptedKeyPress> keys;
  } cases[] = {
      {"", {}},
      {"cd\\zewp", {{0, "c"}, {0, "d"}, {0, "\\"}, {0, "z"}, {0, "e"}, {0, "w"}, {0, "p"}}},
      {"{Return}{esc}{SPACE}", {{0, "\r"}, {0, "\x1b"}, {0, " "}}},
      {"{Right}{left}{F1}{f10}", {{0, Key("\0M", 2)}, {0, Key("\0K", 2)}, {0, Key("\0;", 2)}, {0, Key("\0D", 2)}}},
      {"x{wait 25}y", {{0, "x"}, {25, "y"}}},
      {"{wait 1.5}{wait 2}{Enter}", {{3.5, "\r"}}},
      {"{{}", {{0, "{"}, {0, "}"}}},
  };
  for (const auto& c : cases) {
    const KeyScriptReading reading = ReadKeyScript(c.text);
    ASSERT_TRUE(reading.keys.has_value()) << c.text << ": " << reading.fault;
    EXPECT_EQ(*reading.keys, c.keys) << c.text;
  }
}

TEST(KeyScript, ReportsWhatItCannotRead) {
  for (const char* text : {"{Return", "a{Rightt}", "{wait}x", "{wait -1}x", "{wait 2s}x", "{wait nan}x", "ab{wait 3}"}) {
    const KeyScriptReading reading = ReadKeyScript(text);
    EXPECT_FALSE(reading.keys.has_value()) << text;
    EXPECT_FALSE(reading.fault.empty()) << text;
  }
}

}  // namespace
}  // namespace zewp::render_svg
