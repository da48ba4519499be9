// The cursor's style as the terminal had it before the set started, asked of the terminal at start
// (the test's terminal answers DECRQSS as xterm does), given back by whichever program ends the set:
// the one that asked, or one handed the terminal after it.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "harness/given_back.h"
#include "harness/pty_session.h"
#include "harness/scratch_bin.h"

namespace zewp::e2e {
namespace {

// The last DECSCUSR in the bytes; empty with none.
std::string LastCursorStyle(std::string_view bytes) {
  for (std::size_t end = bytes.rfind(" q"); end != std::string_view::npos && end > 0;
       end = bytes.rfind(" q", end - 1)) {
    const std::size_t start = bytes.rfind("\x1b[", end);
    if (start == std::string_view::npos) return "";
    const std::string_view number = bytes.substr(start + 2, end - start - 2);
    if (number.size() == 1 && number[0] >= '0' && number[0] <= '9')
      return std::string(bytes.substr(start, end + 2 - start));
  }
  return "";
}

// A shell's blinking bar (5), set before the program starts: not the entry's Se, a steady block.
PtyOptions WithBlinkingBar(const std::string& program) {
  return {.program = "/bin/sh", .arguments = {"-c", "printf '\\033[5 q'; exec \"$0\"", program}};
}

TEST(CursorGivenBackE2e, TheStyleTheTerminalToldOfComesBackAtTheEndOfTheProgramThatAsked) {
  ScratchBin bin;
  PtySession tutor(WithBlinkingBar(bin.CopyProgram("tutor")));
  ASSERT_TRUE(tutor.WaitForRow(14, "Are you using a color monitor? "));
  // The answer is no key: nothing was typed at the question.
  ASSERT_TRUE(tutor.WaitUntilQuiet());
  EXPECT_EQ(tutor.RowText(14), "Are you using a color monitor?");
  tutor.Send("\x03");
  tutor.WaitForExit();
  EXPECT_TRUE(TerminalGivenBack(tutor));
  EXPECT_EQ(LastCursorStyle(tutor.Output()), "\x1b[5 q");
}

TEST(CursorGivenBackE2e, TheStyleTheTerminalToldOfTravelsWithTheHandOversToTheEnd) {
  ScratchBin bin;
  const std::string tutor = bin.CopyProgram("tutor");
  bin.CopyProgram("logo");
  bin.CopyProgram("menu");
  PtySession session(WithBlinkingBar(tutor));
  ASSERT_TRUE(session.WaitForRow(14, "Are you using a color monitor? "));
  session.Send("y");
  session.Press(keys::kReturn);
  ASSERT_TRUE(session.WaitForRow(19, "Press the number of your choice.", Timeout(10'000)));
  session.Send("2");  // leave the tutorial
  session.WaitForExit();
  EXPECT_TRUE(TerminalGivenBack(session));
  EXPECT_EQ(LastCursorStyle(session.Output()), "\x1b[5 q");
}

}  // namespace
}  // namespace zewp::e2e
