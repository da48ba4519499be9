#include "terminal/output/reverse_video.h"

namespace zewp::terminal {

toolkit::TextScreen InReverseVideo(const toolkit::TextScreen& screen) {
  toolkit::TextScreen reversed = screen;
  for (int row = 1; row <= toolkit::kScreenRows; ++row) {
    for (int column = 1; column <= toolkit::kScreenColumns; ++column) {
      toolkit::Attribute& attribute = reversed.at(row, column).attribute;
      int foreground = attribute.background();
      int background = attribute.foreground() & 7;
      if (foreground == background) foreground = background = background == 0 ? 7 : 0;
      attribute = toolkit::Attribute::From(foreground + (attribute.blink() ? 16 : 0), background);
    }
  }
  return reversed;
}

}  // namespace zewp::terminal
