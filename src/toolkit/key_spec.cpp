#include "key_spec.h"

#include <climits>

namespace zewp::toolkit {
namespace {

constexpr std::string_view kBeepMarker = "\\B";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

int NumericValue(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  // Accumulated towards the sign's side, so INT_MIN is reachable and nothing overflows.
  int value = 0;
  for (; i < text.size() && IsDigit(text[i]); ++i) {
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

bool HasBeepMarker(std::string_view text) { return text.find(kBeepMarker) != std::string_view::npos; }

std::string_view WithoutBeepMarker(std::string_view text) {
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  // The marker is taken to be the last two characters wherever it actually stood.
  text.remove_suffix(text.size() < 2 ? text.size() : 2);
  return text;
}

KeySpec ReadKeySpec(std::string_view text) {
  KeySpec key_spec;
  key_spec.beep_mode = HasBeepMarker(text);
  if (key_spec.beep_mode) text = WithoutBeepMarker(text);

  // Every key spec in use has a comma; without one the whole text is the length and the code is 0.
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

}  // namespace zewp::toolkit
