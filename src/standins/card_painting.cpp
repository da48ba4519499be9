#include "card_painting.h"

#include <string>

#include "toolkit/startup.h"

namespace zewp::standins {

void PrintCentred(toolkit::Lesson& lesson, int row, std::string_view text) {
  const int width = static_cast<int>(text.size());
  lesson.Locate(row, 1 + (toolkit::kScreenColumns - width) / 2);
  lesson.Print(text);
}

void StartStandIn(toolkit::Lesson& lesson) {
  toolkit::RecordProgramName(lesson);
  lesson.console().InitTextScreen();
  lesson.console().ClearScreen();
  lesson.console().SetCursor({.shape = toolkit::kHiddenCursor});
}

}  // namespace zewp::standins
