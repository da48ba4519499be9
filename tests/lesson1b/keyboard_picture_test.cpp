/*
 * Checks what PaintKeyboardPicture leaves on a scripted screen, once in plain colours and once
 * with the typewriter block lit. Both tests build a fresh fixture whose screen is already cleared,
 * paint the picture, and compare rows 10 to 19 with the expected text and colours. They also check
 * the cells around the picture and the final cursor position, so stray writes count as failures
 * too.
 */
#include "lesson1b/keyboard_picture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scripted/scripted_device.h"
#include "support/screen_expect.h"
#include "support/test_program.h"

namespace zewp::lesson1b {
namespace {

using scripted::ScriptedDevice;

// The picture as the caps of the description lay it out, rows 10 to 19.
const std::vector<std::string> kPicture = {
    "         ┌─┐┌─┐ ┌─┐┌─┐┌─┐┌─┐┌─┐┌─┐┌─┐┌─┐┌─┐┌─┐┌─┐┌─┐┌─┐┌────┐┌────┐┌────┐",
    "         └─┘└─┘ └─┘└─┘└─┘└─┘└─┘└─┘└─┘└─┘└─┘└─┘└─┘└─┘└─┘└────┘└────┘└────┘",
    "         ┌─┐┌─┐ ┌──┐┌─┐┌─┐┌─┐┌─┐┌─┐┌─┐┌─┐┌─┐┌─┐┌─┐┌─┐┌──┐ ┌─┐┌─┐┌─┐┌─┐┌─┐",
    "         └─┘└─┘ └──┘└─┘└─┘└─┘└─┘└─┘└─┘└─┘└─┘└─┘└─┘└─┘└──┘ │ │└─┘└─┘└─┘└─┘",
    "         ┌─┐┌─┐ ┌────┐┌─┐┌─┐┌─┐┌─┐┌─┐┌─┐┌─┐┌─┐┌─┐┌─┐┌─┐┌─┐│ │┌─┐┌─┐┌─┐┌─┐",
    "         └─┘└─┘ └────┘└─┘└─┘└─┘└─┘└─┘└─┘└─┘└─┘└─┘└─┘└─┘└─┘└─┘└─┘└─┘└─┘│ │",
    "         ┌─┐┌─┐ ┌──┐┌─┐┌─┐┌─┐┌─┐┌─┐┌─┐┌─┐┌─┐┌─┐┌─┐┌─┐┌───┐┌─┐┌─┐┌─┐┌─┐│ │",
    "         └─┘└─┘ └──┘└─┘└─┘└─┘└─┘└─┘└─┘└─┘└─┘└─┘└─┘└─┘└───┘└─┘└─┘└─┘└─┘│ │",
    "         ┌─┐┌─┐ ┌────┐┌────────────────────────────┐┌────┐┌────┐┌────┐│ │",
    "         └─┘└─┘ └────┘└────────────────────────────┘└────┘└────┘└────┘└─┘",
};

// The typewriter block: screen rows and columns.
struct BlockRow {
  int row;
  int first_column;
  int last_column;
};
// Both bounds are inclusive, and the two rows of a cap share them, so the entries come in equal
// pairs. In rows 10 and 11 the block starts at 20, which leaves the cap in columns 17 to 19 plain.
const std::vector<BlockRow> kBlock = {
    {10, 20, 55}, {11, 20, 55}, {12, 21, 58}, {13, 21, 58}, {14, 23, 58},
    {15, 23, 58}, {16, 17, 58}, {17, 17, 58}, {18, 23, 58}, {19, 23, 58},
};

// Counts from column 1, the nine leading blanks included, which leaves 80 - 73 = 7 cells at the
// right that must keep the clear colour.
constexpr int kPictureWidth = 73;

// The adapter flag stays 1 in both cases, so ColorMonitor alone selects the monochrome mapping
// here.
toolkit::SharedState ColorDisplay(bool color) {
  toolkit::SharedState state;
  state.PacingFactor = 1;
  state.ColorMonitor = color ? 1 : 0;
  state.ColorAdapter = 1;
  return state;
}

// A lesson whose screen is cleared in 2 on 4, so that every cell the picture leaves alone shows.
struct PictureFixture {
  // The colour has to be set before the clear, because the clear fills the screen with the current
  // colours.
  explicit PictureFixture(bool color = true) : lesson(device, ColorDisplay(color), testing::AnyLessonProgram()) {
    lesson.console().SetTextColor(2, 4);
    lesson.console().ClearScreen();
  }
  // Members are built in the order of declaration, and the lesson's constructor takes the device,
  // so the device must stay first.
  ScriptedDevice device;
  toolkit::Lesson lesson;
};

TEST(KeyboardPicture, PlainPictureMatchesTheCapsCellByCell) {
  PictureFixture fixture;
  PaintKeyboardPicture(fixture.lesson, false);
  const auto& screen = fixture.lesson.screen();

  for (int row = 10; row <= 19; ++row) {
    ExpectText(screen, row, 1, kPicture[row - 10]);
    ExpectColors(screen, row, 1, kPictureWidth, 7, 0);
    // Nothing is written beyond the last cap.
    ExpectColors(screen, row, kPictureWidth + 1, 80 - kPictureWidth, 2, 4);
  }
  // The rows just above and below must be untouched, although the cursor ends on row 20.
  ExpectColors(screen, 9, 1, 80, 2, 4);
  ExpectColors(screen, 20, 1, 80, 2, 4);
  // Every row ends its line.
  EXPECT_EQ(screen.cursor_row(), 20);
  EXPECT_EQ(screen.cursor_column(), 1);
}

TEST(KeyboardPicture, TypewriterBlockIsLightCyanAndNothingElse) {
  struct Case {
    bool color;
    int block_foreground;  // what the console is asked for
    int rest_foreground;
  };
  for (const Case& c : {Case{true, 11, 7}, Case{false, 15, 7}}) {
    SCOPED_TRACE(c.color ? "colour display" : "monochrome mapping");
    PictureFixture fixture(c.color);
    PaintKeyboardPicture(fixture.lesson, true);
    const auto& screen = fixture.lesson.screen();
    for (const BlockRow& block : kBlock) {
      SCOPED_TRACE("row " + std::to_string(block.row));
      ExpectText(screen, block.row, 1, kPicture[block.row - 10]);
      // The three colour checks join without a gap: row 10 has 19 plain cells, 55 - 20 + 1 = 36
      // lit ones and 73 - 55 = 18 plain ones, together 73.
      ExpectColors(screen, block.row, 1, block.first_column - 1, c.rest_foreground, 0);
      ExpectColors(screen, block.row, block.first_column, block.last_column - block.first_column + 1,
                   c.block_foreground, 0);
      ExpectColors(screen, block.row, block.last_column + 1, kPictureWidth - block.last_column, c.rest_foreground, 0);
      ExpectColors(screen, block.row, kPictureWidth + 1, 80 - kPictureWidth, 2, 4);
    }
    EXPECT_EQ(screen.cursor_row(), 20);
    EXPECT_EQ(screen.cursor_column(), 1);
  }
}

}  // namespace
}  // namespace zewp::lesson1b
