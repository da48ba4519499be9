#include "terminal_restore.h"

#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string_view>

#include "write_all.h"

namespace zewp::terminal::restore {
namespace {

int g_input_fd = -1;
int g_output_fd = -1;
int g_wake_fd = -1;
termios g_saved_modes{};
volatile sig_atomic_t g_have_modes = 0;

// Two buffers, so that a handler never reads one that is being rewritten.
constexpr std::size_t kRestoreBytesMax = 512;
char g_restore_bytes[2][kRestoreBytesMax];
volatile sig_atomic_t g_restore_length[2] = {0, 0};
volatile sig_atomic_t g_restore_current = 0;

void EndingSignal(int signal_number) { GiveBackAndExit(128 + signal_number); }

void WakingSignal(int signal_number) {
  const int saved_errno = errno;
  const char byte = static_cast<char>(signal_number);
  if (g_wake_fd >= 0) (void)!write(g_wake_fd, &byte, 1);
  errno = saved_errno;
}

void Catch(int signal_number, void (*handler)(int)) {
  struct sigaction action{};
  action.sa_handler = handler;
  sigfillset(&action.sa_mask);
  action.sa_flags = 0;  // no SA_RESTART: a waiting poll must see the signal
  sigaction(signal_number, &action, nullptr);
}

}  // namespace

bool SaveModes(int input_fd, int output_fd) {
  g_input_fd = input_fd;
  g_output_fd = output_fd;
  if (tcgetattr(input_fd, &g_saved_modes) != 0) return false;
  g_have_modes = 1;
  return true;
}

bool EnterRawMode() {
  if (!g_have_modes) return false;
  termios raw = g_saved_modes;
  raw.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON);
  raw.c_oflag &= ~static_cast<tcflag_t>(OPOST);
  raw.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
  raw.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB);
  raw.c_cflag |= CS8;
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  while (tcsetattr(g_input_fd, TCSANOW, &raw) != 0) {
    if (errno != EINTR) return false;
  }
  return true;
}

void GiveBackModes() {
  if (!g_have_modes) return;
  // TCSANOW keeps the typed-ahead input for whoever reads next, and never waits on a terminal
  // that has stopped reading.
  while (tcsetattr(g_input_fd, TCSANOW, &g_saved_modes) != 0 && errno == EINTR) {
  }
}

void SetRestoreBytes(std::string_view bytes) {
  const int next = 1 - g_restore_current;
  const std::size_t length = std::min(bytes.size(), kRestoreBytesMax);
  std::memcpy(g_restore_bytes[next], bytes.data(), length);
  g_restore_length[next] = static_cast<sig_atomic_t>(length);
  g_restore_current = next;
}

void GiveBack() {
  const int current = g_restore_current;
  if (g_output_fd >= 0) {
    WriteAll(g_output_fd, std::string_view(g_restore_bytes[current], static_cast<std::size_t>(g_restore_length[current])));
  }
  if (g_have_modes) tcsetattr(g_input_fd, TCSANOW, &g_saved_modes);
}

void GiveBackAndExit(int status) {
  GiveBack();
  _exit(status);
}

void InstallSignalHandlers(int wake_fd) {
  g_wake_fd = wake_fd;
  Catch(SIGINT, EndingSignal);
  Catch(SIGTERM, EndingSignal);
  Catch(SIGHUP, EndingSignal);
  Catch(SIGWINCH, WakingSignal);
  Catch(SIGTSTP, WakingSignal);
  Catch(SIGCONT, WakingSignal);
}

void AllowStop() {
  struct sigaction action{};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  sigaction(SIGTSTP, &action, nullptr);
}

void CatchStop() { Catch(SIGTSTP, WakingSignal); }

}  // namespace zewp::terminal::restore
