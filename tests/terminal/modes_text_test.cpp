#include "terminal/settings/modes_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "support/terminal_modes.h"

namespace zewp::terminal {
namespace {

using testing::CookedModes;

bool SameModes(const termios& a, const termios& b) {
  return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag && a.c_lflag == b.c_lflag &&
         std::equal(std::begin(a.c_cc), std::end(a.c_cc), std::begin(b.c_cc)) && a.c_line == b.c_line;
}

TEST(ModesText, ReadsBackWhatItWrote) {
  const termios cooked = CookedModes();
  const std::string text = ModesText(cooked);
  // The form of `stty -g`: the flags, then the 32 control characters.
  ASSERT_EQ(NCCS, 32);
  EXPECT_EQ(text, "4500:5:4bf:8a3b:3:0:7f:0:0:0:1:0:0:0:1a:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0");
  termios raw{};
  raw.c_line = 7;  // not carried: kept from the base
  const std::optional<termios> back = ModesFromText(text, raw);
  ASSERT_TRUE(back);
  termios expected = cooked;
  expected.c_line = 7;
  EXPECT_TRUE(SameModes(*back, expected));
}

TEST(ModesText, AnythingButTheExactFormIsRefused) {
  const std::string good = ModesText(CookedModes());
  const std::string cases[] = {
      "",
      "4500",
      good + ":0",                                  // a field too many
      good.substr(0, good.rfind(':')),              // a field too few
      good + ":",                                   // an empty last field
      ":" + good.substr(good.find(':')),            // an empty first field
      "g" + good.substr(good.find(':')),            // not hexadecimal
      "123456789" + good.substr(good.find(':')),    // more than 32 bits
      good.substr(0, good.rfind(':') + 1) + "100",  // a control character above 0xff
      good.substr(0, good.rfind(':') + 1) + "-1",
      good + " ",
  };
  for (const std::string& text : cases) EXPECT_FALSE(ModesFromText(text, termios{})) << text;
}

}  // namespace
}  // namespace zewp::terminal
