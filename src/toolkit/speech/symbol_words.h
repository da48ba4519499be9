// The symbols a learner must read or type said as words, so that a listener hears them whatever
// the screen reader's punctuation setting: "cd\zewp" as "cd backslash zewp", "C>" as "C
// greater-than", "2%" as "2 percent"; and a date as a date. A symbol that is punctuation of the
// sentence stays as it is: a question mark that ends a question, a hyphen inside a word
// ("two-step").
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace zewp::toolkit::speech {

struct SymbolWord {
  char32_t symbol;
  std::u32string_view word;
};
inline constexpr std::array<SymbolWord, 7> kSymbolWords{{
    {U'\\', U"backslash"},
    {U'/', U"slash"},
    {U'>', U"greater-than"},
    {U'%', U"percent"},
    {U'*', U"asterisk"},
    {U'?', U"question mark"},
    {U'-', U"dash"},
}};

// The text with its dates said as dates ("10-3-86" and "9/30/86" as "October 3, 1986" and
// "September 30, 1986"; a two-digit year is of 1980 to 2079, as the PC's clock counts them), its
// times of day as words ("3:00pm" as "3 pm", "3:31p" as "3 31 pm"), and the symbols of the table
// that are not punctuation as their words.
std::u32string SymbolsAsWords(std::u32string_view text);

}  // namespace zewp::toolkit::speech
