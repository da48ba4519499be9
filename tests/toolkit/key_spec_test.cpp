// Reading key specs and the numbers in them, alone: the rules every key wait of the lessons rests on.
#include "toolkit/key_spec.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace zewp::toolkit {
namespace {

TEST(NumericValue, ReadsBlanksSignAndDigitsUntilTheFirstOtherCharacter) {
  const struct {
    const char* text;
    int value;
  } cases[] =
      {
          {" 2", 2}, {"77", 77}, {"  -3", -3}, {"+4", 4},  {"43\\B", 43}, {"12x3", 12},
          {"", 0},   {"   ", 0}, {"abc", 0},   {"-", 0},   {"- 5", 0},    {"+-5", 0},
          {" 0", 0}, {"007", 7}, {"3 4", 3},   {"\t5", 0},  // only blanks are skipped
      };
  for (const auto& c : cases) EXPECT_EQ(NumericValue(c.text), c.value) << '"' << c.text << '"';
}

TEST(NumericValue, SaturatesInsteadOfOverflowing) {
  EXPECT_EQ(NumericValue("2147483647"), INT_MAX);
  EXPECT_EQ(NumericValue("2147483648"), INT_MAX);
  EXPECT_EQ(NumericValue("99999999999999999999999"), INT_MAX);
  EXPECT_EQ(NumericValue("-2147483648"), INT_MIN);
  EXPECT_EQ(NumericValue("-2147483649"), INT_MIN);
  EXPECT_EQ(NumericValue("-" + std::string(500, '9')), INT_MIN);
}

TEST(BeepMarker, IsFoundAnywhereButAlwaysRemovedFromTheEnd) {
  const struct {
    const char* text;
    bool marker;
    const char* without;
  } cases[] = {
      {"cd\\zewp\\B", true, "cd\\zewp"},
      {"ze c c\\B   ", true, "ze c c"},
      {"ze c c \\B", true, "ze c c "},   // a blank before the marker stays
      {" 1,43\\B,3", true, " 1,43\\B"},  // not last: the last two characters go instead
      {"\\B", true, ""},
      {"\\B  ", true, ""},
      {"ab\\b", false, nullptr},  // a small b is no marker
      {"\\", false, nullptr},
      {"", false, nullptr},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(HasBeepMarker(c.text), c.marker) << '"' << c.text << '"';
    if (c.without) {
      EXPECT_EQ(WithoutBeepMarker(c.text), c.without) << '"' << c.text << '"';
    }
  }
  // Shorter than the marker after the blanks are gone: nothing is left, nothing is read past.
  EXPECT_EQ(WithoutBeepMarker("x  "), "");
  EXPECT_EQ(WithoutBeepMarker("   "), "");
}

TEST(ReadKeySpec, ReadsEverySpecInUseAndTheEdgeCases) {
  const struct {
    const char* key_spec;
    bool beep;
    int length;
    int code;
    bool accepts_return;
    int count;
  } cases[] = {
      // The specs the lessons pass.
      {" 2,77", false, 2, 77, false, 1},
      {" 2,77\\B", true, 2, 77, false, 1},
      {" 1,43\\B", true, 1, 43, true, 1},
      {" 1,43", false, 1, 43, true, 1},
      {" 1,27\\B", true, 1, 27, false, 1},
      {" 1,13\\B", true, 1, 13, false, 1},
      // Blanks after the marker.
      {" 2,77\\B   ", true, 2, 77, false, 1},
      // Counts: given, zero, empty, negative.
      {" 1,43,3", false, 1, 43, true, 3},
      {" 1,43,0", false, 1, 43, true, 1},
      {" 1,43,", false, 1, 43, true, 1},
      {" 1,43,-2", false, 1, 43, true, -2},
      {" 1,43, 2\\B", true, 1, 43, true, 2},
      // Return stands for "+" only where the code text is exactly 43.
      {" 1, 43", false, 1, 43, false, 1},
      {" 1,43 ", false, 1, 43, false, 1},
      {" 1,043", false, 1, 43, false, 1},
      // The marker not at the end: its characters stay in the code or count text.
      {" 1,43\\B,3", true, 1, 43, false, 1},
      {" 1,13\\Bxy", true, 1, 13, false, 1},
      // No comma, which no lesson passes: a length without a code.
      {" 1", false, 1, 0, false, 1},
      {"", false, 0, 0, false, 1},
  };
  for (const auto& c : cases) {
    const KeySpec read = ReadKeySpec(c.key_spec);
    SCOPED_TRACE(std::string("key spec \"") + c.key_spec + '"');
    EXPECT_EQ(read.beep_mode, c.beep);
    EXPECT_EQ(read.length, c.length);
    EXPECT_EQ(read.code, c.code);
    EXPECT_EQ(read.accepts_return, c.accepts_return);
    EXPECT_EQ(read.count, c.count);
  }
}

}  // namespace
}  // namespace zewp::toolkit
