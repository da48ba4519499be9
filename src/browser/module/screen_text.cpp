#include "screen_text.h"

namespace zewp::browser {

std::string ScreenText(const toolkit::TextScreen& screen) {
  std::string text;
  text.reserve(toolkit::kScreenRows * (toolkit::kScreenColumns + 1) * 2);
  for (int row = 1; row <= toolkit::kScreenRows; ++row) {
    if (row > 1) text += '\n';
    text += screen.RowText(row, toolkit::TextScreen::TrailingBlanks::kKept);
  }
  return text;
}

}  // namespace zewp::browser
