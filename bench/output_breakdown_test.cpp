// The breakdown that shows where a screen's bytes go: every byte counted once, in its kind, and
// the absolute cursor moves sorted by where they take the cursor.
#include "output_breakdown.h"

#include <gtest/gtest.h>

#include <string>

namespace zewp::bench {
namespace {

TEST(OutputBreakdown, SortsEveryByteByWhatItDoes) {
  const std::string bytes =
      "\x1b[?25l\x1b[3;7H\x1b[0;93;40mab═\r\n\a\x1b[2 q\x1b"
      "7";
  const OutputBreakdown counts = BreakDown(bytes);
  EXPECT_EQ(counts.modes, 6);
  EXPECT_EQ(counts.moves, 6 + 2);
  EXPECT_EQ(counts.sgr, 10);
  EXPECT_EQ(counts.glyphs, 2 + 3);
  EXPECT_EQ(counts.bells, 1);
  EXPECT_EQ(counts.other, 5 + 2);
  EXPECT_EQ(counts.total(), static_cast<long>(bytes.size())) << "every byte once";
}

TEST(OutputBreakdown, SortsTheAbsoluteMovesByWhereTheyGo) {
  struct Case {
    const char* bytes;  // the last move is the one sorted
    MoveCount OutputBreakdown::*kind;
  } cases[] = {
      {"\x1b[5;9H", &OutputBreakdown::elsewhere},  // from a place not known
      {"\x1b[1;78Habc\x1b[2;1H", &OutputBreakdown::to_next_row_after_last_column},
      {"\x1b[1;78Hab\x1b[2;1H", &OutputBreakdown::elsewhere},                 // the last column not written
      {"\x1b[4;10H═x\x1b[4;15H", &OutputBreakdown::over_one_to_three_cells},  // over columns 12 to 14
      {"\x1b[4;10Hx\x1b[4;15H", &OutputBreakdown::over_four_or_more_cells},
      {"\x1b[4;10Hx\x1b[4;11H", &OutputBreakdown::elsewhere},  // already there
      {"\x1b[4;10Hx\x1b[3;20H", &OutputBreakdown::elsewhere},
  };
  constexpr MoveCount OutputBreakdown::*kKinds[] = {
      &OutputBreakdown::to_next_row_after_last_column, &OutputBreakdown::over_one_to_three_cells,
      &OutputBreakdown::over_four_or_more_cells, &OutputBreakdown::elsewhere};
  for (const Case& c : cases) {
    const std::string bytes = c.bytes;
    SCOPED_TRACE(::testing::PrintToString(bytes));
    const OutputBreakdown counts = BreakDown(bytes);
    const bool two_moves = bytes.find('\x1b', 1) != std::string::npos;
    for (MoveCount OutputBreakdown::*kind : kKinds) {
      // The first move starts from a place not known; the second is the one the case is about.
      const long expected = (kind == &OutputBreakdown::elsewhere ? 1 : 0) + (two_moves && kind == c.kind ? 1 : 0);
      EXPECT_EQ((counts.*kind).moves, expected);
    }
    if (two_moves && c.kind != &OutputBreakdown::elsewhere) {
      EXPECT_EQ((counts.*c.kind).bytes, static_cast<long>(bytes.size() - bytes.rfind('\x1b')));
    }
  }
}

}  // namespace
}  // namespace zewp::bench
