// Reader mode (ZEWP_TUTORIAL_READER=on) as a learner with a screen reader or a braille display
// meets it: the whole set by the walk of Lesson One writes exactly the speech of the scripted run
// of the same walk, as lines, with the typing echoed on lines of its own, and nothing else: no
// escape sequence, no box, nothing drawn over. It needs no cursor addressing; it says wrong keys,
// the end-lesson question, a refused answer and the end in words; and it gives the terminal back.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <string>
#include <vector>

#include "harness/pty_session.h"
#include "programs/lesson_one_walk.h"
#include "programs/program_table.h"
#include "scripted/scripted_device.h"
#include "toolkit/lesson.h"

namespace zewp::e2e {
namespace {

using programs::Walk;
using scripted::WalkStep;

// What the terminal is to receive, as reader mode writes it: the typing's echo on an open line
// (a backspace rubbing out a character), each line of the words ended, the open line ended
// before words and before a hand-over.
class ExpectedLines {
 public:
  void Echo(const std::string& typed) {
    for (const char ch : typed) bytes_ += ch == '\b' ? std::string("\b \b") : std::string(1, ch);
    open_ = open_ || !typed.empty();
  }
  void Words(const std::string& words) {
    EndLine();
    std::size_t start = 0;
    for (std::size_t end = words.find('\n');; end = words.find('\n', start)) {
      bytes_ += words.substr(start, end == std::string::npos ? end : end - start) + "\r\n";
      if (end == std::string::npos) break;
      start = end + 1;
    }
  }
  void EndLine() {
    if (open_) bytes_ += "\r\n";
    open_ = false;
  }
  const std::string& bytes() const { return bytes_; }

 private:
  std::string bytes_;
  bool open_ = false;
};

// The speech of the walk's scripted run, as reader mode is to write it: the bytes that the
// arrival of each part and each of its steps brings, all in one list in the walk's order.
std::vector<std::string> ExpectedOfTheWalk(bool pauses_hold) {
  std::vector<std::string> expected;
  ExpectedLines lines;
  toolkit::SharedState block;
  for (const Walk& part : programs::LessonOneWalks()) {
    scripted::ScriptedDevice device;
    device.set_programs(programs::AllPrograms());
    device.set_pauses_hold(pauses_hold);
    device.TypeAhead(part.steps);
    toolkit::Lesson lesson(device, block, programs::ProgramNamed(part.program));
    scripted::RunScript(lesson, [](toolkit::Lesson& l) { toolkit::PlayProgram(l.program(), l); });
    // Every wait's echo comes before its words.
    std::size_t echo = 0;
    std::size_t words = 0;
    const auto& echoes = device.typing_echoes();
    const auto& said = device.announcements();
    for (std::size_t keys = 0; keys <= part.steps.size(); ++keys) {
      const std::size_t before = lines.bytes().size();
      for (; echo < echoes.size() && echoes[echo].keys_read == keys; ++echo) lines.Echo(echoes[echo].words);
      for (; words < said.size() && said[words].keys_read == keys; ++words) lines.Words(said[words].words);
      if (keys == part.steps.size()) lines.EndLine();  // the hand-over, or the end
      expected.push_back(lines.bytes().substr(before));
    }
    if (device.hand_over() && !device.hand_over()->program.empty()) block = device.hand_over()->state;
  }
  return expected;
}

Environment ReaderEnvironment(bool pauses_hold = false) {
  Environment environment = DefaultEnvironment();
  environment["ZEWP_TUTORIAL_READER"] = "on";
  if (pauses_hold) environment["ZEWP_TUTORIAL_PAUSES"] = "hold";
  return environment;
}

// Until the output is as long as `expected`, and is that.
::testing::AssertionResult Wrote(PtySession& s, const std::string& expected) {
  s.WaitUntil([&] { return s.Output().size() >= expected.size(); });
  s.WaitUntilQuiet(Timeout(100));
  if (s.Output() == expected) return ::testing::AssertionSuccess();
  const std::size_t same =
      std::mismatch(expected.begin(), expected.end(), s.Output().begin(), s.Output().end()).first - expected.begin();
  return ::testing::AssertionFailure() << "from byte " << same << " wrote\n"
                                       << ::testing::PrintToString(s.Output().substr(same)) << "\nnot\n"
                                       << ::testing::PrintToString(expected.substr(same));
}

class ReaderModeWalkE2e : public ::testing::TestWithParam<bool> {};

TEST_P(ReaderModeWalkE2e, WritesTheSpeechOfTheWholeSetAsLinesAndNothingElse) {
  const bool pauses_hold = GetParam();
  const std::vector<std::string> expected = ExpectedOfTheWalk(pauses_hold);
  PtySession s({.program = BuiltProgram("tutor"), .environment = ReaderEnvironment(pauses_hold)});
  std::size_t at = 0;
  std::string so_far;
  for (const Walk& part : programs::LessonOneWalks()) {
    SCOPED_TRACE(part.program);
    so_far += expected[at++];
    ASSERT_TRUE(Wrote(s, so_far)) << "at the arrival";
    for (const WalkStep& step : part.steps) {
      SCOPED_TRACE(step.shows);
      s.Press(step.key);
      so_far += expected[at++];
      // A hand-over's line end and the next program's arrival come together.
      if (&step != &part.steps.back()) ASSERT_TRUE(Wrote(s, so_far)) << "after the key";
    }
  }
  EXPECT_EQ(s.WaitForExit(), ExitStatus::Exited(0));
  EXPECT_TRUE(Wrote(s, so_far));
  // Nothing but the words: no escape sequence, no drawing.
  EXPECT_EQ(s.Output().find('\x1b'), std::string::npos);
  EXPECT_EQ(s.Output().find("═"), std::string::npos);
  EXPECT_FALSE(s.AlternateScreen());
  EXPECT_TRUE(s.CursorVisible());
  EXPECT_EQ(s.Modes().c_lflag, s.InitialModes().c_lflag);
}

INSTANTIATE_TEST_SUITE_P(Pauses, ReaderModeWalkE2e, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Held" : "Timed"; });

// TERM=dumb cannot place the cursor: the screen cannot be drawn there, but lines can.
TEST(ReaderModeE2e, NeedsNoCursorAddressing) {
  Environment environment = ReaderEnvironment();
  environment["TERM"] = "dumb";
  PtySession reader({.program = BuiltProgram("tutor"), .environment = environment});
  EXPECT_TRUE(reader.WaitUntil(
      [&] { return reader.Output().find("Are you using a color monitor?\r\n") != std::string::npos; }));
  reader.Send("\x03");
  reader.WaitForExit();

  environment.erase("ZEWP_TUTORIAL_READER");
  PtySession drawn({.program = BuiltProgram("tutor"), .environment = environment});
  EXPECT_EQ(drawn.WaitForExit(), ExitStatus::Exited(2));
  EXPECT_EQ(drawn.Output(), "tutor: terminal type 'dumb' cannot place the cursor\r\n");
}

// LSN1X in reader mode at its first screen, and what each key then writes.
class Lsn1xReader {
 public:
  Lsn1xReader() : session_(Options()) {
    EXPECT_TRUE(session_.WaitUntil([&] { return session_.Output().ends_with("Press any key to continue.\r\n"); }));
  }
  std::string Answer(std::string_view keys) {
    const std::size_t from = session_.Output().size();
    session_.Send(keys);
    session_.WaitUntil([&] { return session_.Output().size() > from; });
    session_.WaitUntilQuiet(Timeout(150));
    return session_.Output().substr(from);
  }
  PtySession& session() { return session_; }

 private:
  static PtyOptions Options() {
    Environment environment = ReaderEnvironment();
    environment[toolkit::kStateVariable] = toolkit::EncodeState(programs::BlockArrivingAt(programs::WalkPart("LSN1X")));
    return {.program = BuiltProgram("LSN1X"), .environment = environment};
  }
  PtySession session_;
};

// Escape at the recap's pause asks; a wrong answer is refused with the keys again; Yes ends LSN1X.
TEST(ReaderModeE2e, SaysTheEndLessonQuestionARefusedAnswerAndTheEndInWords) {
  Lsn1xReader lsn1x;
  EXPECT_EQ(lsn1x.Answer("x"),
            "When you started the Tutorial, you\r\n1. Turned on your system. 2. Typed the time and date. 3. At the C "
            "greater than, typed cd backslash zewp. 4. At the C greater than, typed zestart\r\n");
  EXPECT_EQ(lsn1x.Answer("\x1b"), "Do you want to end this lesson? Return or Execute for Yes, Escape for No\r\n");
  EXPECT_EQ(lsn1x.Answer("q"), "Key refused.\r\nReturn or Execute for Yes, Escape for No\r\n");
  EXPECT_EQ(lsn1x.Answer("\r"), "The tutorial has ended.\r\n");
  EXPECT_EQ(lsn1x.session().WaitForExit(), ExitStatus::Exited(0));
  EXPECT_EQ(lsn1x.session().Output().find('\x1b'), std::string::npos);
}

// At the DOS prompt the typing is echoed on its line, a wrong key (Escape too, an ordinary key
// there) is a line of its own, and Ctrl-C ends the typing's line before the shell's prompt.
TEST(ReaderModeE2e, EchoesTheTypingAndSaysEachWrongKeyOnALineOfItsOwn) {
  Lsn1xReader lsn1x;
  lsn1x.Answer("x");
  for (int i = 0; i < 5; ++i) lsn1x.Answer(" ");
  EXPECT_TRUE(lsn1x.Answer("x").ends_with("\r\n1. Type cd backslash zewp\r\n"));
  EXPECT_EQ(lsn1x.Answer("c"), "c");
  EXPECT_EQ(lsn1x.Answer("q"), "\r\nWrong key.\r\n");
  EXPECT_EQ(lsn1x.Answer("d"), "d");
  EXPECT_EQ(lsn1x.Answer("\x1b"), "\r\nWrong key.\r\n");
  EXPECT_EQ(lsn1x.Answer("\\"), "\\");
  lsn1x.session().Send("\x03");
  EXPECT_EQ(lsn1x.session().WaitForExit(), ExitStatus::Signalled(SIGINT));
  EXPECT_TRUE(lsn1x.session().Output().ends_with("\\\r\n")) << lsn1x.session().Output();
  EXPECT_EQ(lsn1x.session().Output().find('\x1b'), std::string::npos);
}

}  // namespace
}  // namespace zewp::e2e
