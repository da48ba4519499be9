#include "terminal/process/terminal_signals.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>

#include "terminal/process/leak_check.h"
#include "terminal/process/terminal_restore.h"

namespace zewp::terminal::signals {
namespace {

// Every signal whose default action ends the process, but SIGKILL and SIGSTOP, which cannot be
// caught; the real-time signals are added when the handlers are installed: their default ends the
// process too, with the terminal left raw, and anybody may send one.
constexpr int kEndingSignals[] = {
    SIGHUP,    SIGINT,  SIGQUIT, SIGILL,  SIGTRAP, SIGABRT, SIGBUS,    SIGFPE,  SIGUSR1, SIGSEGV,
    SIGUSR2,   SIGPIPE, SIGALRM, SIGTERM, SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF, SIGPOLL, SIGSYS,
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
#ifdef SIGPWR
    SIGPWR,
#endif
};
// SIGTTIN and SIGTTOU stop a program as SIGTSTP does, and are answered as it is: the terminal is
// given back first.
constexpr int kWakingSignals[] = {SIGWINCH, SIGTSTP, SIGTTIN, SIGTTOU, SIGCONT};

// The signals of a crash: a leak check would only hide the fault's own report.
bool IsCrash(int signal_number) {
  return signal_number == SIGSEGV || signal_number == SIGBUS || signal_number == SIGFPE || signal_number == SIGILL ||
         signal_number == SIGABRT;
}

// The signals the processor raises at a faulting instruction.
bool IsFaultSignal(int signal_number) {
  return signal_number == SIGSEGV || signal_number == SIGBUS || signal_number == SIGFPE || signal_number == SIGILL;
}

// A fault the processor raised, as opposed to a crash signal sent with kill.
bool IsFault(int signal_number, const siginfo_t* info) {
  return IsFaultSignal(signal_number) && info != nullptr && info->si_code > 0;
}

bool Ignores(const struct sigaction& action) {
  return (action.sa_flags & SA_SIGINFO) == 0 && action.sa_handler == SIG_IGN;
}

bool TakesTheDefault(const struct sigaction& action) {
  return (action.sa_flags & SA_SIGINFO) == 0 && action.sa_handler == SIG_DFL;
}

struct sigaction g_found[NSIG];  // each signal's disposition before the handlers were installed
sigset_t g_caught;
int g_wake_read_fd = -1;
int g_wake_write_fd = -1;
// Set by a waking signal before its byte goes into the pipe: the pipe is read only when something
// came, so that a key's answer costs no read of an empty pipe.
volatile sig_atomic_t g_woken = 0;

// Back to what the signal did when the program started, for a fault to meet again: its default
// action, or a handler found there (a sanitizer's, which reports the fault), never the ignoring
// of a fault.
void RestoreFoundDisposition(int signal_number) {
  struct sigaction action = g_found[signal_number];
  if (Ignores(action)) {
    action = {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
  }
  sigaction(signal_number, &action, nullptr);
}

// The default action of the signal, whatever this process did with it so far. Async-signal-safe
// but for the leak check of a sanitizer build.
[[noreturn]] void EndBySignal(int signal_number) {
  if (!IsCrash(signal_number)) CheckLeaksBeforeEnding();
  struct sigaction default_action {};
  default_action.sa_handler = SIG_DFL;
  sigemptyset(&default_action.sa_mask);
  sigaction(signal_number, &default_action, nullptr);
  sigset_t just_this;
  sigemptyset(&just_this);
  sigaddset(&just_this, signal_number);
  sigprocmask(SIG_UNBLOCK, &just_this, nullptr);
  raise(signal_number);
  _exit(128 + signal_number);  // for a signal whose default is not to end the process
}

void EndingHandler(int signal_number, siginfo_t* info, void*) {
  if (!restore::GivenBack()) restore::GiveBack();
  if (IsFault(signal_number, info)) {
    // Returning runs the faulting instruction again, which now meets the found disposition: the
    // core dump (or the sanitizer's report) shows the fault where it happened.
    RestoreFoundDisposition(signal_number);
    return;
  }
  EndBySignal(signal_number);
}

void WakingHandler(int signal_number) {
  const int saved_errno = errno;
  g_woken = 1;
  const char byte = static_cast<char>(signal_number);
  if (g_wake_write_fd >= 0) (void)!write(g_wake_write_fd, &byte, 1);
  errno = saved_errno;
}

// Sets the handler and reads what was there in one call; puts that back where it is to stay. The
// signals are held back meanwhile (Install), so that none meets a handler it was not to meet.
void Catch(int signal_number, bool ending) {
  struct sigaction action {};
  if (ending) {
    action.sa_sigaction = EndingHandler;
    // Only a crash needs the crash stack; the others keep the program's own, where a leak check
    // sees which of its frames are live.
    action.sa_flags = SA_SIGINFO | (IsCrash(signal_number) ? SA_ONSTACK : 0);
  } else {
    action.sa_handler = WakingHandler;
    action.sa_flags = 0;  // no SA_RESTART: a waiting poll must see the signal
  }
  sigfillset(&action.sa_mask);
  if (sigaction(signal_number, &action, &g_found[signal_number]) != 0) return;
  const struct sigaction& found = g_found[signal_number];
  // An ignored signal stays ignored (nohup, a background job), and one that a handler of the
  // runtime already takes would not have ended the program; only a fault is taken from such a
  // handler (a sanitizer's), and handed back to it once the terminal is back.
  if (Ignores(found) || (!TakesTheDefault(found) && !(ending && IsFaultSignal(signal_number)))) {
    sigaction(signal_number, &found, nullptr);
    return;
  }
  sigaddset(&g_caught, signal_number);
}

// A crash from a stack overflow needs a stack of its own to give the terminal back from. Mapped,
// not static, so that a leak check never takes what a signal frame holds for a live pointer; its
// pages cost nothing until a handler runs.
void UseCrashStack() {
  constexpr std::size_t kCrashStackSize = 64 * 1024;
  stack_t current{};
  if (sigaltstack(nullptr, &current) != 0 || (current.ss_flags & SS_DISABLE) == 0) return;
  void* stack =
      mmap(nullptr, kCrashStackSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (stack == MAP_FAILED) return;
  stack_t crash{};
  crash.ss_sp = stack;
  crash.ss_size = kCrashStackSize;
  sigaltstack(&crash, nullptr);
}

}  // namespace

void Install() {
  int wake[2];
  if (pipe2(wake, O_CLOEXEC | O_NONBLOCK) == 0) {
    g_wake_read_fd = wake[0];
    g_wake_write_fd = wake[1];
  }
  UseCrashStack();
  sigemptyset(&g_caught);
  // A signal that comes while the handlers go in waits: an ignored one, caught for a moment,
  // is then dropped as the ignoring is put back.
  sigset_t all, before;
  sigfillset(&all);
  sigprocmask(SIG_SETMASK, &all, &before);
  for (const int signal_number : kEndingSignals) Catch(signal_number, true);
  for (int signal_number = SIGRTMIN; signal_number <= SIGRTMAX; ++signal_number) Catch(signal_number, true);
  for (const int signal_number : kWakingSignals) Catch(signal_number, false);
  sigprocmask(SIG_SETMASK, &before, nullptr);
}

int WakeFd() { return g_wake_read_fd; }

Arrived TakeArrived() {
  Arrived arrived;
  if (g_wake_read_fd < 0 || !g_woken) return arrived;
  // Cleared before the read: a signal that comes meanwhile sets it again for the next look.
  g_woken = 0;
  char signals[64];
  for (;;) {
    const ssize_t count = read(g_wake_read_fd, signals, sizeof signals);
    if (count <= 0) {
      if (count < 0 && errno == EINTR) continue;
      return arrived;
    }
    for (ssize_t i = 0; i < count; ++i) {
      if (signals[i] == SIGWINCH) arrived.resized = true;
      if (signals[i] == SIGTSTP || signals[i] == SIGTTIN || signals[i] == SIGTTOU) arrived.stop = true;
      if (signals[i] == SIGCONT) arrived.resumed = true;
    }
  }
}

void BlockCaught() { sigprocmask(SIG_BLOCK, &g_caught, nullptr); }

void UnblockCaught() { sigprocmask(SIG_UNBLOCK, &g_caught, nullptr); }

void Stop(bool whole_job) {
  const bool caught = sigismember(&g_caught, SIGTSTP) == 1;
  struct sigaction ours {};
  if (caught) {
    struct sigaction stop {};
    stop.sa_handler = SIG_DFL;
    sigemptyset(&stop.sa_mask);
    sigaction(SIGTSTP, &stop, &ours);
  }
  // A job in an orphaned process group is not stopped, by the kernel or here: nobody could
  // continue it.
  kill(whole_job ? 0 : getpid(), SIGTSTP);
  // Here again after SIGCONT.
  if (caught) sigaction(SIGTSTP, &ours, nullptr);
}

void InterruptJob() {
  // The job includes this process, whose own handler ends it at once.
  kill(0, SIGINT);
  // Here only when SIGINT is ignored or held back: it ends the program all the same.
  EndBySignal(SIGINT);
}

}  // namespace zewp::terminal::signals
