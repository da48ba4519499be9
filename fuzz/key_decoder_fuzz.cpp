// The terminal key decoder with any byte stream, fed in chunks of any size at any times, with a
// few sequences of a terminal's own entry added. Invariants: every key is one byte or NUL and a
// scan code; no key is invented (never more keys than bytes); Next makes nothing new before the
// Deadline, there is a Deadline whenever bytes are held, and every held byte is decided once it
// has passed; the keys do not depend on how bytes that arrive together are split into reads; and
// whatever came before, two letters and a Return typed after a quiet moment arrive as exactly
// those keys. While the terminal's answers are awaited, each answer set apart is whole (a DCS or
// OSC string with its ending, or a cursor position report), and what it tells of the cursor is of
// the forms that may be written back.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_check.h"
#include "terminal/input/key_decoder.h"
#include "terminal/input/terminal_answers.h"

namespace {

using namespace zewp::terminal;

namespace keys = zewp::toolkit::keys;

// Every key without a character that the decoder knows.
constexpr Key kExtendedKeys[] = {
    keys::kShiftTab,
    keys::FunctionKey(1),
    keys::FunctionKey(2),
    keys::FunctionKey(3),
    keys::FunctionKey(4),
    keys::FunctionKey(5),
    keys::FunctionKey(6),
    keys::FunctionKey(7),
    keys::FunctionKey(8),
    keys::FunctionKey(9),
    keys::FunctionKey(10),
    keys::kHome,
    keys::kUp,
    keys::kPageUp,
    keys::kLeft,
    keys::kRight,
    keys::kEnd,
    keys::kDown,
    keys::kPageDown,
    keys::kInsert,
    keys::kDelete,
    keys::kF11,
    keys::kF12,
};

struct Setup {
  KeyDecoder::Options options;
  std::vector<std::pair<std::string, Key>> sequences;
  std::optional<Milliseconds> answers_until;
};

KeyDecoder MakeDecoder(const Setup& setup, KeyDecoder::Options options) {
  KeyDecoder decoder(options);
  for (const auto& [bytes, key] : setup.sequences) decoder.AddSequence(bytes, key);
  if (setup.answers_until) decoder.AwaitAnswers(*setup.answers_until);
  return decoder;
}

void CheckAnswers(KeyDecoder& decoder) {
  for (const std::string& answer : decoder.TakeAnswers()) {
    const std::string_view text = answer;
    const bool string = (text.starts_with("\x1bP") || text.starts_with("\x1b]")) &&
                        (text.ends_with("\x1b\\") || (text[1] == ']' && text.ends_with('\x07')));
    FUZZ_CHECK(answer.size() <= 256 && (string || (text.starts_with("\x1b[") && text.ends_with('R'))));
    FoundCursor found;
    ReadAnswer(answer, 0, found);
    FUZZ_CHECK(!found.style || IsCursorStyle(*found.style));
    FUZZ_CHECK(!found.color || IsRgbColor(*found.color));
  }
}

void CheckKey(Key key) {
  if (!key.extended()) {
    // DEL arrives as Backspace (8).
    FUZZ_CHECK(key.character != 0x7F && key.scan_code == 0);
    return;
  }
  FUZZ_CHECK(std::find(std::begin(kExtendedKeys), std::end(kExtendedKeys), key) != std::end(kExtendedKeys));
}

// Every key the decoder has at this time; a decoder that keeps giving keys without bytes hangs.
void Drain(KeyDecoder& decoder, Milliseconds now, std::size_t bytes_fed, std::vector<Key>& keys) {
  while (std::optional<Key> key = decoder.Next(now)) {
    keys.push_back(*key);
    FUZZ_CHECK(keys.size() <= bytes_fed);
  }
  CheckAnswers(decoder);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  Setup setup;
  setup.options.escape_delay = input.ConsumeIntegralInRange<Milliseconds>(0, 200);
  if (input.ConsumeBool()) setup.answers_until = input.ConsumeIntegralInRange<Milliseconds>(0, 3000);
  // A terminal entry's key strings: Escape and printable bytes.
  for (int count = input.ConsumeIntegralInRange(0, 3); count > 0; --count) {
    std::string bytes = "\x1b";
    for (int length = input.ConsumeIntegralInRange(1, 5); length > 0; --length) {
      bytes += static_cast<char>(input.ConsumeIntegralInRange(0x20, 0x7E));
    }
    setup.sequences.emplace_back(bytes, input.PickValueInArray(kExtendedKeys));
  }

  KeyDecoder decoder = MakeDecoder(setup, setup.options);
  // Never more keys or chunks than bytes: room for all of them at once, not a regrowth per few keys.
  std::vector<Key> keys;
  keys.reserve(size);
  // Every byte fed, and where each chunk of them ends.
  std::string all;
  all.reserve(size);
  std::vector<std::size_t> chunk_ends;
  chunk_ends.reserve(size);
  Milliseconds now = 0;
  while (input.remaining_bytes() > 0) {
    now += input.ConsumeIntegralInRange<Milliseconds>(0, 300);
    const std::string chunk = input.ConsumeRandomLengthString(64);
    all += chunk;
    chunk_ends.push_back(all.size());
    decoder.Feed(chunk, now);
    Drain(decoder, now, all.size(), keys);
    // Held bytes without a deadline would wait for more bytes, which may never come.
    FUZZ_CHECK(!decoder.holding() || decoder.Deadline());

    if (const std::optional<Milliseconds> deadline = decoder.Deadline(); deadline && *deadline > now) {
      FUZZ_CHECK(!decoder.Next(*deadline - 1));
    }
    if (input.ConsumeBool()) {
      // A quiet moment with no bytes: past the escape delay every held Escape is decided.
      now += setup.options.escape_delay + input.ConsumeIntegralInRange<Milliseconds>(0, 50);
      Drain(decoder, now, all.size(), keys);
      FUZZ_CHECK(!decoder.Deadline());
    }
  }
  now += setup.options.escape_delay;
  Drain(decoder, now, all.size(), keys);
  FUZZ_CHECK(!decoder.Deadline());
  for (const Key& key : keys) CheckKey(key);

  // The same bytes all arriving at once, read whole or in the fuzzer's chunks: the same keys.
  KeyDecoder::Options together = setup.options;
  together.escape_delay = std::max<Milliseconds>(together.escape_delay, 1);
  KeyDecoder whole = MakeDecoder(setup, together);
  KeyDecoder split = MakeDecoder(setup, together);
  std::vector<Key> whole_keys, split_keys;
  whole_keys.reserve(size);
  split_keys.reserve(size);
  std::size_t chunk_start = 0;
  for (const std::size_t chunk_end : chunk_ends) {
    split.Feed(std::string_view(all).substr(chunk_start, chunk_end - chunk_start), 0);
    Drain(split, 0, chunk_end, split_keys);
    chunk_start = chunk_end;
  }
  whole.Feed(all, 0);
  Drain(whole, 0, all.size(), whole_keys);
  Drain(whole, together.escape_delay, all.size(), whole_keys);
  Drain(split, together.escape_delay, all.size(), split_keys);
  FUZZ_CHECK(whole_keys == split_keys);

  // No garbage swallows what the learner types next: a quiet moment ends any unfinished sequence.
  now += 1000;
  decoder.Feed("zq\r", now);
  constexpr Key kTyped[] = {Key::Char('z'), Key::Char('q'), keys::kReturn};
  std::vector<Key> after;
  after.reserve(std::size(kTyped));
  Drain(decoder, now, 3, after);
  FUZZ_CHECK(std::equal(after.begin(), after.end(), std::begin(kTyped), std::end(kTyped)));
  return 0;
}
