#include "terminal/process/terminal_restore.h"

#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "terminal/output/write_all.h"

namespace zewp::terminal::restore {
namespace {

int g_input_fd = -1;
int g_output_fd = -1;
termios g_saved_modes{};
volatile sig_atomic_t g_have_modes = 0;
volatile sig_atomic_t g_given_back = 0;

// Two buffers, so that a handler never reads one that is being rewritten. Their pages are touched
// only as far as the bytes go: a whole screen only during a flash on a terminal's own screen.
char g_restore_bytes[2][kRestoreBytesMax];
volatile sig_atomic_t g_restore_length[2] = {0, 0};
volatile sig_atomic_t g_restore_current = 0;

// How long a terminal that has stopped reading may keep an ending program waiting, in
// milliseconds: a terminal that reads at all takes the few restore bytes far sooner.
constexpr int kRestorePatience = 1000;

}  // namespace

void SaveModes(int input_fd, int output_fd, const termios& original) {
  g_input_fd = input_fd;
  g_output_fd = output_fd;
  g_saved_modes = original;
  g_have_modes = 1;
}

const termios& SavedModes() { return g_saved_modes; }

bool InBackground() {
  // A terminal that is not this process's controlling one has no foreground to be out of.
  const pid_t foreground = tcgetpgrp(g_input_fd);
  return foreground > 0 && foreground != getpgrp();
}

bool EnterRawMode() {
  if (!g_have_modes || InBackground()) return false;
  termios raw = g_saved_modes;
  raw.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON);
  raw.c_oflag &= ~static_cast<tcflag_t>(OPOST);
  raw.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
  raw.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB);
  raw.c_cflag |= CS8;
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  // TCSANOW keeps the typed-ahead input for whoever reads next, and never waits on a terminal
  // that has stopped reading.
  while (tcsetattr(g_input_fd, TCSANOW, &raw) != 0) {
    // Put in the background meanwhile: trying again would only call SIGTTOU again.
    if (errno != EINTR || InBackground()) return false;
  }
  g_given_back = 0;
  return true;
}

void SetRestoreBytes(std::string_view bytes) {
  const int next = 1 - g_restore_current;
  const std::size_t length = std::min(bytes.size(), kRestoreBytesMax);
  std::memcpy(g_restore_bytes[next], bytes.data(), length);
  g_restore_length[next] = static_cast<sig_atomic_t>(length);
  g_restore_current = next;
}

void GiveBack() {
  // From the background too (a job stopped from outside, then continued by bg): with SIGTTOU held
  // back, the terminal takes the bytes and the modes instead of stopping the program again.
  sigset_t hold_back, before;
  sigemptyset(&hold_back);
  sigaddset(&hold_back, SIGTTOU);
  pthread_sigmask(SIG_BLOCK, &hold_back, &before);
  const int current = g_restore_current;
  if (g_output_fd >= 0) {
    WriteAllWithin(g_output_fd,
                   std::string_view(g_restore_bytes[current], static_cast<std::size_t>(g_restore_length[current])),
                   kRestorePatience);
  }
  if (g_have_modes) {
    while (tcsetattr(g_input_fd, TCSANOW, &g_saved_modes) != 0 && errno == EINTR) {
    }
  }
  g_given_back = 1;
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
}

bool GivenBack() { return g_given_back != 0; }

}  // namespace zewp::terminal::restore
