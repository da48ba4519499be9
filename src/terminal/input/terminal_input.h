// The learner's keys from the terminal: bytes read as they come and fed into the KeyDecoder with
// the time they came, and waits for a key until a deadline on the monotonic clock, blocked in
// poll on the terminal and on the signals' wake pipe, never spinning.
#pragma once

#include <optional>

#include "terminal/input/key_decoder.h"
#include "toolkit/clock.h"
#include "toolkit/key.h"

namespace zewp::terminal {

// The monotonic clock that key waits are read on.
toolkit::Milliseconds MonotonicNow();

class TerminalInput {
 public:
  // What the device does with what comes besides keys.
  class Listener {
   public:
    virtual ~Listener() = default;
    // Before each look for a key, and whenever a signal woke the wait.
    virtual void CheckSignals() = 0;
    // Ctrl-C and Ctrl-Z, as soon as they are read: they are never part of a longer sequence.
    [[noreturn]] virtual void CtrlC() = 0;
    virtual void CtrlZ() = 0;
    // End of file or an error on the terminal: nobody is left to read from.
    [[noreturn]] virtual void TerminalGone() = 0;
    // While true, keys typed are dropped: the learner cannot see the screen they would answer.
    virtual bool DroppingKeys() = 0;
    // While true, the deadline of the wait does not run out: a wait that a timed pause makes
    // lasts until the learner can see the screen again.
    virtual bool DeadlineHeld() = 0;
  };

  // wake_fd: readable when a signal has come; -1 for none.
  TerminalInput(int input_fd, int wake_fd, KeyDecoder decoder, Listener& listener);

  // The next key, waiting until the deadline; without one until a key comes; with one that has
  // passed, only a key already waiting. A deadline held by the listener passes only once it lets
  // it go.
  std::optional<toolkit::Key> ReadKey(std::optional<toolkit::Milliseconds> deadline);

 private:
  // Waits for the terminal, a signal or the timeout (-1 for none) and reads a byte that came;
  // false when the time ran out.
  bool Poll(int timeout_ms);
  // Whether a byte can be read without waiting.
  bool InputWaiting() const;
  // One byte, fed to the decoder as come at `now`.
  void ReadByte(toolkit::Milliseconds now);
  std::optional<toolkit::Key> TakeKey();

  int input_fd_;
  int wake_fd_;
  KeyDecoder decoder_;
  Listener& listener_;
};

}  // namespace zewp::terminal
