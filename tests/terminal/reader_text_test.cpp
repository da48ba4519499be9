// What reader mode writes: each line of the words ended; the typing on a line of its own, ended
// before the next words or a hand-over; a backspace rubs out what the typing wrote and no more;
// no controls from the words; ASCII stand-ins outside a UTF-8 locale.
#include "terminal/output/reader_text.h"

#include <gtest/gtest.h>

namespace zewp::terminal {
namespace {

TEST(ReaderText, WritesTheWordsAsLinesAndTheTypingOnALineOfItsOwn) {
  ReaderText text(true);
  EXPECT_EQ(text.Words("This lesson simulates loading ZEWP.\n1. Type cd backslash zewp"),
            "This lesson simulates loading ZEWP.\r\n1. Type cd backslash zewp\r\n");
  EXPECT_FALSE(text.line_open());
  EXPECT_EQ(text.LineEnd(), "");
  EXPECT_EQ(text.Typing("c"), "c");
  EXPECT_EQ(text.Typing("d"), "d");
  EXPECT_TRUE(text.line_open());
  EXPECT_EQ(text.Words("Wrong key."), "\r\nWrong key.\r\n");
  EXPECT_EQ(text.Typing("\\"), "\\");
  EXPECT_EQ(text.LineEnd(), "\r\n");
  EXPECT_EQ(text.LineEnd(), "");
}

TEST(ReaderText, ABackspaceRubsOutOnlyWhatTheTypingWroteOnItsLine) {
  ReaderText text(true);
  EXPECT_EQ(text.Typing("yé"), "yé");
  EXPECT_EQ(text.Typing("\b"), "\b \b");
  EXPECT_EQ(text.Typing("\b\b"), "\b \b");  // the line has one character left, not two
  EXPECT_EQ(text.Typing("\bn"), "n");
  EXPECT_EQ(text.Words("Next."), "\r\nNext.\r\n");
  EXPECT_EQ(text.Typing("\b"), "");  // nothing typed on the new line yet
  EXPECT_FALSE(text.line_open());
}

TEST(ReaderText, LeavesOutControlsAndUsesStandInsOutsideUtf8) {
  ReaderText utf8(true);
  EXPECT_EQ(utf8.Words("a\x1b[2Jb\x07 ½ \xc2\x9b"), "a[2Jb ½ \r\n");
  EXPECT_EQ(utf8.Words("\xff broken"), " broken\r\n");
  ReaderText ascii(false);
  EXPECT_EQ(ascii.Words("Caf\u00e9 \u2192 \u263a \u20ac"), "Cafe > o ?\r\n");  // the euro: not in the code page
}

}  // namespace
}  // namespace zewp::terminal
