#include "painting.h"

#include <string>

#include "cp437.h"

namespace zewp::toolkit {
namespace {

std::string BoxRow(int left, int right, std::string_view first, std::string_view filler, std::string_view last) {
  std::string row(static_cast<std::size_t>(left - 1), ' ');
  row += first;
  for (int column = left + 1; column < right; ++column) row += filler;
  return row += last;
}

}  // namespace

void PrintContinuePrompt(Lesson& lesson) {
  lesson.SetColor(colors::kYellow, colors::kBlack);
  lesson.Print(kContinuePrompt);
}

void PaintDoubleBox(Lesson& lesson, int top, int left, int bottom, int right) {
  lesson.Locate(top, 1);
  lesson.PrintLine(BoxRow(left, right, "╔"_cp437, "═"_cp437, "╗"_cp437));
  for (int row = top + 1; row < bottom; ++row) lesson.PrintLine(BoxRow(left, right, "║"_cp437, " ", "║"_cp437));
  lesson.PrintLine(BoxRow(left, right, "╚"_cp437, "═"_cp437, "╝"_cp437));
}

}  // namespace zewp::toolkit
