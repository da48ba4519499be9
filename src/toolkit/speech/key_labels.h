// Key labels as the lessons print them, "RETURN (◄─┘)", "EXECUTE (+)": the key's name and, in
// brackets, its cap. A listener hears the name as a word; a cap that is only a picture of the key
// or its abbreviation adds nothing, one that names another key is said too.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace zewp::toolkit::speech {

// A cap and what it adds to the key's name (empty: nothing).
struct KeyCap {
  std::u32string_view cap;
  std::u32string_view says;
};
inline constexpr std::array<KeyCap, 5> kKeyCaps{{
    {U"◄─┘", U""},
    {U"→", U""},
    {U"←", U""},
    {U"Esc", U""},
    {U"+", U"the plus key"},
}};

// A key label's place in a text, [start, end).
struct LabelSpan {
  std::size_t start;
  std::size_t end;
};

// Where the text has key labels of a known cap: a name in capitals ("RIGHT ARROW") or one
// capitalized word ("Escape"), a blank and the bracketed cap, and the word "key" after it, if
// there is.
std::vector<LabelSpan> KeyLabelSpans(std::u32string_view text);

// The text with its key labels said as words: "Press the RETURN (◄─┘) key." as "Press the Return
// key.", "press RETURN (◄─┘) or EXECUTE (+)." as "press Return or Execute, the plus key."
std::u32string SayKeyLabels(std::u32string_view text);

}  // namespace zewp::toolkit::speech
