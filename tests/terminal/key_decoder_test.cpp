#include "terminal/input/key_decoder.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "support/test_keys.h"

namespace zewp::terminal {
namespace {

using Keys = testing::KeyList;

namespace keys = toolkit::keys;
Key F(int n) { return keys::FunctionKey(n); }

// Everything the decoder makes of the bytes once the terminal has gone quiet.
Keys DecodeAll(KeyDecoder& decoder, std::string_view bytes) {
  decoder.Feed(bytes, 0);
  Keys keys;
  while (auto key = decoder.Next(1000)) keys.push_back(*key);
  return keys;
}

Keys DecodeAll(std::string_view bytes) {
  KeyDecoder decoder;
  return DecodeAll(decoder, bytes);
}

struct Case {
  const char* what;
  std::string bytes;
  Keys keys;
};

void ExpectCases(const std::vector<Case>& cases) {
  for (const Case& c : cases) EXPECT_EQ(DecodeAll(c.bytes), c.keys) << c.what;
}

TEST(KeyDecoder, CursorAndEditingKeysInBothCursorKeyModes) {
  ExpectCases({
      {"right CSI", "\x1b[C", {keys::kRight}},    {"right SS3", "\x1bOC", {keys::kRight}},
      {"left CSI", "\x1b[D", {keys::kLeft}},      {"left SS3", "\x1bOD", {keys::kLeft}},
      {"up CSI", "\x1b[A", {keys::kUp}},          {"up SS3", "\x1bOA", {keys::kUp}},
      {"down CSI", "\x1b[B", {keys::kDown}},      {"down SS3", "\x1bOB", {keys::kDown}},
      {"home CSI H", "\x1b[H", {keys::kHome}},    {"home SS3 H", "\x1bOH", {keys::kHome}},
      {"home 1~", "\x1b[1~", {keys::kHome}},      {"home 7~", "\x1b[7~", {keys::kHome}},
      {"end CSI F", "\x1b[F", {keys::kEnd}},      {"end SS3 F", "\x1bOF", {keys::kEnd}},
      {"end 4~", "\x1b[4~", {keys::kEnd}},        {"end 8~", "\x1b[8~", {keys::kEnd}},
      {"insert", "\x1b[2~", {keys::kInsert}},     {"delete", "\x1b[3~", {keys::kDelete}},
      {"page up", "\x1b[5~", {keys::kPageUp}},    {"page down", "\x1b[6~", {keys::kPageDown}},
      {"shift tab", "\x1b[Z", {keys::kShiftTab}},
  });
}

TEST(KeyDecoder, FunctionKeysInBothForms) {
  ExpectCases({
      {"F1 SS3", "\x1bOP", {F(1)}},
      {"F2 SS3", "\x1bOQ", {F(2)}},
      {"F3 SS3", "\x1bOR", {F(3)}},
      {"F4 SS3", "\x1bOS", {F(4)}},
      {"F1 CSI", "\x1b[11~", {F(1)}},
      {"F2 CSI", "\x1b[12~", {F(2)}},
      {"F3 CSI", "\x1b[13~", {F(3)}},
      {"F4 CSI", "\x1b[14~", {F(4)}},
      {"F5", "\x1b[15~", {F(5)}},
      {"F6", "\x1b[17~", {F(6)}},
      {"F7", "\x1b[18~", {F(7)}},
      {"F8", "\x1b[19~", {F(8)}},
      {"F9", "\x1b[20~", {F(9)}},
      {"F10", "\x1b[21~", {F(10)}},
      {"no 16~", "\x1b[16~", {}},
  });
}

TEST(KeyDecoder, ModifierFormsMapToTheSameKey) {
  ExpectCases({
      {"ctrl right", "\x1b[1;5C", {keys::kRight}},
      {"shift up", "\x1b[1;2A", {keys::kUp}},
      {"alt home", "\x1b[1;3H", {keys::kHome}},
      {"ctrl delete", "\x1b[3;5~", {keys::kDelete}},
      {"shift F1", "\x1b[1;2P", {F(1)}},
      {"ctrl F5", "\x1b[15;5~", {F(5)}},
      {"old SS3 ctrl right", "\x1bO5C", {keys::kRight}},
      // A count before a letter is a cursor movement, not a key.
      {"CSI 2C", "\x1b[2C", {}},
  });
}

TEST(KeyDecoder, KeypadAndControlCharacters) {
  ExpectCases({
      {"keypad plus, application", "\x1bOk", {"+"}},
      {"keypad enter, application", "\x1bOM", {"\r"}},
      {"keypad plus, numeric", "+", {"+"}},
      {"keypad 7, application", "\x1bOw", {"7"}},
      {"DEL is backspace", "\x7f", {"\b"}},
      {"BS is backspace", "\b", {"\b"}},
      {"tab", "\t", {"\t"}},
      {"CR", "\r", {"\r"}},
      {"lone LF", "\n", {"\r"}},
      {"CR LF is one Return", "\r\n", {"\r"}},
      {"two CRs", "\r\r", {"\r", "\r"}},
      {"two LFs", "\n\n", {"\r", "\r"}},
      {"CR LF LF", "\r\n\n", {"\r", "\r"}},
      {"LF after a key after CR", "\ra\n", {"\r", "a", "\r"}},
      {"NUL dropped", std::string("a\0b", 3), {"a", "b"}},
      {"plain text", "Ze c", {"Z", "e", " ", "c"}},
  });
}

TEST(KeyDecoder, Utf8CharactersOfTheCodePageArriveAsTheirCode) {
  ExpectCases({
      {"e acute", "\xC3\xA9", {"\x82"}},
      {"double box corner", "╔", {"\xC9"}},
      {"full block", "█", {"\xDB"}},
      {"between ASCII",
       "a\xC3\xBC"
       "b",
       {"a", "\x81", "b"}},
      {"euro sign is not in the code page", "€x", {"x"}},
      {"smiley is a control code's glyph", "☺x", {"x"}},
      {"house glyph of 127", "⌂x", {"x"}},
      {"lead byte then ASCII",
       "\xC3"
       "A",
       {"A"}},
      {"stray continuation", "\x80x", {"x"}},
      {"overlong slash",
       "\xC0\xAF"
       "x",
       {"x"}},
      {"overlong three bytes",
       "\xE0\x80\xAF"
       "x",
       {"x"}},
      {"surrogate",
       "\xED\xA0\x80"
       "x",
       {"x"}},
      {"beyond U+10FFFF",
       "\xF4\x90\x80\x80"
       "x",
       {"x"}},
      {"invalid byte",
       "\xFF\xFE"
       "x",
       {"x"}},
      {"broken in the middle",
       "\xE2\x95"
       "x",
       {"x"}},
      {"Latin-1 e acute before ASCII",
       "\xE9"
       "x",
       {"x"}},
  });
}

TEST(KeyDecoder, UnknownSequencesAreDroppedWhole) {
  ExpectCases({
      {"unknown tilde number", "\x1b[99~x", {"x"}},
      {"bracketed paste", "\x1b[200~hi\x1b[201~", {"h", "i"}},
      {"device attributes report", "\x1b[?1;2cx", {"x"}},
      {"mouse report", "\x1b[<0;3;4Mx", {"x"}},
      {"focus in", "\x1b[Ix", {"x"}},
      {"unknown SS3", "\x1bOZx", {"x"}},
      {"intermediate byte", "\x1b[1 qx", {"x"}},
      {"control byte breaks it off", "\x1b[1\tx", {"\t", "x"}},
      {"escape breaks it off", "\x1b[1\x1b[A", {keys::kUp}},
      {"overlong sequence", "\x1b[" + std::string(200, '1') + "Az", {"z"}},
      {"overlong SS3", "\x1bO" + std::string(200, '1') + "Cz", {"z"}},
  });
}

TEST(KeyDecoder, EscapeBeforeAnOrdinaryByteIsTheEscapeKey) {
  ExpectCases({
      {"escape x", "\x1bx", {"\x1b", "x"}},
      {"two escapes", "\x1b\x1b", {"\x1b", "\x1b"}},
      {"escape then a key", "\x1b\x1b[C", {"\x1b", keys::kRight}},
      {"escape then return", "\x1b\r", {"\x1b", "\r"}},
  });
}

TEST(KeyDecoder, LoneEscapeIsTakenOnceTheDelayHasPassed) {
  KeyDecoder decoder;  // 50 ms
  decoder.Feed("\x1b", 1000);
  EXPECT_EQ(decoder.Next(1000), std::nullopt);
  EXPECT_EQ(decoder.Next(1049), std::nullopt);
  EXPECT_EQ(decoder.Deadline(), 1050);
  EXPECT_EQ(decoder.Next(1050), keys::kEscape);
  EXPECT_EQ(decoder.Deadline(), std::nullopt);
  EXPECT_FALSE(decoder.holding());

  KeyDecoder slow(KeyDecoder::Options{100});
  slow.Feed("\x1b", 0);
  EXPECT_EQ(slow.Next(99), std::nullopt);
  EXPECT_EQ(slow.Next(100), keys::kEscape);
}

// ESCDELAY=0: an Escape alone is the Escape key at once, but the bytes of a sequence fed at one
// moment, one at a time as the input reads them, came together and are one key.
TEST(KeyDecoder, WithNoDelayASequenceFedAtOneMomentIsOneKey) {
  KeyDecoder decoder(KeyDecoder::Options{0});
  for (const char byte : std::string("\x1b[A\x1bOQ\x1b[1;5C")) decoder.Feed(std::string(1, byte), 10);
  EXPECT_EQ(decoder.Next(10), keys::kUp);
  EXPECT_EQ(decoder.Next(10), F(2));
  EXPECT_EQ(decoder.Next(10), keys::kRight);
  EXPECT_FALSE(decoder.holding());

  decoder.Feed("\x1b", 20);
  EXPECT_EQ(decoder.Deadline(), 20);
  EXPECT_EQ(decoder.Next(20), keys::kEscape);
  decoder.Feed("[", 21);  // a moment later: a key of its own
  EXPECT_EQ(decoder.Next(21), Key::Char('['));
}

TEST(KeyDecoder, SequenceSplitAcrossReadsWithinTheDelay) {
  KeyDecoder decoder;
  decoder.Feed("\x1b", 0);
  EXPECT_EQ(decoder.Next(30), std::nullopt);
  decoder.Feed("[", 30);
  EXPECT_EQ(decoder.Next(60), std::nullopt);  // 30 ms after the last byte
  EXPECT_EQ(decoder.Deadline(), 80);
  decoder.Feed("1;5", 70);
  decoder.Feed("C", 110);
  EXPECT_EQ(decoder.Next(110), keys::kRight);

  // A UTF-8 character split between reads.
  decoder.Feed("\xE2\x95", 200);
  EXPECT_EQ(decoder.Next(240), std::nullopt);
  decoder.Feed("\x94", 240);
  EXPECT_EQ(decoder.Next(240), Key::Char('\xC9'));
}

TEST(KeyDecoder, EscapeAndBracketTypedSlowlyAreTwoKeys) {
  KeyDecoder decoder;
  decoder.Feed("\x1b[", 0);
  EXPECT_EQ(decoder.Next(50), keys::kEscape);
  EXPECT_EQ(decoder.Next(50), Key::Char('['));

  decoder.Feed("\x1b", 100);
  EXPECT_EQ(decoder.Next(200), keys::kEscape);
  decoder.Feed("[A", 300);  // after the Escape was taken: two characters
  EXPECT_EQ(decoder.Next(300), Key::Char('['));
  EXPECT_EQ(decoder.Next(300), Key::Char('A'));
}

TEST(KeyDecoder, AnUnfinishedSequenceEndsAtTheEscapeDelayAndWhatFollowsIsKeysOfItsOwn) {
  struct Prefix {
    const char* what;
    std::string bytes;
    Keys at_delay;     // what the bytes make once they have stayed quiet for the delay
    bool held = true;  // held after it was looked at at once (else dropped already)
  };
  const Prefix prefixes[] = {
      {"lone Escape", "\x1b", {"\x1b"}},         {"Escape and [", "\x1b[", {"\x1b", "["}},
      {"Escape and O", "\x1bO", {"\x1b", "O"}},  {"a parameter", "\x1b[1", {}},
      {"a parameter and ;", "\x1b[1;", {}},      {"a modifier", "\x1b[1;5", {}},
      {"SS3 and a modifier", "\x1bO5", {}},      {"a private marker", "\x1b[?", {}},
      {"a mouse report begun", "\x1b[<", {}},    {"a mouse report half sent", "\x1b[<0;3", {}},
      {"a character cut short", "\xE2\x95", {}}, {"an overlong sequence", "\x1b[" + std::string(20, '1'), {}, false},
  };
  for (const Prefix& prefix : prefixes) {
    SCOPED_TRACE(prefix.what);
    {
      // Looked at in time, as a key wait wakes at the deadline.
      KeyDecoder decoder;  // 50 ms
      decoder.Feed(prefix.bytes, 0);
      EXPECT_EQ(decoder.Next(0), std::nullopt);
      EXPECT_EQ(decoder.holding(), prefix.held);
      if (prefix.held) {
        EXPECT_EQ(decoder.Deadline(), 50);
      }
      EXPECT_EQ(decoder.Next(49), std::nullopt);
      Keys keys;
      while (auto key = decoder.Next(50)) keys.push_back(*key);
      EXPECT_EQ(keys, prefix.at_delay);
      EXPECT_FALSE(decoder.holding());
      EXPECT_EQ(decoder.Deadline(), std::nullopt);
      decoder.Feed("d", 1000);
      EXPECT_EQ(decoder.Next(1000), Key::Char('d'));
    }
    {
      // Looked at only after the next key came (keys held while the window was too small).
      KeyDecoder decoder;
      decoder.Feed(prefix.bytes, 0);
      decoder.Feed("d", 1000);
      Keys keys = prefix.at_delay;
      keys.push_back("d");
      EXPECT_EQ(DecodeAll(decoder, ""), keys);
    }
  }
  // Within the delay the bytes still finish the sequence.
  KeyDecoder decoder;
  decoder.Feed("\x1b[1;", 0);
  decoder.Feed("5D", 40);
  EXPECT_EQ(decoder.Next(40), keys::kLeft);
}

TEST(KeyDecoder, TerminalDatabaseSequencesComeFirst) {
  KeyDecoder decoder;
  decoder.AddSequence("\x1b[[A", F(1));  // a console whose F1 is not an xterm form
  decoder.AddSequence("\x1b[[E", F(5));
  decoder.AddSequence("x", F(9));  // no Escape first: not taken
  EXPECT_EQ(DecodeAll(decoder, "\x1b[[A\x1b[[E\x1b[Ax"), (Keys{F(1), F(5), keys::kUp, "x"}));

  // Its prefix waits for the rest within the delay; after it, the generic reading decides.
  decoder.Feed("\x1b[[", 0);
  EXPECT_EQ(decoder.Next(10), std::nullopt);
  decoder.Feed("A", 20);
  EXPECT_EQ(decoder.Next(20), F(1));
  decoder.Feed("\x1b[[", 100);
  EXPECT_EQ(decoder.Next(150), std::nullopt);  // ESC [ [ is an unknown sequence: dropped
  EXPECT_FALSE(decoder.holding());
}

TEST(KeyDecoder, BurstOfMixedKeysInOddChunksLosesNone) {
  struct Piece {
    std::string bytes;
    Keys keys;
  };
  const std::vector<Piece> pieces = {
      {"a", {"a"}},
      {"\x1b[C", {keys::kRight}},
      {"\x1bOP", {F(1)}},
      {"\r\n", {"\r"}},
      {"\x7f", {"\b"}},
      {"\xC3\xA9", {"\x82"}},
      {"\x1b[1;5D", {keys::kLeft}},
      {"\x1bOk", {"+"}},
      {"\x1b[21~", {F(10)}},
      {"\x1b[200~", {}},
      {"Z", {"Z"}},
      {"\x1b\x1b[B", {"\x1b", keys::kDown}},
      {"\t", {"\t"}},
      {"╝", {"\xBC"}},
      {"\x1b[3~", {keys::kDelete}},
  };
  std::string bytes;
  Keys expected;
  for (int round = 0; round < 300; ++round) {
    for (const Piece& piece : pieces) {
      bytes += piece.bytes;
      expected.insert(expected.end(), piece.keys.begin(), piece.keys.end());
    }
  }
  std::mt19937 random(7);
  KeyDecoder decoder;
  Keys keys;
  std::size_t at = 0;
  Milliseconds now = 0;
  while (at < bytes.size()) {
    const std::size_t chunk = std::uniform_int_distribution<std::size_t>(1, 700)(random);
    decoder.Feed(std::string_view(bytes).substr(at, chunk), now);
    at += chunk;
    // Keys are taken while the burst is still arriving, before the escape delay passes.
    for (int i = 0; i < 3; ++i) {
      if (auto key = decoder.Next(now)) keys.push_back(*key);
    }
    now += 1;
  }
  while (auto key = decoder.Next(now + 1000)) keys.push_back(*key);
  EXPECT_EQ(keys.size(), expected.size());
  EXPECT_EQ(keys, expected);
}

// After the questions at start: the terminal's answers come among the keys typed meanwhile, and
// a report of the cursor's position, asked last, ends the wait for them.
TEST(KeyDecoder, AwaitedAnswersAreSetApartWholeAndNeverTakenAsKeys) {
  const std::string style = "\x1bP1$r2 q\x1b\\";
  const std::string color = "\x1b]12;rgb:cccc/cccc/cccc\x1b\\";
  const std::string palette = "\x1b]4;0;rgb:0/0/0\x07";
  const std::string position = "\x1b[1;2R";  // the form of Shift-F3 too
  struct AnswerCase {
    const char* what;
    std::string bytes;
    Milliseconds awaited_until;
    Keys keys;
    std::vector<std::string> answers;
  };
  const AnswerCase cases[] = {
      {"answers among keys, then the same report as a key",
       "x" + style + color + palette + "y" + position + position,
       5000,
       {Key::Char('x'), Key::Char('y'), F(3)},
       {style, color, palette, position}},
      {"not awaited: Escape and the letter, as Alt-P",
       "\x1bPq",
       0,
       {keys::kEscape, Key::Char('P'), Key::Char('q')},
       {}},
      {"awaited, Alt-P alone: the same once the delay has passed", "\x1bP", 5000, {keys::kEscape, Key::Char('P')}, {}},
      {"a string broken off by a key's sequence", "\x1bP1$r\x1bOC", 5000, {keys::kRight}, {}},
  };
  for (const AnswerCase& c : cases) {
    KeyDecoder decoder;
    if (c.awaited_until > 0) decoder.AwaitAnswers(c.awaited_until);
    EXPECT_EQ(DecodeAll(decoder, c.bytes), c.keys) << c.what;
    EXPECT_EQ(decoder.TakeAnswers(), c.answers) << c.what;
  }
  // Awaited no longer once the time is up.
  KeyDecoder late;
  late.AwaitAnswers(500);
  late.Feed(style, 600);
  Keys keys;
  while (auto key = late.Next(2000)) keys.push_back(*key);
  EXPECT_TRUE(late.TakeAnswers().empty());
  EXPECT_EQ(keys.front(), keys::kEscape);
}

TEST(KeyDecoder, AnyByteStreamGivesOnlyWellFormedKeys) {
  std::mt19937 random(2024);
  KeyDecoder decoder;
  decoder.AddSequence("\x1b[[A", F(1));
  Milliseconds now = 0;
  long keys = 0;
  for (int round = 0; round < 20000; ++round) {
    std::string chunk;
    const int length = std::uniform_int_distribution<int>(1, 24)(random);
    for (int i = 0; i < length; ++i) {
      // Weighted towards the bytes that open and carry sequences.
      static const char kInteresting[] = "\x1b[O;0123~ABCP\r\n\x7f\xC3\xA9\xE2\x95\x80\xFF";
      const int pick = std::uniform_int_distribution<int>(0, 3)(random);
      chunk += pick == 0 ? static_cast<char>(random() & 0xFF) : kInteresting[random() % (sizeof kInteresting - 1)];
    }
    decoder.Feed(chunk, now);
    now += std::uniform_int_distribution<int>(0, 80)(random);
    const auto check = [&](Key key) {
      ++keys;
      const bool character = key.character != 0 && key.scan_code == 0;
      const bool extended = key.character == 0 && key.scan_code != 0;
      EXPECT_TRUE(character || extended) << "key " << int(key.character) << "," << int(key.scan_code);
    };
    while (auto key = decoder.Next(now)) check(*key);
    if (auto deadline = decoder.Deadline()) {
      // Waiting until the deadline settles what it was for: no second wake-up for the same bytes.
      now = std::max(now, *deadline);
      while (auto key = decoder.Next(now)) check(*key);
      ASSERT_EQ(decoder.Deadline(), std::nullopt);
    }
    if (::testing::Test::HasFailure()) break;
  }
  EXPECT_GT(keys, 1000);
}

}  // namespace
}  // namespace zewp::terminal
