// Terminal output sorted by what its bytes do: glyphs, cursor moves, attribute (SGR) changes,
// modes (cursor shown or hidden, alternate screen ...), bells and the rest. It shows where the
// bytes of a screen go, for the programs' output and the yardstick's alike.
#pragma once

#include <string_view>

namespace zewp::bench {

struct OutputBreakdown {
  long glyphs = 0;
  long moves = 0;   // CSI H f A B C D G d, carriage return, line feed, backspace
  long sgr = 0;     // CSI m
  long modes = 0;   // CSI h l (the cursor's visibility among them)
  long bells = 0;
  long other = 0;   // other escape sequences and control characters
  long total() const { return glyphs + moves + sgr + modes + bells + other; }
  OutputBreakdown& operator+=(const OutputBreakdown& more);
};

OutputBreakdown BreakDown(std::string_view bytes);

}  // namespace zewp::bench
