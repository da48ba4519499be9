#include "keyboard_picture.h"

#include <algorithm>

#include "toolkit/cp437.h"
#include "toolkit/painting.h"

namespace zewp::lesson1b {

using namespace toolkit::colors;
namespace {

using toolkit::operator""_cp437;

constexpr std::string_view kTopLeft = "┌"_cp437;
constexpr std::string_view kTopRight = "┐"_cp437;
constexpr std::string_view kBottomLeft = "└"_cp437;
constexpr std::string_view kBottomRight = "┘"_cp437;
constexpr std::string_view kEdge = "─"_cp437;
constexpr std::string_view kSide = "│"_cp437;

constexpr int kPlainForeground = kWhite;
constexpr int kTypewriterForeground = kLightCyan;

// Writes into the line what one screen row shows of the cap starting at first_column.
void DrawCapRow(std::string& line, int row, const KeyCapRun& run, int first_column) {
  std::string cells;
  if (row == run.top_row) {
    cells = std::string(kTopLeft) + std::string(run.width - 2, kEdge[0]) + std::string(kTopRight);
  } else if (row == run.bottom_row) {
    cells = std::string(kBottomLeft) + std::string(run.width - 2, kEdge[0]) + std::string(kBottomRight);
  } else {
    cells = std::string(kSide) + std::string(run.width - 2, ' ') + std::string(kSide);
  }
  line.replace(first_column - 1, cells.size(), cells);
}

int LastColumn() {
  int last = 0;
  for (const KeyCapRun& run : kKeyCaps) last = std::max(last, run.first_column + run.width * run.count - 1);
  return last;
}

}  // namespace

std::string KeyboardPictureRow(int row) {
  std::string line(LastColumn(), ' ');
  for (const KeyCapRun& run : kKeyCaps) {
    if (row < run.top_row || row > run.bottom_row) continue;
    for (int k = 0; k < run.count; ++k) DrawCapRow(line, row, run, run.first_column + k * run.width);
  }
  return line;
}

void PaintKeyboardPicture(toolkit::Lesson& lesson, bool typewriter_block_highlighted) {
  lesson.Locate(kKeyboardTopRow, 1);
  for (int row = kKeyboardTopRow; row <= kKeyboardBottomRow; ++row) {
    const std::string line = KeyboardPictureRow(row);
    const auto block = std::find_if(kTypewriterBlock.begin(), kTypewriterBlock.end(),
                                    [row](const auto& rows) { return row == rows.top_row || row == rows.top_row + 1; });
    lesson.SetColor(kPlainForeground, kBlack);
    if (!typewriter_block_highlighted || block == kTypewriterBlock.end()) {
      lesson.PrintLine(line);
      continue;
    }
    // Three pieces on one row: left of the block, the block, the rest with the line end.
    const std::string_view text = line;
    const auto left = static_cast<std::size_t>(block->first_column - 1);
    const auto width = static_cast<std::size_t>(block->last_column - block->first_column + 1);
    lesson.Print(text.substr(0, left));
    lesson.SetColor(kTypewriterForeground, kBlack);
    lesson.Print(text.substr(left, width));
    lesson.SetColor(kPlainForeground, kBlack);
    lesson.PrintLine(text.substr(left + width));
  }
}

}  // namespace zewp::lesson1b
