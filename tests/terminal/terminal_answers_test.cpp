#include "terminal/input/terminal_answers.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace zewp::terminal {
namespace {

// Each answer as the key decoder sets it apart, with what it tells; nothing of another form, which
// would be written back to the terminal at the end, is taken.
TEST(ReadAnswer, TakesTheStyleAndTheColourOfTheirExactFormsOnly) {
  const FoundCursor grey{std::nullopt, "rgb:cccc/cccc/cccc"};
  struct Case {
    const char* what;
    std::string answer;
    std::optional<int> palette_entry;
    FoundCursor before;
    FoundCursor after;
  };
  const Case cases[] = {
      {"DECRQSS's report", "\x1bP1$r2 q\x1b\\", {}, {}, {2, std::nullopt}},
      {"a blinking block", "\x1bP1$r1 q\x1b\\", {}, {}, {1, std::nullopt}},
      {"not known to the terminal", "\x1bP0$r\x1b\\", {}, {}, {}},
      {"known, numbered as DEC's manuals do", "\x1bP0$r2 q\x1b\\", {}, {}, {2, std::nullopt}},
      {"no style DECSCUSR names", "\x1bP1$r9 q\x1b\\", {}, {}, {}},
      {"another setting's report", "\x1bP1$r0m\x1b\\", {}, {}, {}},
      {"OSC 12, ended by BEL", "\x1b]12;rgb:cccc/cccc/cccc\x07", {}, {}, grey},
      {"OSC 12, ended by ST", "\x1b]12;rgb:cccc/cccc/cccc\x1b\\", {}, {}, grey},
      {"a colour of another form", "\x1b]12;#cccccc\x07", {}, {}, {}},
      {"a colour with more after it", "\x1b]12;rgb:cc/cc/cc\x1b[2J\x07", {}, {}, {}},
      {"the palette entry asked for", "\x1b]4;0;rgb:0000/0000/0000\x07", 0, {}, {std::nullopt, "rgb:0000/0000/0000"}},
      {"another palette entry", "\x1b]4;15;rgb:ffff/ffff/ffff\x07", 0, {}, {}},
      {"a palette entry not asked for", "\x1b]4;0;rgb:0000/0000/0000\x07", {}, {}, {}},
      {"the palette after OSC 12", "\x1b]4;0;rgb:0000/0000/0000\x07", 0, grey, grey},
      {"the report of the cursor's position", "\x1b[24;1R", {}, {}, {}},
  };
  for (const Case& c : cases) {
    FoundCursor found = c.before;
    ReadAnswer(c.answer, c.palette_entry, found);
    EXPECT_EQ(found, c.after) << c.what;
  }
}

}  // namespace
}  // namespace zewp::terminal
