#include "menu_script.h"

#include <string>

#include "card_painting.h"
#include "toolkit/painting.h"

namespace zewp::standins {
namespace {

using namespace toolkit::colors;

constexpr int kFirstChoiceRow = 10;

void PaintDirectory(toolkit::Lesson& lesson) {
  lesson.SetColor(kLightCyan, kBlack);
  PrintCentred(lesson, 3, "T U T O R I A L   D I R E C T O R Y");
  lesson.SetColor(kCyan, kBlack);
  toolkit::PaintDoubleBox(lesson, 6, 14, 16, 67);
  lesson.Locate(8, 18);
  lesson.Print("Choose a lesson, or leave the tutorial:");
  int row = kFirstChoiceRow;
  for (const toolkit::Choice& choice : lesson.program().choices) {
    lesson.Locate(row, 20);
    lesson.SetColor(kYellow, kBlack);
    lesson.Print(std::string(1, choice.key));
    lesson.SetColor(kCyan, kBlack);
    lesson.Print("   ");
    lesson.Print(choice.title);
    if (!choice.subject.empty()) {
      lesson.Locate(row, 40);
      lesson.Print(choice.subject);
    }
    row += 2;
  }
  lesson.Locate(14, 18);
  lesson.SetColor(kYellow, kBlack);
  lesson.Print("ESCAPE");
  lesson.SetColor(kCyan, kBlack);
  lesson.Print(" leaves the tutorial too.");
  lesson.SetColor(kYellow, kBlack);
  PrintCentred(lesson, 19, "Press the number of your choice.");
}

// Waits for a key that names a choice; any other key sounds the wrong-key tone, as in the
// lessons. Nothing is returned for Escape.
const toolkit::Choice* AwaitChoice(toolkit::Lesson& lesson) {
  for (;;) {
    const toolkit::Key key = lesson.console().WaitKey();
    if (key == toolkit::keys::kEscape) return nullptr;
    for (const toolkit::Choice& choice : lesson.program().choices) {
      if (key == toolkit::Key::Char(choice.key)) return &choice;
    }
    lesson.console().WrongKeyTone();
  }
}

}  // namespace

void PlayMenu(toolkit::Lesson& lesson) {
  PaintDirectory(lesson);
  const toolkit::Choice* choice = AwaitChoice(lesson);
  if (choice != nullptr && !choice->program.empty()) lesson.HandOver(choice->program);
  lesson.SetColor(kWhite, kBlack);
  lesson.console().ClearScreen();
  lesson.console().EndProgram();
}

}  // namespace zewp::standins
