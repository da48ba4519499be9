#include "screen_text.h"

#include "toolkit/cp437.h"

namespace zewp::browser {

std::string ScreenText(const toolkit::TextScreen& screen) {
  std::string text;
  text.reserve(toolkit::kScreenRows * (toolkit::kScreenColumns + 1) * 2);
  for (int row = 1; row <= toolkit::kScreenRows; ++row) {
    if (row > 1) text += '\n';
    for (int column = 1; column <= toolkit::kScreenColumns; ++column) {
      toolkit::AppendUtf8(text, toolkit::kCp437ToUnicode[screen.at(row, column).character]);
    }
  }
  return text;
}

}  // namespace zewp::browser
