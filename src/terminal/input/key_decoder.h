// Turns the bytes a terminal sends into the keys the scripts see: one character, or NUL and the
// PC scan code for a key without one. Pure: the time is passed in, so a lone Escape is told from
// the start of a longer sequence without a clock of its own, and any byte stream is safe to feed.
// Characters beyond ASCII are read as UTF-8 whatever the locale: bytes of another character set
// do not make well-formed UTF-8 and are dropped. While the terminal's answers to questions are
// awaited, they are set apart whole, never taken as keys.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/clock.h"
#include "toolkit/key.h"

namespace zewp::terminal {

using toolkit::Key;

using toolkit::Milliseconds;

// The escape delay where ESCDELAY does not give one.
inline constexpr Milliseconds kDefaultEscapeDelay = 50;

class KeyDecoder {
 public:
  struct Options {
    // How long the bytes must stay quiet before an Escape that may begin a sequence is taken
    // as the Escape key.
    Milliseconds escape_delay = kDefaultEscapeDelay;
  };

  KeyDecoder() : KeyDecoder(Options{}) {}
  explicit KeyDecoder(Options options) : options_(options) {}

  // A sequence the terminal's database entry gives for a key, used before the built-in forms.
  // Only sequences that begin with Escape and have more bytes are taken.
  void AddSequence(std::string_view bytes, Key key);

  // Bytes read from the terminal at the time given; bytes fed at the same time came together.
  void Feed(std::string_view bytes, Milliseconds now);
  // The next whole key, if the bytes so far make one; bytes that make no key are dropped.
  std::optional<Key> Next(Milliseconds now);
  // When the bytes still held will be decided by the escape delay alone (a lone Escape, or a
  // sequence that stays unfinished): there is such a time whenever bytes are held, and without
  // more bytes Next gives nothing new before it.
  std::optional<Milliseconds> Deadline() const;
  // Whether bytes are held that make no key yet.
  bool holding() const { return position_ < pending_.size(); }
  // Whether the bytes held are the start of a longer key that needs more bytes (or the escape
  // delay) to be decided.
  bool Unfinished() const;

  // Answers to questions just asked of the terminal are awaited until its report of the cursor's
  // position comes (asked last, answered after the others), or until the time given: meanwhile a
  // DCS or OSC string and a cursor position report are answers.
  void AwaitAnswers(Milliseconds until);
  std::optional<Milliseconds> AnswersAwaitedUntil() const { return answers_until_; }
  // The answers set apart so far, each whole, in the order they came.
  std::vector<std::string> TakeAnswers();
  // The bytes held that make no key yet, taken out: for the next program of a hand-over.
  std::string TakeHeld();

 private:
  struct Step {
    std::size_t length = 0;  // bytes used; 0 while more bytes are needed
    std::optional<Key> key;  // the key they make, none when they are dropped
    bool skip_rest = false;  // an overlong control sequence: drop bytes up to its final byte
    bool answer = false;     // the bytes are an answer of the terminal's
  };

  // The deadline of the bytes held, answers aside.
  std::optional<Milliseconds> HeldBytesDeadline() const;
  Step Decode(std::string_view bytes, bool quiet) const;
  Step DecodeEscape(std::string_view bytes, bool quiet) const;
  Step DecodeControlSequence(std::string_view bytes, bool quiet) const;
  Step DecodeSs3(std::string_view bytes, bool quiet) const;
  // A DCS or OSC string, up to its ending.
  static Step DecodeAnswerString(std::string_view bytes, bool quiet);
  Step DecodeUtf8(std::string_view bytes, bool quiet) const;
  // A sequence that needs more bytes: it waits for them until the bytes have gone quiet.
  static Step Unfinished(std::string_view bytes, bool quiet);
  Step DecodeAscii(std::string_view bytes) const;
  void Compact();

  struct Sequence {
    std::string bytes;
    Key key;
  };

  Options options_;
  std::vector<Sequence> sequences_;
  std::string pending_;
  std::size_t position_ = 0;  // bytes of pending_ already decoded
  Milliseconds last_byte_at_ = 0;
  bool after_return_ = false;  // the last key was a CR, so a LF right after it belongs to it
  bool skipping_ = false;
  // Where a quiet moment came between the bytes held: each a place in pending_, ascending.
  std::vector<std::size_t> quiet_ends_;
  std::optional<Milliseconds> answers_until_;
  std::vector<std::string> answers_;
};

}  // namespace zewp::terminal
