// The learner's keys from the terminal: bytes read as they come, all that is waiting in one read,
// and fed into the KeyDecoder one at a time with the time they came, and waits for a key until a
// deadline on the monotonic clock, blocked in poll on the terminal and on the signals' wake pipe,
// never spinning.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>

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
    // An answer of the terminal's to a question asked of it, whole, as the decoder set it apart.
    virtual void Answered(std::string_view answer) = 0;
  };

  // wake_fd: readable when a signal has come; -1 for none. typed_ahead: bytes the program before
  // read but did not use, taken before the terminal's.
  TerminalInput(int input_fd, int wake_fd, KeyDecoder decoder, Listener& listener, std::string typed_ahead = {});

  // The next key, waiting until the deadline; without one until a key comes; with one that has
  // passed, only a key already waiting. A deadline held by the listener passes only once it lets
  // it go.
  std::optional<toolkit::Key> ReadKey(std::optional<toolkit::Milliseconds> deadline);
  // Until the answers the decoder awaits have come, or the time it awaits them until: before the
  // terminal is given back, so that no answer reaches whoever reads it next. Keys that come
  // meanwhile are kept for ReadKey.
  void AwaitAnswers();
  // Whether answers are still awaited (until their time, which only a look at the keys notes).
  bool AnswersAwaited() const { return decoder_.AnswersAwaitedUntil().has_value(); }
  // What was read and not used yet, and the decoder's bytes that make no key yet: for the next
  // program of a hand-over, which takes them first.
  std::string TakeUnread();

 private:
  // Waits for the terminal, a signal or the timeout (-1 for none) and reads a byte that came;
  // false when the time ran out.
  bool Poll(int timeout_ms);
  // Whether a byte can be taken without waiting.
  bool InputWaiting() const;
  // The next byte, fed to the decoder as come at `now`: from what was read before, or from all
  // that is waiting on the terminal, read at once.
  void ReadByte(toolkit::Milliseconds now);
  std::optional<toolkit::Key> TakeKey();
  // The next key the decoder gives, with the answers it set apart on the way told to the listener.
  std::optional<toolkit::Key> NextKey();

  int input_fd_;
  int wake_fd_;
  KeyDecoder decoder_;
  Listener& listener_;
  std::deque<toolkit::Key> kept_;  // keys read while awaiting the answers
  std::string read_;               // bytes read and not yet fed, from read_at_ on
  std::size_t read_at_ = 0;
};

}  // namespace zewp::terminal
