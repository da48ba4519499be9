#include "terminal/terminfo.h"

#include <gtest/gtest.h>

namespace zewp::terminal {
namespace {

TEST(Terminfo, PaddingIsStripped) {
  const struct {
    const char* capability;
    const char* stripped;
  } cases[] = {
      {"\x1b[%i%p1%d;%p2%dH$<5>", "\x1b[%i%p1%d;%p2%dH"},
      {"$<2*/>\x1b[H\x1b[2J$<50>", "\x1b[H\x1b[2J"},
      {"\x1b[?1049h", "\x1b[?1049h"},
      {"a$b$<", "a$b$<"},
      {"$<x>", "$<x>"},
  };
  for (const auto& c : cases) EXPECT_EQ(terminfo::StripPadding(c.capability), c.stripped) << c.capability;
}

}  // namespace
}  // namespace zewp::terminal
