#include "card_painting.h"

#include <string>

#include "toolkit/cp437.h"
#include "toolkit/startup.h"

namespace zewp::standins {

using toolkit::operator""_cp437;

void PaintDoubleBox(toolkit::Lesson& lesson, int top, int left, int bottom, int right) {
  const auto inner = static_cast<std::size_t>(right - left - 1);
  // One row of the box: its two corner or side characters with the filler between.
  auto row_of = [inner](std::string_view first, std::string_view filler, std::string_view last) {
    std::string row(first);
    for (std::size_t i = 0; i < inner; ++i) row += filler;
    return row += last;
  };
  lesson.Locate(top, left);
  lesson.Print(row_of("╔"_cp437, "═"_cp437, "╗"_cp437));
  for (int row = top + 1; row < bottom; ++row) {
    lesson.Locate(row, left);
    lesson.Print(row_of("║"_cp437, " ", "║"_cp437));
  }
  lesson.Locate(bottom, left);
  lesson.Print(row_of("╚"_cp437, "═"_cp437, "╝"_cp437));
}

void PrintCentred(toolkit::Lesson& lesson, int row, std::string_view text) {
  const int width = static_cast<int>(text.size());
  lesson.Locate(row, 1 + (toolkit::kScreenColumns - width) / 2);
  lesson.Print(text);
}

void StartStandIn(toolkit::Lesson& lesson) {
  toolkit::RecordProgramName(lesson);
  lesson.console().InitTextScreen();
  lesson.console().ClearScreen();
  lesson.console().SetCursor({.start_line = toolkit::kHiddenCursor.start, .stop_line = toolkit::kHiddenCursor.stop});
}

}  // namespace zewp::standins
