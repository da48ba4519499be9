// Terminal output sorted by what its bytes do: glyphs, cursor moves, attribute (SGR) changes,
// modes (cursor shown or hidden, alternate screen ...), bells and the rest; and the absolute
// cursor moves sorted by where they go, which is where a screen writer's extra bytes hide. It
// shows where the bytes of a screen go, for the programs' output and the yardstick's alike.
#pragma once

#include <string_view>

namespace zewp::bench {

// Absolute moves (CUP) of one kind: how many, and their bytes.
struct MoveCount {
  long moves = 0;
  long bytes = 0;
  MoveCount& operator+=(const MoveCount& more);
};

struct OutputBreakdown {
  long glyphs = 0;
  long moves = 0;  // CSI H f A B C D G d, carriage return, line feed, backspace
  long sgr = 0;    // CSI m
  long modes = 0;  // CSI h l (the cursor's visibility among them)
  long bells = 0;
  long other = 0;  // other escape sequences and control characters
  long total() const { return glyphs + moves + sgr + modes + bells + other; }

  // The absolute moves among `moves`, by where they take the cursor from where it was.
  MoveCount to_next_row_after_last_column;  // where the autowrap would have put it anyway
  MoveCount over_one_to_three_cells;        // forward on the same row
  MoveCount over_four_or_more_cells;        // forward on the same row
  MoveCount elsewhere;                      // or from a place not known

  OutputBreakdown& operator+=(const OutputBreakdown& more);
};

// For an 80-column terminal with the deferred wrap of the last column.
OutputBreakdown BreakDown(std::string_view bytes);

}  // namespace zewp::bench
