#include "terminal/output/reverse_video.h"

#include <gtest/gtest.h>

namespace zewp::terminal {
namespace {

using toolkit::Attribute;

TEST(InReverseVideo, SwapsEveryCellsColoursAndLeavesTheScreenAlone) {
  const struct {
    Attribute cell;
    Attribute reversed;
  } cases[] = {
      {Attribute::From(7, 0), Attribute::From(0, 7)},             // grey on black
      {Attribute::From(14, 1), Attribute::From(1, 6)},            // yellow on blue: brown, no brightness
      {Attribute::From(16 + 15, 4), Attribute::From(16 + 4, 7)},  // blinking stays blinking
      {Attribute::From(0, 0), Attribute::From(7, 7)},             // an unseen black cell turns white
      {Attribute::From(9, 1), Attribute::From(0, 0)},             // an unseen blue cell turns black
  };
  toolkit::TextScreen screen;
  for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
    screen.at(3, 10 + i) = {static_cast<std::uint8_t>('a' + i), cases[i].cell};
  }
  screen.MoveCursor(3, 12);
  const toolkit::TextScreen before = screen;
  const toolkit::TextScreen reversed = InReverseVideo(screen);
  EXPECT_EQ(screen, before);
  for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
    EXPECT_EQ(reversed.at(3, 10 + i).attribute, cases[i].reversed) << "case " << i;
    EXPECT_EQ(reversed.at(3, 10 + i).character, 'a' + i);
  }
  EXPECT_EQ(reversed.at(1, 1).attribute, Attribute::From(0, 7));  // the blanks of a cleared screen
  EXPECT_EQ(reversed.cursor_row(), 3);
  EXPECT_EQ(reversed.cursor_column(), 12);
}

}  // namespace
}  // namespace zewp::terminal
