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

TerminalInput::TerminalInput(int input_fd, int wake_fd, KeyDecoder decoder, Listener& listener, std::string typed_ahead)
    : input_fd_(input_fd),
      wake_fd_(wake_fd),
      decoder_(std::move(decoder)),
      listener_(listener),
      read_(std::move(typed_ahead)) {}

std::string TerminalInput::TakeUnread() {
  std::string unread = decoder_.TakeHeld() + read_.substr(read_at_);
  read_.clear();
  read_at_ = 0;
  return unread;
}

std::optional<Key> TerminalInput::NextKey() {
  std::optional<Key> key = decoder_.Next(MonotonicNow());
  for (const std::string& answer : decoder_.TakeAnswers()) listener_.Answered(answer);
  return key;
}

std::optional<Key> TerminalInput::TakeKey() {
  const bool dropping = listener_.DroppingKeys();
  for (;;) {
    std::optional<Key> key;
    if (!kept_.empty()) {
      key = kept_.front();
      kept_.pop_front();
    } else {
      key = NextKey();
    }
    if (!key) return std::nullopt;
    if (!dropping && *key != Key::Char(kCtrlC) && *key != Key::Char(kCtrlZ)) return key;
  }
}

void TerminalInput::AwaitAnswers() {
  for (;;) {
    while (const std::optional<Key> key = NextKey()) kept_.push_back(*key);
    const std::optional<Milliseconds> until = decoder_.AnswersAwaitedUntil();
    if (!until) return;
    // Once the time is up, the look for a key above ends the wait. A resize meanwhile is answered
    // by the next key wait, or by the ending.
    const Milliseconds now = MonotonicNow();
    Poll(now >= *until ? 0 : static_cast<int>(*until - now));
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
  if (read_at_ < read_.size()) {
    // Read already: no wait.
    const Milliseconds now = MonotonicNow();
    ReadByte(now);
    while (decoder_.Unfinished() && InputWaiting()) ReadByte(now);
    return true;
  }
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
  if (read_at_ < read_.size()) return true;
  pollfd input = {input_fd_, POLLIN, 0};
  return poll(&input, 1, 0) == 1 && (input.revents & POLLIN) != 0;
}

void TerminalInput::ReadByte(Milliseconds now) {
  if (read_at_ == read_.size()) {
    // All that is waiting, in one read (a key's whole sequence, or a burst). What is not fed yet
    // goes to the next program of a hand-over.
    char bytes[4096];
    const ssize_t count = read(input_fd_, bytes, sizeof bytes);
    // A signal first: the wait looks at it before reading again (a read from the background would
    // only call SIGTTIN again).
    if (count < 0 && (errno == EINTR || errno == EAGAIN)) return;
    // End of file or a read error: the terminal has gone away; reading again would only spin.
    if (count <= 0) listener_.TerminalGone();
    read_.assign(bytes, static_cast<std::size_t>(count));
    read_at_ = 0;
  }
  // One byte at a time, as typed: Ctrl-C and Ctrl-Z act when the keys before them have.
  const char byte = read_[read_at_++];
  if (byte == kCtrlC) listener_.CtrlC();
  if (byte == kCtrlZ) {
    listener_.CtrlZ();
    return;
  }
  decoder_.Feed(std::string_view(&byte, 1), now);
}

}  // namespace zewp::terminal
