// The yardstick for the bytes the programs send: a writer that brings the terminal from one screen
// to the next with the fewest bytes it can find. It sends only the cells that changed, each with
// the shortest cursor move to it (absolute, relative, carriage return, line feed, backspace, the
// autowrap after the last column, or rewriting the unchanged cells in between when that is
// shorter and needs no attribute change), the shortest SGR change from the attributes last sent
// (only what differs, or a reset and what is set; in sequences of ten parameters at most, as
// every terminal takes them), and the glyph's UTF-8 bytes; then the cursor
// where the screen shows it, when it is shown, and its visibility when that changed.
#pragma once

#include <optional>
#include <string>

#include "screen_snapshot.h"

namespace zewp::bench {

class MinimalWriter {
 public:
  // On a new terminal the writer knows the attributes (the terminal's own), the cursor (shown, at
  // the top left); on one taken over from another program it knows nothing, and starts with an
  // absolute move, a reset of the attributes and the cursor's visibility, as a program must.
  enum class Start { kNewTerminal, kTakenOver };
  // Colors as indexes of the terminal's palette, as the PC's nearest entries of the 256-colour
  // palette's fixed part, or as the PC's own in 24-bit SGR: the same colour mode as the program
  // measured against it.
  enum class Colors { kPalette, kFixed256, kTrueColor };
  explicit MinimalWriter(Start start = Start::kNewTerminal, Colors colors = Colors::kPalette);

  // The bytes that turn `from` (what the terminal shows) into `to`, on a terminal that has seen
  // only this writer's bytes so far.
  std::string Update(const ScreenSnapshot& from, const ScreenSnapshot& to);

  struct Rendition {
    int foreground = e2e::kDefaultColor;
    int background = e2e::kDefaultColor;
    bool bold = false;
    bool blink = false;
    bool reverse = false;
    bool underline = false;
    friend bool operator==(const Rendition&, const Rendition&) = default;
  };

 private:
  std::string MoveTo(int row, int column, bool for_writing) const;
  std::string BridgeTo(const ScreenSnapshot& to, int row, int column) const;

  Colors colors_;
  std::optional<Rendition> rendition_;  // none: not known
  int row_ = 0;                         // 0: the cursor's place is not known
  int column_ = 0;
  bool pending_wrap_ = false;  // the last column was just written: the next glyph goes to the next row
  std::optional<bool> cursor_visible_;
};

// The shortest SGR sequence from one rendition (none: not known) to the other; empty when they
// are the same.
std::string ShortestSgrChange(const std::optional<MinimalWriter::Rendition>& from, const MinimalWriter::Rendition& to,
                              MinimalWriter::Colors colors = MinimalWriter::Colors::kPalette);

MinimalWriter::Rendition RenditionOf(const e2e::Cell& cell);

}  // namespace zewp::bench
