#include "logo_script.h"

#include <string>

#include "card_painting.h"

namespace zewp::standins {
namespace {

int SecondsOfDay(const std::string& time) {
  return std::stoi(time.substr(0, 2)) * 3600 + std::stoi(time.substr(3, 2)) * 60 + std::stoi(time.substr(6, 2));
}

void PaintTitleCard(toolkit::Lesson& lesson) {
  lesson.SetColor(3, 0);
  PaintDoubleBox(lesson, 6, 17, 17, 64);
  lesson.SetColor(11, 0);
  PrintCentred(lesson, 9, "Z E W P");
  PrintCentred(lesson, 11, "T U T O R I A L");
  lesson.SetColor(3, 0);
  PrintCentred(lesson, 14, "Learn the word processor at the keyboard,");
  PrintCentred(lesson, 15, "one key at a time.");
}

// The card is not a lesson: any key, Escape included, only cuts it short.
void ShowTitleCard(toolkit::Lesson& lesson) {
  toolkit::Console& console = lesson.console();
  const int start = SecondsOfDay(console.TimeOfDay());
  for (;;) {
    // Counted round midnight, so a card shown at 23:59:59 still ends.
    const int elapsed = (SecondsOfDay(console.TimeOfDay()) - start + 86400) % 86400;
    if (elapsed >= kTitleCardSeconds) return;
    if (!console.WaitKeyOrNextSecond().empty()) return;
  }
}

}  // namespace

std::string_view ProgramAfterLogo(std::string_view arrived_from) {
  return arrived_from == "LSN1X" ? "LSN1B" : "menu";
}

void PlayLogo(toolkit::Lesson& lesson) {
  const std::string arrived_from = lesson.state().ProgramName;
  lesson.state().ProgramName = "logo";
  StartCardScreen(lesson);
  PaintTitleCard(lesson);
  ShowTitleCard(lesson);
  lesson.console().HandOver(ProgramAfterLogo(arrived_from), lesson.state());
}

}  // namespace zewp::standins
