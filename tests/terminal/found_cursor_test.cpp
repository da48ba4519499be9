#include "terminal/settings/found_cursor.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace zewp::terminal {
namespace {

// What travels with a hand-over comes back as it went; nothing of another form, which the
// environment could hold from anyone, is ever written to the terminal.
TEST(HandedCursorText, ComesBackAsItWentAndTakesNothingElse) {
  for (const HandedCursor& cursor :
       {HandedCursor{}, HandedCursor{{0, std::nullopt}}, HandedCursor{{6, std::nullopt}, 123456789},
        HandedCursor{{std::nullopt, "rgb:0/00/000"}}, HandedCursor{{2, "rgb:e5e5/e5e5/e5e5"}, 0}}) {
    EXPECT_EQ(HandedCursorFromText(HandedCursorText(cursor)), cursor) << HandedCursorText(cursor);
  }
  for (const char* text : {"", "2;", "2;;;", "7;;", "-1;;", "12;;", "x;;", "2;#ffffff;", "2;rgb:ffff/ffff;",
                           "2;rgb:fffff/0/0;", "2;rgb:ff/ff/ff/ff;", "2;rgb:/0/0;", "2;rgb:g/0/0;",
                           ";rgb:0/0/0\x07\x1b[2J;", ";RGB:0/0/0;", ";;-5", ";;5x", ";;99999999999999999999"}) {
    EXPECT_EQ(HandedCursorFromText(text), std::nullopt) << text;
  }
}

}  // namespace
}  // namespace zewp::terminal
