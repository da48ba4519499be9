// The terminal's answers to the questions asked at start, read into what it told of its cursor:
// its style (a DECSCUSR number) and its colour (in X's form "rgb:R/G/B", as the terminal gave
// it). Pure, as the key decoder that sets the answers apart from the keys: any bytes are safe, and
// only what is of the exact forms below is taken.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zewp::terminal {

struct FoundCursor {
  std::optional<int> style;
  std::optional<std::string> color;
  friend bool operator==(const FoundCursor&, const FoundCursor&) = default;
};

// The styles DECSCUSR names, 0 to 6; colours of the form "rgb:R/G/B", each of one to four
// hexadecimal digits.
bool IsCursorStyle(int style);
bool IsRgbColor(std::string_view text);

// One whole answer, as the key decoder set it apart (a DCS or OSC string with its ending, or a
// cursor position report): DECRQSS's report of DECSCUSR gives the style, an OSC 12 report the
// colour, and the report of the palette entry given (COLORFGBG's foreground) the colour where no
// OSC 12 report gave one. Anything else tells nothing.
void ReadAnswer(std::string_view answer, std::optional<int> palette_entry, FoundCursor& found);

}  // namespace zewp::terminal
