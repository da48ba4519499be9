// Which rows a terminal takes as going on from the row above: those its automatic wrap reached (a
// character written after the last column), not a line end or a cursor move. A terminal that
// shows its rows as lines (VTE's text for screen readers, a braille display's line) joins such a
// row to the one above. Read by a terminal state of libvterm's fed the same bytes as the screen
// (this libvterm keeps no continuation of its own): a glyph that lands in column 1 right after one
// in the last column, with no cursor move between, came by the wrap.
#pragma once

#include <vterm.h>

#include <memory>
#include <string_view>
#include <vector>

namespace zewp::e2e {

class RowWraps {
 public:
  RowWraps(int rows, int columns);

  void Feed(std::string_view bytes);
  void Resize(int rows, int columns);
  // 1-based; a row leaves the list once it is drawn from its first column after a move, or the
  // screen is erased whole.
  std::vector<int> ContinuedRows() const;

 private:
  struct Deleter {
    void operator()(VTerm* terminal) const { vterm_free(terminal); }
  };
  static int PutGlyph(VTermGlyphInfo* info, VTermPos position, void* user);
  static int MoveCursor(VTermPos position, VTermPos old, int visible, void* user);
  static int Erase(VTermRect rect, int selective, void* user);
  static int Scroll(VTermRect rect, int down, int right, void* user);

  std::unique_ptr<VTerm, Deleter> terminal_;
  VTermStateCallbacks callbacks_{};
  int rows_;
  int columns_;
  std::vector<bool> continued_;
  // The last glyph's place, and whether the cursor has been moved to another since.
  VTermPos last_glyph_{-1, -1};
  bool moved_since_glyph_ = true;
};

}  // namespace zewp::e2e
