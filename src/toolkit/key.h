// Keys as values: what the keyboard gives a script, with a name for every key the set uses. The
// key decoder, the browser's keyboard, the scripted device, the tests and the bench all speak it.
#pragma once

#include <cstdint>

namespace zewp::toolkit {

// A key as the scripts see it: one character (code page 437), or NUL and the scan code of a key
// without a character.
struct Key {
  std::uint8_t character = 0;
  std::uint8_t scan_code = 0;  // only for a key without a character

  static constexpr Key Char(char character) { return Key{static_cast<std::uint8_t>(character), 0}; }
  static constexpr Key Scan(int scan_code) { return Key{0, static_cast<std::uint8_t>(scan_code)}; }

  // NUL and a scan code: two characters where a key spec counts them.
  constexpr bool extended() const { return character == 0; }
  constexpr int length() const { return extended() ? 2 : 1; }
  // The character, or for an extended key its scan code: what a key spec compares.
  constexpr int last_code() const { return extended() ? scan_code : character; }
  // A character the learner can type into a name or a line: printable ASCII.
  constexpr bool printable() const { return character >= ' ' && character <= '~'; }

  friend constexpr bool operator==(Key, Key) = default;
};

namespace keys {

inline constexpr Key kBackspace = Key::Char(8);
inline constexpr Key kTab = Key::Char(9);
inline constexpr Key kReturn = Key::Char(13);
inline constexpr Key kEscape = Key::Char(27);
inline constexpr Key kSpace = Key::Char(' ');
inline constexpr Key kPlus = Key::Char('+');

inline constexpr Key kShiftTab = Key::Scan(15);
inline constexpr Key kHome = Key::Scan(71);
inline constexpr Key kUp = Key::Scan(72);
inline constexpr Key kPageUp = Key::Scan(73);
inline constexpr Key kLeft = Key::Scan(75);
inline constexpr Key kRight = Key::Scan(77);
inline constexpr Key kEnd = Key::Scan(79);
inline constexpr Key kDown = Key::Scan(80);
inline constexpr Key kPageDown = Key::Scan(81);
inline constexpr Key kInsert = Key::Scan(82);
inline constexpr Key kDelete = Key::Scan(83);
inline constexpr Key kF11 = Key::Scan(133);
inline constexpr Key kF12 = Key::Scan(134);

// F1-F10 have the scan codes 59-68.
constexpr Key FunctionKey(int number) { return Key::Scan(58 + number); }

// Ctrl-C and Ctrl-Z as the keyboard sends them: a terminal acts on them and never hands them on.
inline constexpr char kCtrlC = 3;
inline constexpr char kCtrlZ = 26;

}  // namespace keys
}  // namespace zewp::toolkit
