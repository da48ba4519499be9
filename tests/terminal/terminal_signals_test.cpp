// The signal handling on its own, in a child process each: the terminal is a pipe there, so
// that what would give it back can be read.
#include "terminal/process/terminal_signals.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include "terminal/process/terminal_restore.h"

#if defined(__SANITIZE_ADDRESS__)
#define ZEWP_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZEWP_SANITIZED 1
#endif
#endif
#ifdef ZEWP_SANITIZED
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

namespace zewp::terminal {
namespace {

constexpr const char* kGivenBack = "given back";

struct Ended {
  pid_t pid = -1;
  int wait_status = 0;
  std::string terminal;  // what reached the "terminal"
  std::string errors;    // stderr
  bool hung = false;     // still running after kWaitForTheChild, then killed
};

// Far longer than any child here takes, loaded machine or not.
constexpr int kWaitForTheChild = 20'000;

// Reads both pipes to their ends, or until the time is up; false then.
bool ReadBoth(int terminal_fd, int errors_fd, std::string& terminal, std::string& errors) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(kWaitForTheChild);
  pollfd fds[2] = {{terminal_fd, POLLIN, 0}, {errors_fd, POLLIN, 0}};
  std::string* texts[2] = {&terminal, &errors};
  while (fds[0].fd >= 0 || fds[1].fd >= 0) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
    if (left.count() <= 0 || poll(fds, 2, static_cast<int>(left.count())) == 0) return false;
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || fds[i].revents == 0) continue;
      char buffer[4096];
      const ssize_t got = read(fds[i].fd, buffer, sizeof buffer);
      if (got > 0) {
        texts[i]->append(buffer, static_cast<std::size_t>(got));
      } else if (got == 0 || errno != EINTR) {
        fds[i].fd = -1;
      }
    }
  }
  return true;
}

// The body runs in a child with the handlers installed, in its own process group; the child
// exits 0 should the body return.
Ended RunInChild(const std::function<void()>& before_install, const std::function<void()>& body) {
  int terminal[2];
  int errors[2];
  EXPECT_EQ(pipe(terminal), 0);
  EXPECT_EQ(pipe(errors), 0);
  const pid_t pid = fork();
  if (pid == 0) {
    setpgid(0, 0);
    close(terminal[0]);
    close(errors[0]);
    dup2(errors[1], STDERR_FILENO);
    // Without terminal modes only the bytes are given back.
    restore::SaveModes(terminal[1], terminal[1], termios{});
    restore::SetRestoreBytes(kGivenBack);
    before_install();
    signals::Install();
    body();
    _exit(0);
  }
  close(terminal[1]);
  close(errors[1]);
  Ended ended;
  ended.pid = pid;
  if (!ReadBoth(terminal[0], errors[0], ended.terminal, ended.errors)) {
    ended.hung = true;
    kill(pid, SIGKILL);
  }
  close(terminal[0]);
  close(errors[0]);
  waitpid(pid, &ended.wait_status, 0);
  return ended;
}

Ended RunInChild(const std::function<void()>& body) {
  return RunInChild([] {}, body);
}

bool EndedBy(const Ended& ended, int signal_number) {
  return WIFSIGNALED(ended.wait_status) && WTERMSIG(ended.wait_status) == signal_number;
}

TEST(EndingSignals, AFaultGivesTheTerminalBackThenMeetsTheDefaultAction) {
  const Ended ended = RunInChild([] {
    volatile int* volatile unmapped = reinterpret_cast<volatile int*>(16);
    *unmapped = 1;
  });
  EXPECT_EQ(ended.terminal, kGivenBack);
  if (kSanitized) {
    // The sanitizer's own handler, found at start, reports the fault where it happened.
    EXPECT_NE(ended.errors.find("SEGV on unknown address"), std::string::npos) << ended.errors;
  } else {
    EXPECT_TRUE(EndedBy(ended, SIGSEGV)) << ended.wait_status;
  }
}

TEST(EndingSignals, AbortAndRaisedSignalsEndByThemselvesOnceTheTerminalIsBack) {
  for (const int signal_number : {SIGTERM, SIGQUIT, SIGUSR1, SIGPIPE, SIGSEGV}) {
    const Ended ended = RunInChild([signal_number] { raise(signal_number); });
    EXPECT_EQ(ended.terminal, kGivenBack) << signal_number;
    EXPECT_TRUE(EndedBy(ended, signal_number)) << signal_number << ": " << ended.wait_status << ended.errors;
  }
  const Ended aborted = RunInChild([] { std::abort(); });
  EXPECT_EQ(aborted.terminal, kGivenBack);
  EXPECT_TRUE(EndedBy(aborted, SIGABRT)) << aborted.wait_status;
}

// Memory that nothing points to any more.
void Leak() {
  char* volatile lost = new char[64];
  lost[0] = 1;
  lost = nullptr;
}

TEST(EndingSignals, TheSanitizerBuildChecksLeaksOnTheWayOutThroughASignal) {
  if (!kSanitized) GTEST_SKIP() << "only the sanitizer build checks leaks";
  const Ended leaking = RunInChild([] {
    Leak();
    raise(SIGTERM);
  });
  EXPECT_NE(leaking.errors.find("LeakSanitizer: detected memory leaks"), std::string::npos) << leaking.errors;
  // The end a leak gets at exit, in place of the signal's.
  EXPECT_TRUE(WIFEXITED(leaking.wait_status) && WEXITSTATUS(leaking.wait_status) != 0) << leaking.wait_status;
  EXPECT_EQ(leaking.terminal, kGivenBack);
}

#ifdef ZEWP_SANITIZED
// The leak check at exit asks the program whether it is turned off while it holds its lock: told
// to, a child raises SIGTERM there, as a signal that comes while exit() checks for leaks would.
std::atomic<bool> g_signal_in_the_check_at_exit = false;
extern "C" int __lsan_is_turned_off() {
  if (g_signal_in_the_check_at_exit.exchange(false)) raise(SIGTERM);
  return 0;
}
#endif

TEST(EndingSignals, ASignalWhileExitChecksForLeaksEndsTheProgramByIt) {
  if (!kSanitized) GTEST_SKIP() << "only the sanitizer build checks leaks";
#ifdef ZEWP_SANITIZED
  const Ended ended = RunInChild([] {
    g_signal_in_the_check_at_exit = true;
    std::exit(0);
  });
  ASSERT_FALSE(ended.hung) << "the program hung in its ending";
  EXPECT_TRUE(EndedBy(ended, SIGTERM)) << ended.wait_status << ended.errors;
  EXPECT_EQ(ended.terminal, kGivenBack);
#endif
}

TEST(EndingSignals, ASignalIgnoredAtStartStaysIgnored) {
  const Ended ended = RunInChild([] { signal(SIGUSR2, SIG_IGN); }, [] { raise(SIGUSR2); });
  EXPECT_EQ(ended.terminal, "");
  EXPECT_TRUE(WIFEXITED(ended.wait_status) && WEXITSTATUS(ended.wait_status) == 0) << ended.wait_status;
}

// Another process of the job, as make is beside the tutorial: it waits for a signal, holding
// the write end of a pipe, so that its end is seen as the pipe's end of file.
pid_t StartJobMate(int alive_fd) {
  int ready[2];
  if (pipe(ready) != 0) return -1;
  const pid_t pid = fork();
  if (pid == 0) {
    signal(SIGINT, SIG_DFL);
    for (int fd = 0; fd < 1024; ++fd) {
      if (fd != alive_fd && fd != ready[1]) close(fd);
    }
    close(ready[1]);  // ready: SIGINT ends it from now on
    for (;;) pause();
  }
  close(ready[1]);
  char byte;
  (void)!read(ready[0], &byte, 1);
  close(ready[0]);
  return pid;
}

bool EndsWithin(int alive_fd, int milliseconds) {
  pollfd watched{alive_fd, POLLIN, 0};
  char byte;
  return poll(&watched, 1, milliseconds) == 1 && read(alive_fd, &byte, 1) == 0;
}

std::optional<char> ProcessState(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text;
  std::getline(stat, text);
  const std::size_t name_end = text.rfind(')');
  if (name_end == std::string::npos || name_end + 2 >= text.size()) return std::nullopt;
  return text[name_end + 2];
}

TEST(InterruptJob, SigintReachesTheWholeJobAndEndsThisProcessEvenWhereIgnored) {
  for (const bool ignored : {false, true}) {
    SCOPED_TRACE(ignored ? "SIGINT ignored" : "SIGINT caught");
    int mate_alive[2];
    ASSERT_EQ(pipe(mate_alive), 0);
    const Ended ended = RunInChild(
        [&] {
          if (ignored) signal(SIGINT, SIG_IGN);
          StartJobMate(mate_alive[1]);
          close(mate_alive[1]);
        },
        [] {
          restore::GiveBack();
          signals::InterruptJob();
        });
    close(mate_alive[1]);
    EXPECT_TRUE(EndedBy(ended, SIGINT)) << ended.wait_status;
    EXPECT_EQ(ended.terminal, kGivenBack);  // once, before the signal
    const bool mate_ended = EndsWithin(mate_alive[0], 5000);
    EXPECT_TRUE(mate_ended) << "the job's other process was not interrupted";
    if (!mate_ended) kill(-ended.pid, SIGKILL);
    close(mate_alive[0]);
  }
}

TEST(StopJob, TheWholeJobStopsUntilItIsContinued) {
  int mate_pid[2];
  ASSERT_EQ(pipe(mate_pid), 0);
  const pid_t pid = fork();
  if (pid == 0) {
    setpgid(0, 0);
    const pid_t mate = StartJobMate(-1);
    (void)!write(mate_pid[1], &mate, sizeof mate);
    signals::Install();
    signals::Stop(true);
    _exit(7);  // continued
  }
  pid_t mate = -1;
  ASSERT_EQ(read(mate_pid[0], &mate, sizeof mate), static_cast<ssize_t>(sizeof mate));
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, WUNTRACED), pid);
  EXPECT_TRUE(WIFSTOPPED(status) && WSTOPSIG(status) == SIGTSTP) << status;
  // The mate's stop is its own, a moment later.
  for (int tries = 0; tries < 2000 && ProcessState(mate) != 'T'; ++tries) usleep(1000);
  EXPECT_EQ(ProcessState(mate), 'T');
  kill(-pid, SIGCONT);
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 7) << status;
  kill(mate, SIGKILL);
  close(mate_pid[0]);
  close(mate_pid[1]);
}

}  // namespace
}  // namespace zewp::terminal
