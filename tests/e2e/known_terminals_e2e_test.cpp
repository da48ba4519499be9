// What the programs tell a terminal the table of known terminals knows, as the bytes show it: on
// rxvt-unicode the typing cursor's colour, set while a program of the set runs and given back
// whenever the terminal is given back, across a hand-over and a suspend, with urxvt's own steady
// block at the end.
#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <string_view>

#include "harness/pty_session.h"
#include "harness/scratch_bin.h"
#include "toolkit/shared_state.h"

namespace zewp::e2e {
namespace {

constexpr std::string_view kSetCursorColor = "\x1b]12;#aaaaaa\x07";
constexpr std::string_view kResetCursorColor = "\x1b]112\x07";
constexpr std::string_view kSteadyBlock = "\x1b[2 q";

int Count(std::string_view text, std::string_view part) {
  int count = 0;
  for (std::size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + part.size())) ++count;
  return count;
}

TEST(KnownTerminalsE2e, RxvtUnicodesCursorColourIsSetWhileTheSetRunsAndGivenBackAtEachGivingBack) {
  ScratchBin bin;
  PtyOptions options{.program = bin.CopyProgram("tutor")};
  bin.CopyProgram("logo");
  bin.CopyProgram("menu");
  options.environment["TERM"] = "rxvt-unicode-256color";
  PtySession session(options);
  ASSERT_TRUE(session.WaitForRow(14, "Are you using a color monitor? "));
  EXPECT_EQ(Count(session.Output(), kSetCursorColor), 1);
  EXPECT_EQ(Count(session.Output(), kResetCursorColor), 0);

  // logo, then menu, take the terminal over as the program before left it: the colour stays set,
  // and is not sent again.
  session.Send("y");
  session.Press(keys::kReturn);
  ASSERT_TRUE(session.WaitForRow(19, "Press the number of your choice.", Timeout(10'000)));
  ASSERT_TRUE(session.WaitUntilQuiet());
  EXPECT_EQ(Count(session.Output(), kSetCursorColor), 1);
  EXPECT_EQ(Count(session.Output(), kResetCursorColor), 0);

  // Suspended, the terminal gets its own cursor back; resumed, the PC's again.
  session.Send("\x1a");
  ASSERT_TRUE(session.WaitUntil([&] { return Count(session.Output(), kResetCursorColor) == 1; }));
  session.Signal(SIGCONT);
  ASSERT_TRUE(session.WaitUntil([&] { return Count(session.Output(), kSetCursorColor) == 2; }));
  ASSERT_TRUE(session.WaitForRow(19, "Press the number of your choice."));

  session.Send("\x03");
  session.WaitForExit();
  const std::string& output = session.Output();
  EXPECT_EQ(Count(output, kResetCursorColor), 2);
  const std::string_view ending = std::string_view(output).substr(output.rfind(kSetCursorColor));
  EXPECT_NE(ending.find(kResetCursorColor), std::string_view::npos);
  EXPECT_NE(ending.find(kSteadyBlock), std::string_view::npos) << "urxvt's own cursor, not \\e[0 q's blinking block";
  EXPECT_EQ(ending.find("\x1b[0 q"), std::string_view::npos);
}

}  // namespace
}  // namespace zewp::e2e
