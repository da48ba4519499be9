#include "terminal/output/escaped_text.h"

#include <gtest/gtest.h>

#include <string>

namespace zewp::terminal {
namespace {

TEST(EscapedText, ControlCharactersAreEscapedAndEverythingElseStays) {
  const struct {
    std::string text;
    std::string shown;
  } cases[] = {
      {"xterm-256color", "xterm-256color"},
      {"", ""},
      // A TERM holding a colour change, and one that sets the window's title.
      {"xterm\x1b[31m", "xterm\\x1b[31m"},
      {"\x1b]0;owned\x07", "\\x1b]0;owned\\x07"},
      {"a\tb\nc\rd", "a\\tb\\nc\\rd"},
      {std::string("nul\0here", 8), "nul\\x00here"},
      {"\x07\x08\x7f", "\\x07\\x08\\x7f"},
      // The backslash is doubled, so that an escape seen is always one of ours.
      {"a\\x1b", "a\\\\x1b"},
      // Well-formed characters beyond ASCII stay, whatever their continuation bytes.
      {"caf\xc3\xa9 \xe2\x82\xac \xe2\x95\x94 \xf0\x9f\x98\x80",
       "caf\xc3\xa9 \xe2\x82\xac \xe2\x95\x94 \xf0\x9f\x98\x80"},
      // C1 controls: CSI written in UTF-8, and CSI as a lone byte.
      {"\xc2\x9bJ", "\\u009bJ"},
      {"\xc2\x80\xc2\x9f\xc2\xa0", "\\u0080\\u009f\xc2\xa0"},
      {"\x9bJ", "\\x9bJ"},
      // Bytes that are not well-formed UTF-8: cut short, overlong, a surrogate, past U+10FFFF.
      {"\xe2\x82", "\\xe2\\x82"},
      {"\xc0\xaf", "\\xc0\\xaf"},
      {"\xed\xa0\x80", "\\xed\\xa0\\x80"},
      {"\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},
      {"\xe9t\xe9", "\\xe9t\\xe9"},
  };
  for (const auto& c : cases) EXPECT_EQ(EscapedText(c.text), c.shown) << c.shown;
}

TEST(ShortenedText, ALongTextEndsInAnEllipsisAtTheLengthGiven) {
  const std::string long_name(100, 'x');
  const std::string accents = std::string(70, 'a') + "\xc3\xa9";
  const struct {
    std::string text;
    std::string shown;
  } cases[] = {
      {"xterm-256color", "xterm-256color"},
      {std::string(64, 'x'), std::string(64, 'x')},
      {std::string(65, 'x'), std::string(63, 'x') + "…"},
      {long_name, std::string(63, 'x') + "…"},
      // Characters are counted, not bytes, and none is cut in two.
      {std::string(63, 'a') + "\xc3\xa9", std::string(63, 'a') + "\xc3\xa9"},
      {std::string(62, 'a') + "\xc3\xa9\xc3\xa9\xc3\xa9", std::string(62, 'a') + "\xc3\xa9…"},
      {accents, std::string(63, 'a') + "…"},
  };
  for (const auto& c : cases) EXPECT_EQ(ShortenedText(c.text, 64), c.shown) << c.text;
}

}  // namespace
}  // namespace zewp::terminal
