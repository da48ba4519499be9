#include "terminal/input/key_decoder.h"

#include <algorithm>
#include <array>
#include <utility>

#include "toolkit/typed_character.h"

namespace zewp::terminal {
namespace {

constexpr char kEscapeByte = 0x1B;
using namespace toolkit::keys;

// A control sequence with more parameter bytes than this is no key; the rest of it is skipped.
constexpr std::size_t kLongestParameters = 16;
// An answer's string longer than this is none that was asked for; what came of it is dropped.
constexpr std::size_t kLongestAnswer = 256;

// The length of the cursor position report the bytes begin with, CSI ROW ; COLUMN R; 0 while they
// are only its start; none when they are not one.
std::optional<std::size_t> CursorPositionReportLength(std::string_view bytes) {
  std::size_t i = 2;
  for (int number = 0; number < 2; ++number) {
    const std::size_t digits = i;
    while (i < bytes.size() && i - digits < 5 && bytes[i] >= '0' && bytes[i] <= '9') ++i;
    if (i == bytes.size()) return 0;
    if (i == digits || bytes[i] != (number == 0 ? ';' : 'R')) return std::nullopt;
    ++i;
  }
  return i;
}

bool IsFinalByte(unsigned char byte) { return byte >= 0x40 && byte <= 0x7E; }
bool IsParameterOrIntermediate(unsigned char byte) { return byte >= 0x20 && byte <= 0x3F; }

struct LetterKey {
  char final;
  Key key;
};

// CSI <letter>, in both cursor-key modes and with modifiers (CSI 1;5C).
constexpr LetterKey kCsiLetterKeys[] = {
    {'A', kUp},       {'B', kDown},          {'C', kRight},         {'D', kLeft},          {'H', kHome},
    {'F', kEnd},      {'P', FunctionKey(1)}, {'Q', FunctionKey(2)}, {'R', FunctionKey(3)}, {'S', FunctionKey(4)},
    {'Z', kShiftTab},
};

struct NumberKey {
  int number;
  Key key;
};

// CSI <number> ~, the editing keys and the function keys.
constexpr NumberKey kCsiTildeKeys[] = {
    {1, kHome},           {2, kInsert},          {3, kDelete},         {4, kEnd},
    {5, kPageUp},         {6, kPageDown},        {7, kHome},           {8, kEnd},
    {11, FunctionKey(1)}, {12, FunctionKey(2)},  {13, FunctionKey(3)}, {14, FunctionKey(4)},
    {15, FunctionKey(5)}, {17, FunctionKey(6)},  {18, FunctionKey(7)}, {19, FunctionKey(8)},
    {20, FunctionKey(9)}, {21, FunctionKey(10)}, {23, kF11},           {24, kF12},
};

// SS3 <letter>: the cursor keys in application mode, F1-F4, and the keypad in application mode.
constexpr LetterKey kSs3Keys[] = {
    {'A', kUp},
    {'B', kDown},
    {'C', kRight},
    {'D', kLeft},
    {'H', kHome},
    {'F', kEnd},
    {'P', FunctionKey(1)},
    {'Q', FunctionKey(2)},
    {'R', FunctionKey(3)},
    {'S', FunctionKey(4)},
    {'M', kReturn},
    {'k', kPlus},
    {'m', Key::Char('-')},
    {'j', Key::Char('*')},
    {'o', Key::Char('/')},
    {'l', Key::Char(',')},
    {'n', Key::Char('.')},
    {'X', Key::Char('=')},
    {'p', Key::Char('0')},
    {'q', Key::Char('1')},
    {'r', Key::Char('2')},
    {'s', Key::Char('3')},
    {'t', Key::Char('4')},
    {'u', Key::Char('5')},
    {'v', Key::Char('6')},
    {'w', Key::Char('7')},
    {'x', Key::Char('8')},
    {'y', Key::Char('9')},
};

// The first parameter of a control sequence: digits up to the first ';'. Parameters that begin
// with a private marker (reports, mouse) or carry intermediate bytes name no key.
std::optional<int> FirstParameter(std::string_view parameters) {
  int number = 0;
  bool digits = false;
  for (char ch : parameters) {
    if (ch == ';') break;
    if (ch < '0' || ch > '9') return std::nullopt;
    digits = true;
    number = std::min(number * 10 + (ch - '0'), 100000);
  }
  for (char ch : parameters) {
    if (ch != ';' && (ch < '0' || ch > '9')) return std::nullopt;
  }
  return digits ? number : 0;
}

std::optional<Key> KeyOfControlSequence(std::string_view parameters, char final) {
  const std::optional<int> first = FirstParameter(parameters);
  if (!first) return std::nullopt;
  if (final == '~') {
    for (const NumberKey& entry : kCsiTildeKeys) {
      if (entry.number == *first) return entry.key;
    }
    return std::nullopt;
  }
  // A letter key carries no number but the 1 of its modifier form.
  if (*first > 1) return std::nullopt;
  for (const LetterKey& entry : kCsiLetterKeys) {
    if (entry.final == final) return entry.key;
  }
  return std::nullopt;
}

std::optional<Key> KeyOfSs3(char final) {
  for (const LetterKey& entry : kSs3Keys) {
    if (entry.final == final) return entry.key;
  }
  return std::nullopt;
}

}  // namespace

void KeyDecoder::AddSequence(std::string_view bytes, Key key) {
  if (bytes.size() < 2 || bytes[0] != kEscapeByte) return;
  for (Sequence& sequence : sequences_) {
    if (sequence.bytes == bytes) {
      sequence.key = key;
      return;
    }
  }
  sequences_.push_back(Sequence{std::string(bytes), key});
}

void KeyDecoder::Feed(std::string_view bytes, Milliseconds now) {
  if (bytes.empty()) return;
  // Bytes held across a quiet moment are decided as they stood then: what comes after it is no
  // part of them, however late they are looked at (a wait that holds keys looks late). Bytes fed
  // at the same moment came together, so even with no delay at all there was no quiet between.
  if (now > last_byte_at_ && now - last_byte_at_ >= options_.escape_delay) {
    if (holding()) {
      quiet_ends_.push_back(pending_.size());
    } else {
      skipping_ = false;
    }
  }
  pending_.append(bytes);
  last_byte_at_ = now;
}

void KeyDecoder::AwaitAnswers(Milliseconds until) { answers_until_ = until; }

std::vector<std::string> KeyDecoder::TakeAnswers() { return std::exchange(answers_, {}); }

std::string KeyDecoder::TakeHeld() {
  std::string held = pending_.substr(position_);
  pending_.clear();
  position_ = 0;
  quiet_ends_.clear();
  skipping_ = false;
  return held;
}

std::optional<Key> KeyDecoder::Next(Milliseconds now) {
  if (answers_until_ && now >= *answers_until_) answers_until_.reset();
  const bool quiet = now - last_byte_at_ >= options_.escape_delay;
  std::optional<Key> key;
  while (!key && position_ < pending_.size()) {
    while (!quiet_ends_.empty() && quiet_ends_.front() <= position_) {
      // The rest of an overlong sequence does not come after a quiet moment.
      skipping_ = false;
      quiet_ends_.erase(quiet_ends_.begin());
    }
    const bool before_quiet = !quiet_ends_.empty();
    const std::size_t end = before_quiet ? quiet_ends_.front() : pending_.size();
    const std::string_view rest = std::string_view(pending_).substr(position_, end - position_);
    if (skipping_) {
      const auto byte = static_cast<unsigned char>(rest[0]);
      if (IsParameterOrIntermediate(byte)) {
        ++position_;
        continue;
      }
      skipping_ = false;
      if (IsFinalByte(byte)) ++position_;
      continue;
    }
    const Step step = Decode(rest, quiet || before_quiet);
    if (step.length == 0) break;
    if (step.answer) {
      answers_.emplace_back(rest.substr(0, step.length));
      // The report of the cursor's position is the last answer to come.
      if (rest[1] == '[') answers_until_.reset();
    }
    position_ += step.length;
    skipping_ = step.skip_rest;
    key = step.key;
    // Only a CR right before it makes a LF part of the same Return.
    after_return_ = key && *key == kReturn && rest[0] == '\r';
  }
  Compact();
  return key;
}

std::optional<Milliseconds> KeyDecoder::Deadline() const {
  if (position_ >= pending_.size()) return std::nullopt;
  // Bytes held as the start of an answer are bytes of another kind once answers are awaited no
  // longer.
  const std::optional<Milliseconds> decided = HeldBytesDeadline();
  if (decided && answers_until_) return std::min(*decided, *answers_until_);
  return decided;
}

std::optional<Milliseconds> KeyDecoder::HeldBytesDeadline() const {
  // Decided by the bytes alone, with no wait.
  if (skipping_ || !quiet_ends_.empty()) return last_byte_at_;
  const std::string_view rest = std::string_view(pending_).substr(position_);
  if (Decode(rest, false).length != 0) return last_byte_at_;
  if (Decode(rest, true).length != 0) return last_byte_at_ + options_.escape_delay;
  return std::nullopt;
}

bool KeyDecoder::Unfinished() const {
  if (position_ >= pending_.size() || skipping_ || !quiet_ends_.empty()) return false;
  return Decode(std::string_view(pending_).substr(position_), false).length == 0;
}

void KeyDecoder::Compact() {
  // Dropping decoded bytes now and then keeps a long pasted burst from being copied per key.
  if (position_ == pending_.size()) {
    pending_.clear();
    position_ = 0;
    quiet_ends_.clear();
  } else if (position_ > 4096) {
    pending_.erase(0, position_);
    for (std::size_t& quiet_end : quiet_ends_) quiet_end -= std::min(quiet_end, position_);
    position_ = 0;
  }
}

KeyDecoder::Step KeyDecoder::Decode(std::string_view bytes, bool quiet) const {
  const auto byte = static_cast<unsigned char>(bytes[0]);
  if (byte == kEscapeByte) return DecodeEscape(bytes, quiet);
  if (byte >= 0x80) return DecodeUtf8(bytes, quiet);
  return DecodeAscii(bytes);
}

KeyDecoder::Step KeyDecoder::DecodeAscii(std::string_view bytes) const {
  switch (bytes[0]) {
    case '\r':
      return {1, kReturn};
    case '\n':
      if (after_return_) return {1, std::nullopt};
      return {1, kReturn};
    case 0x7F:
    case '\b':
      return {1, kBackspace};
    case '\0':
      return {1, std::nullopt};
    default:
      return {1, Key::Char(bytes[0])};
  }
}

KeyDecoder::Step KeyDecoder::DecodeEscape(std::string_view bytes, bool quiet) const {
  // The terminal's own sequences first: the longest that the bytes begin with, unless more
  // bytes could still make a longer one.
  const Sequence* match = nullptr;
  bool longer_possible = false;
  for (const Sequence& sequence : sequences_) {
    if (bytes.starts_with(sequence.bytes)) {
      if (!match || sequence.bytes.size() > match->bytes.size()) match = &sequence;
    } else if (sequence.bytes.size() > bytes.size() && std::string_view(sequence.bytes).starts_with(bytes)) {
      longer_possible = true;
    }
  }
  // An answer first: a report of the cursor's position can have the form of a key's sequence, or
  // begin with one.
  if (answers_until_ && bytes.size() >= 2) {
    if (bytes[1] == 'P' || bytes[1] == ']') return DecodeAnswerString(bytes, quiet);
    if (const std::optional<std::size_t> report = bytes[1] == '[' ? CursorPositionReportLength(bytes) : std::nullopt) {
      if (*report > 0) return {.length = *report, .answer = true};
      if (!quiet) return {};
    }
  }
  if (longer_possible && !quiet) return {};
  if (match) return {match->bytes.size(), match->key};

  if (bytes.size() == 1) {
    if (quiet) return {1, kEscape};
    return {};
  }
  if (bytes[1] == '[') return DecodeControlSequence(bytes, quiet);
  if (bytes[1] == 'O') return DecodeSs3(bytes, quiet);
  // Escape and an ordinary byte: the Escape key, then that byte as itself.
  return {1, kEscape};
}

KeyDecoder::Step KeyDecoder::DecodeControlSequence(std::string_view bytes, bool quiet) const {
  for (std::size_t i = 2; i < bytes.size(); ++i) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    if (IsFinalByte(byte)) return {i + 1, KeyOfControlSequence(bytes.substr(2, i - 2), bytes[i])};
    // A byte that cannot be part of it ends the sequence there, unknown; decoding goes on at it.
    if (!IsParameterOrIntermediate(byte)) return {i, std::nullopt};
    if (i - 1 > kLongestParameters) return {i + 1, std::nullopt, true};
  }
  return Unfinished(bytes, quiet);
}

KeyDecoder::Step KeyDecoder::DecodeSs3(std::string_view bytes, bool quiet) const {
  // Old modifier forms put digits between SS3 and its letter (SS3 5 C).
  for (std::size_t i = 2; i < bytes.size(); ++i) {
    const char ch = bytes[i];
    if ((ch >= '0' && ch <= '9') || ch == ';') {
      if (i - 1 > kLongestParameters) return {i + 1, std::nullopt, true};
      continue;
    }
    if (IsFinalByte(static_cast<unsigned char>(ch))) return {i + 1, KeyOfSs3(ch)};
    return {i, std::nullopt};
  }
  return Unfinished(bytes, quiet);
}

KeyDecoder::Step KeyDecoder::DecodeAnswerString(std::string_view bytes, bool quiet) {
  const bool operating_system = bytes[1] == ']';
  for (std::size_t i = 2; i < bytes.size(); ++i) {
    if (i >= kLongestAnswer) return {i, std::nullopt};
    if (operating_system && bytes[i] == '\x07') return {.length = i + 1, .answer = true};
    if (bytes[i] != kEscapeByte) continue;
    if (i + 1 == bytes.size()) break;
    // Only the string terminator ends it; any other Escape breaks it off, and is decoded itself.
    if (bytes[i + 1] == '\\') return {.length = i + 2, .answer = true};
    return {i, std::nullopt};
  }
  return Unfinished(bytes, quiet);
}

KeyDecoder::Step KeyDecoder::Unfinished(std::string_view bytes, bool quiet) {
  if (!quiet) return {};
  // Escape and "[" (or "O") alone after the delay were typed as keys. More of a sequence that
  // stays unfinished is dropped, as one broken off by a byte is: what comes after the delay is
  // keys of its own.
  if (bytes.size() == 2) return {1, kEscape};
  return {bytes.size(), std::nullopt};
}

KeyDecoder::Step KeyDecoder::DecodeUtf8(std::string_view bytes, bool quiet) const {
  const auto lead = static_cast<unsigned char>(bytes[0]);
  std::size_t extra = 0;
  char32_t ch = 0;
  // The second byte's range also rules out overlong forms, surrogates and values past U+10FFFF.
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    extra = 1;
    ch = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    extra = 2;
    ch = lead & 0x0F;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    extra = 3;
    ch = lead & 0x07;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return {1, std::nullopt};
  }
  for (std::size_t k = 1; k <= extra; ++k) {
    // A character cut short by a quiet moment is dropped like a malformed one.
    if (k >= bytes.size()) return quiet ? Step{k, std::nullopt} : Step{};
    const auto byte = static_cast<unsigned char>(bytes[k]);
    const bool fits = k == 1 ? byte >= low && byte <= high : (byte & 0xC0) == 0x80;
    // A malformed character is dropped; the byte that broke it is decoded on its own.
    if (!fits) return {k, std::nullopt};
    ch = (ch << 6) | (byte & 0x3F);
  }
  return {extra + 1, toolkit::KeyOfTypedCharacter(ch)};
}

}  // namespace zewp::terminal
