#include "terminal/settings/handed_terminal.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "support/terminal_modes.h"
#include "terminal/settings/modes_text.h"

namespace zewp::terminal {
namespace {

// The learner's terminal before the set started, and as the program before left it.
using testing::CookedModes;

termios RawModes() {
  termios modes = CookedModes();
  modes.c_iflag &= ~static_cast<tcflag_t>(ICRNL | IXON);
  modes.c_oflag &= ~static_cast<tcflag_t>(OPOST);
  modes.c_lflag &= ~static_cast<tcflag_t>(ECHO | ICANON | ISIG | IEXTEN);
  return modes;
}

// Raw but for one mode the hand-over turns off.
termios RawBut(tcflag_t local_flag) {
  termios modes = RawModes();
  modes.c_lflag |= local_flag;
  return modes;
}

TEST(HandOverFound, OnlyATerminalLeftAsAHandOverLeavesItTakesTheVariables) {
  termios chosen = CookedModes();
  chosen.c_lflag &= ~static_cast<tcflag_t>(ECHO);  // what someone outside would like it left in
  const std::string original = ModesText(CookedModes());
  const std::string other = ModesText(chosen);
  struct Case {
    const char* what;
    const char* screen;
    const char* modes;
    std::optional<termios> now;
    bool taken;
    bool alternate = false;
    const char* cursor = nullptr;
    HandedCursor found_cursor = {};
    const char* typed = nullptr;
    std::string typed_ahead = {};
  };
  const Case cases[] = {
      {"a hand-over on the alternate screen", "alternate", original.c_str(), RawModes(), true, true},
      {"a hand-over on the normal screen", "normal", original.c_str(), RawModes(), true, false},
      {"set from outside on a cooked terminal", "normal", other.c_str(), CookedModes(), false},
      {"set from outside, alternate", "alternate", other.c_str(), CookedModes(), false},
      {"the screen alone", "alternate", nullptr, RawModes(), false},
      {"the screen alone, cooked", "alternate", nullptr, CookedModes(), false},
      {"the modes alone", nullptr, original.c_str(), RawModes(), false},
      {"neither", nullptr, nullptr, RawModes(), false},
      {"a screen of neither kind", "both", original.c_str(), RawModes(), false},
      {"malformed modes", "alternate", "4500:5:bf", RawModes(), false},
      {"empty modes", "normal", "", RawModes(), false},
      {"echo on", "alternate", original.c_str(), RawBut(ECHO), false},
      {"line editing on", "alternate", original.c_str(), RawBut(ICANON), false},
      {"signals from keys on", "alternate", original.c_str(), RawBut(ISIG), false},
      {"modes that cannot be read", "alternate", original.c_str(), std::nullopt, false},
      // The cursor the first program found, and the keys typed ahead, travel along; of another
      // form they are unknown, and none.
      {"the cursor found",
       "alternate",
       original.c_str(),
       RawModes(),
       true,
       true,
       "2;rgb:ffff/ffff/ffff;",
       {{2, "rgb:ffff/ffff/ffff"}}},
      {"the cursor's style, its answers still to come",
       "normal",
       original.c_str(),
       RawModes(),
       true,
       false,
       "1;;5000",
       {{1, std::nullopt}, 5000}},
      {"a cursor of another form", "normal", original.c_str(), RawModes(), true, false, "2;rgb:0/0/0\x1b[2J;"},
      {"keys typed ahead",
       "normal",
       original.c_str(),
       RawModes(),
       true,
       false,
       nullptr,
       {},
       "1b5b43231b",
       "\x1b[C#\x1b"},
      {"keys of another form", "normal", original.c_str(), RawModes(), true, false, nullptr, {}, "1b5b4"},
      {"keys set from outside", "normal", other.c_str(), CookedModes(), false, false, nullptr, {}, "61"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::optional<HandedTerminal> found = HandOverFound({c.screen, c.modes, c.cursor, c.typed}, c.now);
    ASSERT_EQ(found.has_value(), c.taken);
    if (!found) continue;
    EXPECT_EQ(found->alternate_screen, c.alternate);
    EXPECT_EQ(ModesText(found->original_modes), original);
    EXPECT_EQ(found->cursor, c.found_cursor);
    EXPECT_EQ(found->typed_ahead, c.typed_ahead);
  }
}

}  // namespace
}  // namespace zewp::terminal
