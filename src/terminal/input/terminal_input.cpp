#include "terminal/input/terminal_input.h"

#include <poll.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace zewp::terminal {

using toolkit::Key;
using toolkit::Milliseconds;
using toolkit::keys::kCtrlC;
using toolkit::keys::kCtrlZ;

Milliseconds MonotonicNow() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<Milliseconds>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

TerminalInput::TerminalInput(int input_fd, int wake_fd, KeyDecoder decoder, Listener& listener)
    : input_fd_(input_fd), wake_fd_(wake_fd), decoder_(std::move(decoder)), listener_(listener) {}

std::optional<Key> TerminalInput::TakeKey() {
  const bool dropping = listener_.DroppingKeys();
  for (;;) {
    std::optional<Key> key = decoder_.Next(MonotonicNow());
    if (!key) return std::nullopt;
    if (!dropping && *key != Key::Char(kCtrlC) && *key != Key::Char(kCtrlZ)) return key;
  }
}

std::optional<Key> TerminalInput::ReadKey(std::optional<Milliseconds> deadline) {
  for (;;) {
    listener_.CheckSignals();
    if (auto key = TakeKey()) return key;

    const bool held = deadline && listener_.DeadlineHeld();
    std::optional<Milliseconds> wake_at = held ? std::nullopt : deadline;
    // The lone Escape is decided by the time alone.
    if (const auto escape = decoder_.Deadline()) {
      // One millisecond more, so that the clock has surely passed the deadline on waking.
      wake_at = wake_at ? std::min(*wake_at, *escape + 1) : *escape + 1;
    }
    const int timeout =
        wake_at ? static_cast<int>(std::clamp<Milliseconds>(*wake_at - MonotonicNow(), 0, 1 << 30)) : -1;
    if (!Poll(timeout) && !held && deadline && MonotonicNow() >= *deadline) return TakeKey();
  }
}

bool TerminalInput::Poll(int timeout_ms) {
  pollfd fds[2] = {{input_fd_, POLLIN, 0}, {wake_fd_, POLLIN, 0}};
  const nfds_t count = wake_fd_ >= 0 ? 2 : 1;
  const int ready = poll(fds, count, timeout_ms);
  if (ready < 0) {
    if (errno == EINTR || errno == EAGAIN) return true;
    listener_.TerminalGone();
  }
  if (ready == 0) return false;
  if (fds[0].revents & POLLIN) {
    const Milliseconds now = MonotonicNow();
    ReadByte(now);
    // The rest of a key's sequence that is already there came with its Escape: read before the
    // lone Escape is decided, which with ESCDELAY=0 is at once.
    while (decoder_.Unfinished() && InputWaiting()) ReadByte(now);
  } else if (fds[0].revents & (POLLHUP | POLLERR | POLLNVAL)) {
    listener_.TerminalGone();
  }
  return true;
}

bool TerminalInput::InputWaiting() const {
  pollfd input = {input_fd_, POLLIN, 0};
  return poll(&input, 1, 0) == 1 && (input.revents & POLLIN) != 0;
}

void TerminalInput::ReadByte(Milliseconds now) {
  // One byte at a time: what is not read yet stays in the terminal's queue, so keys typed ahead
  // of a hand-over reach the next program instead of being lost with this one.
  char byte = 0;
  const ssize_t count = read(input_fd_, &byte, 1);
  // A signal first: the wait looks at it before reading again (a read from the background would
  // only call SIGTTIN again).
  if (count < 0 && (errno == EINTR || errno == EAGAIN)) return;
  // End of file or a read error: the terminal has gone away; reading again would only spin.
  if (count <= 0) listener_.TerminalGone();
  if (byte == kCtrlC) listener_.CtrlC();
  if (byte == kCtrlZ) {
    listener_.CtrlZ();
    return;
  }
  decoder_.Feed(std::string_view(&byte, 1), now);
}

}  // namespace zewp::terminal
