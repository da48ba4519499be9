#include "terminal/input/terminal_input.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <time.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace zewp::terminal {
namespace {

namespace keys = toolkit::keys;
using toolkit::Key;
using toolkit::Milliseconds;

// Two distinct types, so that EXPECT_THROW can tell which callback ended ReadKey.
struct Gone {};
struct Interrupted {};

// The terminal and the wake pipe as two pipes, and a listener that notes what it was told.
class TerminalInputTest : public ::testing::Test, public TerminalInput::Listener {
 protected:
  static constexpr Milliseconds kEscapeDelay = 30;

  ~TerminalInputTest() override {
    for (int fd : {terminal_[0], terminal_[1], wake_[0], wake_[1]}) {
      if (fd >= 0) close(fd);
    }
  }

  void Type(std::string_view bytes) {
    ASSERT_EQ(write(terminal_[1], bytes.data(), bytes.size()), ssize_t(bytes.size()));
  }
  // With the write end closed, the reader gets what is still in the pipe and then the end of file.
  // The -1 keeps the destructor from closing the descriptor twice.
  void HangUp() {
    close(terminal_[1]);
    terminal_[1] = -1;
  }

  void CheckSignals() override {
    char byte;
    while (read(wake_[0], &byte, 1) == 1) {
      ++signals_;
      Type("w");  // what the learner sees after the signal is answered
    }
  }
  void CtrlC() override { throw Interrupted{}; }
  void CtrlZ() override { ++suspends_; }
  void TerminalGone() override { throw Gone{}; }
  bool DroppingKeys() override { return dropping_; }
  bool DeadlineHeld() override { return held_; }
  void Answered(std::string_view answer) override { answers_.emplace_back(answer); }

  // A decoder that awaits answers for the time given.
  static KeyDecoder AwaitingFor(Milliseconds patience) {
    KeyDecoder decoder(KeyDecoder::Options{kEscapeDelay});
    decoder.AwaitAnswers(MonotonicNow() + patience);
    return decoder;
  }

  static std::array<int, 2> Pipe(int flags) {
    std::array<int, 2> ends{-1, -1};
    if (pipe2(ends.data(), flags) != 0) throw std::runtime_error("no pipe");
    return ends;
  }

  std::array<int, 2> terminal_ = Pipe(O_CLOEXEC);
  std::array<int, 2> wake_ = Pipe(O_CLOEXEC | O_NONBLOCK);
  TerminalInput input_{terminal_[0], wake_[0], KeyDecoder(KeyDecoder::Options{kEscapeDelay}), *this};
  int signals_ = 0;
  int suspends_ = 0;
  bool dropping_ = false;
  std::atomic<bool> held_ = false;
  std::vector<std::string> answers_;
};

Milliseconds ThreadCpuMilliseconds() {
  timespec used{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
  return static_cast<Milliseconds>(used.tv_sec) * 1000 + used.tv_nsec / 1000000;
}

TEST_F(TerminalInputTest, KeysAsTheyComeAndTheLoneEscapeAfterItsDelay) {
  Type("a\x1b[C");
  EXPECT_EQ(input_.ReadKey(std::nullopt), Key::Char('a'));
  EXPECT_EQ(input_.ReadKey(std::nullopt), keys::kRight);
  Type("\x1b");
  const Milliseconds start = MonotonicNow();
  EXPECT_EQ(input_.ReadKey(std::nullopt), keys::kEscape);
  EXPECT_GE(MonotonicNow() - start, kEscapeDelay);
}

TEST_F(TerminalInputTest, ADeadlineEndsTheWaitOnTimeWithoutSpinning) {
  const Milliseconds start = MonotonicNow();
  const Milliseconds cpu_before = ThreadCpuMilliseconds();
  EXPECT_EQ(input_.ReadKey(start + 200), std::nullopt);
  const Milliseconds waited = MonotonicNow() - start;
  EXPECT_GE(waited, 200);
  EXPECT_LT(waited, 1000);
  // A wait that polled in a tight loop would use close to 200 ms of processor time here.
  EXPECT_LT(ThreadCpuMilliseconds() - cpu_before, 20);

  // A deadline already past: a key waiting, or none at once.
  Type("x");
  EXPECT_EQ(input_.ReadKey(MonotonicNow() - 1), Key::Char('x'));
  const Milliseconds again = MonotonicNow();
  EXPECT_EQ(input_.ReadKey(again), std::nullopt);
  EXPECT_LT(MonotonicNow() - again, 100);
}

TEST_F(TerminalInputTest, CtrlZAndCtrlCGoToTheListenerAndNeverArriveAsKeys) {
  // The literal is split because b is a hex digit: "\x1ab" would be read as a single escape.
  Type(
      "\x1a"
      "b");
  EXPECT_EQ(input_.ReadKey(std::nullopt), Key::Char('b'));
  EXPECT_EQ(suspends_, 1);
  Type(
      "\x03"
      "c");
  EXPECT_THROW(input_.ReadKey(std::nullopt), Interrupted);
}

TEST_F(TerminalInputTest, ASignalWakesAWaitAtOnce) {
  std::thread signal([this] {
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    ASSERT_EQ(write(wake_[1], "\x1c", 1), 1);
  });
  const Milliseconds start = MonotonicNow();
  EXPECT_EQ(input_.ReadKey(start + 5000), Key::Char('w'));
  signal.join();
  // Well short of the 5000 ms deadline, so it was the wake byte that ended the wait.
  EXPECT_LT(MonotonicNow() - start, 2000);
  EXPECT_EQ(signals_, 1);
}

TEST_F(TerminalInputTest, KeysTypedWhileDroppingAreLostAndTheNextKeysCount) {
  dropping_ = true;
  Type("h\x1b[C\x1b");
  // Three delays, 90 ms, let the lone escape at the end run out its 30 ms and be dropped within
  // this call, before the k is typed.
  EXPECT_EQ(input_.ReadKey(MonotonicNow() + 3 * kEscapeDelay), std::nullopt);
  dropping_ = false;
  Type("k");
  EXPECT_EQ(input_.ReadKey(std::nullopt), Key::Char('k'));
  // Ctrl-C still leaves while keys are dropped.
  dropping_ = true;
  Type("\x03");
  EXPECT_THROW(input_.ReadKey(std::nullopt), Interrupted);
}

// As while a window too small hides the screen: the wait outlasts its deadline until the
// listener lets it go (a resize wakes it), and then the deadline has passed.
TEST_F(TerminalInputTest, AHeldDeadlinePassesOnlyOnceTheListenerLetsItGo) {
  held_ = true;
  std::thread resize([this] {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    held_ = false;
    ASSERT_EQ(write(wake_[1], "\x1c", 1), 1);
  });
  const Milliseconds start = MonotonicNow();
  const Milliseconds deadline = start + 50;
  // Answered by the key the listener types after the signal, not by the deadline.
  EXPECT_EQ(input_.ReadKey(deadline), Key::Char('w'));
  EXPECT_GE(MonotonicNow() - start, 200);
  resize.join();
  EXPECT_EQ(input_.ReadKey(deadline), std::nullopt);
}

// Before an ending: the answers still to come are read, up to the report of the cursor's
// position; keys typed among them are kept for the next wait, in order.
TEST_F(TerminalInputTest, AwaitingTheAnswersReadsThemAndKeepsTheKeysTypedAmongThem) {
  TerminalInput input(terminal_[0], wake_[0], AwaitingFor(5000), *this);
  Type("a\x1bP1$r2 q\x1b\\b\x1b]12;rgb:0/0/0\x07");
  std::thread late([this] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    Type("\x1b[24;1Rc");
  });
  const Milliseconds start = MonotonicNow();
  input.AwaitAnswers();
  late.join();
  EXPECT_LT(MonotonicNow() - start, 2000);
  EXPECT_EQ(answers_, (std::vector<std::string>{"\x1bP1$r2 q\x1b\\", "\x1b]12;rgb:0/0/0\x07", "\x1b[24;1R"}));
  EXPECT_EQ(input.ReadKey(std::nullopt), Key::Char('a'));
  EXPECT_EQ(input.ReadKey(std::nullopt), Key::Char('b'));
  EXPECT_EQ(input.ReadKey(std::nullopt), Key::Char('c'));

  // A terminal that answers nothing keeps the ending waiting no longer than the patience given.
  TerminalInput silent(terminal_[0], wake_[0], AwaitingFor(100), *this);
  const Milliseconds before = MonotonicNow();
  silent.AwaitAnswers();
  EXPECT_GE(MonotonicNow() - before, 90);
  EXPECT_LT(MonotonicNow() - before, 1000);
}

// What is waiting is read at once; what a hand-over comes before goes to the next program, which
// takes it first, before the terminal's own.
TEST_F(TerminalInputTest, BytesReadAheadOfAHandOverGoToTheNextProgramFirst) {
  Type("\x1b[Cab\x1b[");
  EXPECT_EQ(input_.ReadKey(std::nullopt), keys::kRight);
  const std::string unread = input_.TakeUnread();
  EXPECT_EQ(unread, "ab\x1b[");
  TerminalInput next(terminal_[0], wake_[0], KeyDecoder(KeyDecoder::Options{kEscapeDelay}), *this, unread);
  Type("D\x03");
  EXPECT_EQ(next.ReadKey(std::nullopt), Key::Char('a'));
  EXPECT_EQ(next.ReadKey(std::nullopt), Key::Char('b'));
  // The sequence cut by the hand-over is finished by the terminal's bytes after it.
  EXPECT_EQ(next.ReadKey(std::nullopt), keys::kLeft);
  EXPECT_THROW(next.ReadKey(std::nullopt), Interrupted);
}

TEST_F(TerminalInputTest, TheEndOfTheTerminalIsToldNotWaitedOn) {
  Type("z");
  HangUp();
  EXPECT_EQ(input_.ReadKey(std::nullopt), Key::Char('z'));
  EXPECT_THROW(input_.ReadKey(std::nullopt), Gone);
}

}  // namespace
}  // namespace zewp::terminal
