#include "terminal/output/too_small_note.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zewp::terminal {
namespace {

using Lines = std::vector<std::string>;

TEST(TooSmallNote, WrapsToTheWindowWithoutItsLastColumn) {
  struct Case {
    int columns;
    int rows;
    Lines lines;
  } cases[] = {
      {79,
       25,
       {"The tutorial needs a terminal of 80x25; this one is 79x25. Make it larger, or", "press Ctrl-C to leave."}},
      {40,
       20,
       {"The tutorial needs a terminal of 80x25;", "this one is 40x20. Make it larger, or", "press Ctrl-C to leave."}},
      // A word longer than a row is cut.
      {8,
       30,
       {"The", "tutoria", "l needs", "a", "termina", "l of", "80x25;", "this", "one is", "8x30.", "Make it", "larger,",
        "or", "press", "Ctrl-C", "to", "leave."}},
      {6, 6, {"The", "tutor", "ial", "needs", "a", "termi"}},  // as many rows as there are
      {1, 2, {"T", "h"}},
      {0, 0, {"T"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TooSmallNote(80, 25, c.columns, c.rows), c.lines) << c.columns << "x" << c.rows;
  }
}

}  // namespace
}  // namespace zewp::terminal
