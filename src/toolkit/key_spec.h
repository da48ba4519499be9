// The key spec of the expected-key checker: " 2,77" names RIGHT ARROW, " 1,43\B" EXECUTE or
// Return with the wrong-key tone. Reading a key spec is pure, so it can be tested and fuzzed alone.
#pragma once

#include <string_view>

namespace zewp::toolkit {

struct KeySpec {
  bool beep_mode = false;
  int length = 0;                // 1: a key with a character code; 2: NUL and a scan code
  int code = 0;                  // the character code or the scan code
  bool accepts_return = false;   // the code text is exactly "43": Return stands for EXECUTE
  int count = 1;                 // presses wanted; below 1 no key is read
};

KeySpec ReadKeySpec(std::string_view text);

// The numeric value of a text: leading blanks skipped, an optional sign and decimal digits read,
// the first other character ending the number; no digits give 0. Saturates at the int range.
int NumericValue(std::string_view text);

// True when the text holds the beep marker "\B" (backslash, capital B) anywhere.
bool HasBeepMarker(std::string_view text);
// The text without its marker: trailing blanks removed, then the last two characters.
std::string_view WithoutBeepMarker(std::string_view text);

}  // namespace zewp::toolkit
