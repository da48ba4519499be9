// What the keyboard sends at its worst: 64 KiB pasted at a wait, key sequences cut short, a burst
// of two hundred keys.
#include <gtest/gtest.h>

#include <cstddef>
#include <iterator>
#include <random>
#include <string>
#include <string_view>

#include "harness/fault_programs.h"
#include "harness/pty_session.h"
#include "harness/shell_run.h"
#include "harness/walk_player.h"
#include "toolkit/shared_state.h"

namespace zewp::e2e {
namespace {

// Random bytes, without those given: the keys that would end the wait, and Ctrl-C and Ctrl-Z,
// which are commands, not keys. Each left-out byte becomes 'x'.
std::string RandomBytes(std::size_t count, std::string_view left_out) {
  std::mt19937 random(20240611);
  std::uniform_int_distribution<int> byte(0, 255);
  std::string bytes;
  bytes.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    char ch = static_cast<char>(byte(random));
    if (ch == '\x03' || ch == '\x1a' || left_out.find(ch) != std::string_view::npos) ch = 'x';
    bytes += ch;
  }
  return bytes;
}

void SendInPieces(PtySession& s, std::string_view bytes) {
  constexpr std::size_t kPiece = 4096;
  for (std::size_t at = 0; at < bytes.size(); at += kPiece) s.Send(bytes.substr(at, kPiece));
}

constexpr std::size_t kPasteBytes = 64 * 1024;

TEST(FaultsE2e, SixtyFourKibibytesPastedAtAWaitAreReadAndTheLessonGoesOn) {
  {
    SCOPED_TRACE("tutor at the monitor question, with no Return in the paste");
    ShellRun run(Tutor());
    PtySession& s = run.terminal();
    ASSERT_TRUE(Tutor().to_key_wait(s));
    // Keypad Enter (SS3 M) is a Return too.
    SendInPieces(s, RandomBytes(kPasteBytes, "\r\nM"));
    ASSERT_TRUE(s.WaitUntilQuiet(Timeout(300), Timeout(20000)));
    EXPECT_EQ(s.Text(14, 1, 31), "Are you using a color monitor? ");
    // The answer so far rubbed out, then "n".
    s.Send(std::string(60, '\x7f') + "n\r");
    EXPECT_EQ(s.WaitForExit(), ExitStatus::Exited(0));
    const auto handed = run.bin().ReceivedState("logo");
    ASSERT_TRUE(handed) << "logo was not started";
    const auto block = toolkit::DecodeState(*handed);
    ASSERT_TRUE(block.state) << block.fault;
    EXPECT_EQ(block.state->ColorMonitor, 0);
  }
  if (IsBuilt(Lsn1x())) {
    SCOPED_TRACE("LSN1X at the DOS prompt, with none of the command's characters in the paste");
    ShellRun run(Lsn1x());
    PtySession& s = run.terminal();
    ASSERT_TRUE(Lsn1xTitle(s));
    LSN1XToTheDosPrompt(s);
    ASSERT_TRUE(s.WaitForRow(21, "C>"));
    SendInPieces(s, RandomBytes(kPasteBytes, "cd\\zewp"));
    ASSERT_TRUE(s.WaitUntilQuiet(Timeout(300), Timeout(20000)));
    EXPECT_EQ(s.RowText(21), "C>");
    s.Send("cd\\zewp\r");
    ASSERT_TRUE(s.WaitForRow(21, "C>cd\\zewp"));
    s.Send("ze c c\r");
    EXPECT_EQ(s.WaitForExit(), ExitStatus::Exited(0));
    EXPECT_TRUE(run.bin().ReceivedState("logo")) << "logo was not started";
  } else {
    ADD_FAILURE() << "LSN1X is not built";
  }
  if (IsBuilt(Lsn1b())) {
    SCOPED_TRACE("LSN1B at RIGHT ARROW to Create, with no RIGHT ARROW in the paste");
    ShellRun run(Lsn1b());
    PtySession& s = run.terminal();
    ASSERT_TRUE(AtFirstScreen(s, "LSN1B"));
    LSN1BToTheCreateScene(s);
    ASSERT_TRUE(s.WaitForText("to Create."));
    // Every form of RIGHT ARROW ends in "C".
    SendInPieces(s, RandomBytes(kPasteBytes, "C"));
    ASSERT_TRUE(s.WaitUntilQuiet(Timeout(300), Timeout(20000)));
    EXPECT_TRUE(s.WaitForText("to Create.", Timeout(0)));
    s.Press(keys::kRight);
    s.Press(keys::kRight);
    s.Press(keys::kReturn);
    EXPECT_TRUE(s.WaitForText("Enter Document Name: "));
  } else {
    ADD_FAILURE() << "LSN1B is not built";
  }
}

// A terminal's key sequence cut short (or bytes that only begin one) ends at the Escape delay:
// the key typed after it is the learner's own, not the end of the sequence.
TEST(FaultsE2e, AnUnfinishedKeySequenceSwallowsNoKeyTypedAfterIt) {
  if (!IsBuilt(Lsn1x())) {
    ADD_FAILURE() << "LSN1X is not built";
    return;
  }
  ShellRun run(Lsn1x(), {.environment = {{"ZEWP_TUTORIAL_SOUND", "bell"}}});
  PtySession& s = run.terminal();
  ASSERT_TRUE(s.WaitForRow(23, "Press any key to continue."));
  LSN1XToTheDosPrompt(s);
  ASSERT_TRUE(s.WaitForRow(21, "C>"));
  ASSERT_TRUE(s.WaitUntilQuiet());
  const int bells_before = s.BellCount();
  const char* const prefixes[] = {"\x1b[1", "\x1b[1;", "\x1bO5", "\x1b[?", "\x1b[<", "\x1b[1;5", "\x1b[<0;3"};
  const std::string command = "cd\\zewp";
  for (std::size_t i = 0; i < command.size(); ++i) {
    s.Send(prefixes[i % std::size(prefixes)]);
    s.ReadFor(Timeout(200));  // far past the Escape delay
    s.Send(command.substr(i, 1));
  }
  ASSERT_TRUE(s.WaitForRow(21, "C>cd\\zewp")) << "a key after an unfinished sequence was lost";
  // Neither the sequences nor the keys after them were wrong keys.
  EXPECT_EQ(s.BellCount(), bells_before);
}

// ESCDELAY=0 takes a lone Escape at once, but a key's sequence that came all together is still
// one key: the walk's arrow keys through the Document Directory and the Main Menu tour.
TEST(FaultsE2e, WithNoEscapeDelayASequenceThatCameTogetherIsOneKey) {
  if (!IsBuilt(Lsn1b())) {
    ADD_FAILURE() << "LSN1B is not built";
    return;
  }
  ShellRun run(Lsn1b(), {.environment = {{"ESCDELAY", "0"}, {"ZEWP_TUTORIAL_SOUND", "bell"}}});
  PtySession& s = run.terminal();
  ASSERT_TRUE(AtFirstScreen(s, "LSN1B"));
  const int bells_before = s.BellCount();
  LSN1BToTheCreateScene(s);
  s.Press(keys::kRight);
  s.Press(keys::kRight);
  s.Press(keys::kReturn);
  EXPECT_TRUE(s.WaitForText("Enter Document Name: "));
  EXPECT_EQ(s.BellCount(), bells_before) << "a part of a sequence was taken as a wrong key";
}

TEST(FaultsE2e, ABurstOfTwoHundredKeysArrivesWholeAndInOrder) {
  {
    // Each letter rubbed out again: a key lost, doubled or put out of order leaves a letter or
    // rubs out the "y", and the answer is no longer yes.
    SCOPED_TRACE("tutor");
    ShellRun run(Tutor());
    PtySession& s = run.terminal();
    ASSERT_TRUE(Tutor().to_key_wait(s));
    std::string burst = "y";
    for (int i = 0; i < 99; ++i) burst += std::string(1, static_cast<char>('a' + i % 24)) + "\x7f";
    burst += "\r";
    ASSERT_EQ(burst.size(), 200u);
    s.Send(burst);
    EXPECT_EQ(s.WaitForExit(), ExitStatus::Exited(0));
    const auto handed = run.bin().ReceivedState("logo");
    ASSERT_TRUE(handed) << "logo was not started; the screen:\n" << s.ScreenText();
    const auto block = toolkit::DecodeState(*handed);
    ASSERT_TRUE(block.state) << block.fault;
    EXPECT_EQ(block.state->ColorMonitor, 1);
  }
  if (IsBuilt(Lsn1x())) {
    // The two commands with wrong keys between their characters: each wrong key rings once.
    SCOPED_TRACE("LSN1X");
    ShellRun run(Lsn1x(), {.environment = {{"ZEWP_TUTORIAL_SOUND", "bell"}}});
    PtySession& s = run.terminal();
    ASSERT_TRUE(Lsn1xTitle(s));
    LSN1XToTheDosPrompt(s);
    ASSERT_TRUE(s.WaitForRow(21, "C>"));
    const std::string typed = "cd\\zewp\rze c c\r";
    const int wrong = 200 - static_cast<int>(typed.size());
    std::string burst;
    for (std::size_t i = 0; i < typed.size(); ++i) {
      const std::size_t before = wrong / typed.size() + (i < wrong % typed.size() ? 1 : 0);
      burst += std::string(before, 'x') + typed[i];
    }
    ASSERT_EQ(burst.size(), 200u);
    const int bells_before = s.BellCount();
    s.Send(burst);
    EXPECT_EQ(s.WaitForExit(), ExitStatus::Exited(0));
    EXPECT_TRUE(run.bin().ReceivedState("logo")) << "logo was not started; the screen:\n" << s.ScreenText();
    EXPECT_EQ(s.BellCount() - bells_before, wrong);
    // The screen stays for logo; the shell's last line follows the command on row 23.
    EXPECT_EQ(s.RowText(21), "C>cd\\zewp");
    EXPECT_EQ(s.Text(23, 1, 8), "C>ze c c");
  } else {
    ADD_FAILURE() << "LSN1X is not built";
  }
  if (IsBuilt(Lsn1b())) {
    // The typing step shows the printable keys of the first 79 and beeps for the others; the
    // 80th key ends it, the 81st the wait after it, and the rest fall into the next pause.
    SCOPED_TRACE("LSN1B");
    ShellRun run(Lsn1b(), {.environment = {{"ZEWP_TUTORIAL_SOUND", "bell"}}});
    PtySession& s = run.terminal();
    ASSERT_TRUE(AtFirstScreen(s, "LSN1B"));
    LSN1BToTheCreateScene(s);
    s.Press(keys::kRight);
    s.Press(keys::kRight);
    s.Press(keys::kReturn);
    s.Send(
        "kim\r"
        "x"
        "x ");  // the name, the opening note, the first note, the keyboard's pause
    ASSERT_TRUE(s.WaitForText("Type your name and press"));
    ASSERT_TRUE(s.WaitUntilQuiet());

    std::string shown;
    std::string burst;
    int keys = 0;
    int beeps = 0;
    const std::string letters = "The quick brown fox jumps over the lazy dog 0123456789 !\"#$%&'()";
    for (int i = 0; keys < 79; ++i) {
      if (i % 9 == 4) {
        burst += "\t";  // no typewriter key
        ++beeps;
      } else {
        const char ch = letters[i % letters.size()];
        burst += ch;
        shown += ch;
      }
      ++keys;
    }
    burst += "ZW";
    burst += std::string(200 - 81, 'q');
    const int bells_before = s.BellCount();
    s.Send(burst);
    ASSERT_TRUE(s.WaitForText("The name of your document."));
    EXPECT_EQ(s.RowText(5), shown + "■");
    EXPECT_EQ(s.BellCount() - bells_before, beeps);
  } else {
    ADD_FAILURE() << "LSN1B is not built";
  }
}

}  // namespace
}  // namespace zewp::e2e
