// The key spec of the expected-key checker: " 2,77" names RIGHT ARROW, " 1,43\B" EXECUTE or
// Return with the wrong-key tone. Reading a key spec is pure and works at compile time, so a
// script's key spec is checked when the program is built, and the reader is fuzzed alone.
#pragma once

#include <climits>
#include <string_view>

namespace zewp::toolkit {

struct KeySpec {
  bool beep_mode = false;
  int length = 0;               // 1: a key with a character code; 2: NUL and a scan code
  int code = 0;                 // the character code or the scan code
  bool accepts_return = false;  // the code text is exactly "43": Return stands for EXECUTE
  int count = 1;                // presses wanted; below 1 no key is read
};

inline constexpr std::string_view kBeepMarker = "\\B";

// The numeric value of a text: leading blanks skipped, an optional sign and decimal digits read,
// the first other character ending the number; no digits give 0. Saturates at the int range.
constexpr int NumericValue(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  // Accumulated towards the sign's side, so INT_MIN is reachable and nothing overflows.
  int value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    const int digit = text[i] - '0';
    if (negative) {
      if (value < (INT_MIN + digit) / 10) return INT_MIN;
      value = value * 10 - digit;
    } else {
      if (value > (INT_MAX - digit) / 10) return INT_MAX;
      value = value * 10 + digit;
    }
  }
  return value;
}

// True when the text holds the beep marker "\B" (backslash, capital B) anywhere.
constexpr bool HasBeepMarker(std::string_view text) { return text.find(kBeepMarker) != std::string_view::npos; }

// The text without its marker: trailing blanks removed, then the last two characters.
constexpr std::string_view WithoutBeepMarker(std::string_view text) {
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  // The marker is taken to be the last two characters wherever it actually stood.
  text.remove_suffix(text.size() < 2 ? text.size() : 2);
  return text;
}

constexpr KeySpec ReadKeySpec(std::string_view text) {
  KeySpec key_spec;
  key_spec.beep_mode = HasBeepMarker(text);
  if (key_spec.beep_mode) text = WithoutBeepMarker(text);

  // Without a comma the whole text is the length and the code is 0.
  const std::size_t first_comma = text.find(',');
  const std::string_view length_text = text.substr(0, first_comma);
  const std::string_view rest =
      first_comma == std::string_view::npos ? std::string_view{} : text.substr(first_comma + 1);

  std::string_view code_text = rest;
  std::string_view count_text = "1";
  if (const std::size_t second_comma = rest.find(','); second_comma != std::string_view::npos) {
    code_text = rest.substr(0, second_comma);
    count_text = rest.substr(second_comma + 1);
  }

  key_spec.length = NumericValue(length_text);
  key_spec.code = NumericValue(code_text);
  key_spec.accepts_return = code_text == "43";
  const int count = NumericValue(count_text);
  key_spec.count = count == 0 ? 1 : count;  // an empty text has the value 0 as well
  return key_spec;
}

// A key spec a script can name: a key of one character or NUL and a scan code, a code that a key
// can have, at least one press, and the beep marker, if any, at its end.
constexpr bool NamesAKey(std::string_view text) {
  if (text.find(',') == std::string_view::npos) return false;
  if (HasBeepMarker(text) && !text.ends_with(kBeepMarker)) return false;
  const KeySpec key_spec = ReadKeySpec(text);
  return (key_spec.length == 1 || key_spec.length == 2) && key_spec.code >= 0 && key_spec.code <= 255 &&
         key_spec.count >= 1;
}

// A key spec as a script writes it, checked when the program is compiled: a mistyped key spec is
// a build error and never reaches a learner.
class KeySpecText {
 public:
  consteval KeySpecText(const char* text) : KeySpecText(std::string_view(text)) {}
  consteval KeySpecText(std::string_view text) : text_(text) {
    if (!NamesAKey(text)) throw "this key spec names no key: write the length (1 or 2), a comma and the code";
  }
  constexpr std::string_view text() const { return text_; }

 private:
  std::string_view text_;
};

}  // namespace zewp::toolkit
