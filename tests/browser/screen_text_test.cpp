// The screen's text mirror: 25 lines of exactly 80 characters, code page 437 shown as Unicode.
#include "browser/module/screen_text.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "toolkit/cp437.h"

namespace zewp::browser {
namespace {

using toolkit::operator""_cp437;

std::size_t CharactersIn(const std::string& utf8) {
  std::size_t count = 0;
  for (unsigned char byte : utf8) count += (byte & 0xC0) != 0x80;
  return count;
}

TEST(ScreenText, TwentyFiveLinesOfEightyCharacters) {
  toolkit::TextScreen screen;
  screen.MoveCursor(1, 1);
  screen.Print("╔═ RETURN (◄─┘)"_cp437);
  screen.at(2, 1).character = 0;     // NUL shows as a blank
  screen.at(2, 2).character = 0xFF;  // the code page's own blank
  screen.at(25, 80).character = 0x82;

  const std::string text = ScreenText(screen);
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), 25u);
  for (const std::string& line : lines) EXPECT_EQ(CharactersIn(line), 80u) << line;
  EXPECT_EQ(lines[0], "╔═ RETURN (◄─┘)" + std::string(65, ' '));
  EXPECT_EQ(lines[1], " \u00A0" + std::string(78, ' '));
  EXPECT_EQ(lines[24], std::string(79, ' ') + "é");
  EXPECT_NE(text.back(), '\n');
}

}  // namespace
}  // namespace zewp::browser
