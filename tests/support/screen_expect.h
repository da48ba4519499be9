// Short checks of a TextScreen for the scene tests.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "toolkit/text_screen.h"

namespace zewp::testing {

// The row's text in UTF-8 with trailing blanks removed equals the text (a UTF-8 literal).
::testing::AssertionResult RowIs(const toolkit::TextScreen& screen, int row, std::string_view text);
#define ExpectRow(screen, row, text) EXPECT_TRUE(::zewp::testing::RowIs((screen), (row), (text)))

// The text (UTF-8) stands at row, column.
::testing::AssertionResult TextAt(const toolkit::TextScreen& screen, int row, int column, std::string_view text);
#define ExpectText(screen, row, column, text) EXPECT_TRUE(::zewp::testing::TextAt((screen), (row), (column), (text)))

// Every one of length cells from row, column has that foreground (0-15), background and blink.
::testing::AssertionResult ColorsAre(const toolkit::TextScreen& screen, int row, int column, int length, int foreground,
                                     int background, bool blink = false);
#define ExpectColors(screen, row, column, length, fg, bg, ...) \
  EXPECT_TRUE(::zewp::testing::ColorsAre((screen), (row), (column), (length), (fg), (bg)__VA_OPT__(, ) __VA_ARGS__))

// The whole screen against 25 text lines (UTF-8, trailing blanks optional).
::testing::AssertionResult ScreenIs(const toolkit::TextScreen& screen, const std::vector<std::string>& rows);
#define ExpectScreen(screen, rows) EXPECT_TRUE(::zewp::testing::ScreenIs((screen), (rows)))

// The whole screen's attributes against a map of 25 lines, one letter a cell, with a legend that
// names the attribute of each letter; a blank in the map stands for 7 on 0 (the cleared screen).
struct AttributeLegend {
  char letter;
  int foreground;  // 0-31, 16 and above blinking
  int background;
};
::testing::AssertionResult AttributesAre(const toolkit::TextScreen& screen, const std::vector<std::string>& map,
                                         const std::vector<AttributeLegend>& legend);

// The screen as text, every row, for failure messages.
std::string Dump(const toolkit::TextScreen& screen);

}  // namespace zewp::testing
