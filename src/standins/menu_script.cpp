#include "menu_script.h"

#include <string>

#include "card_painting.h"

namespace zewp::standins {
namespace {

constexpr int kFirstChoiceRow = 10;

void PaintDirectory(toolkit::Lesson& lesson) {
  lesson.SetColor(11, 0);
  PrintCentred(lesson, 3, "T U T O R I A L   D I R E C T O R Y");
  lesson.SetColor(3, 0);
  PaintDoubleBox(lesson, 6, 14, 16, 67);
  lesson.Locate(8, 18);
  lesson.Print("Choose a lesson, or leave the tutorial:");
  int row = kFirstChoiceRow;
  for (const DirectoryChoice& choice : kDirectoryChoices) {
    lesson.Locate(row, 20);
    lesson.SetColor(14, 0);
    lesson.Print(std::string(1, choice.key));
    lesson.SetColor(3, 0);
    lesson.Print("   ");
    lesson.Print(choice.title);
    if (!choice.subject.empty()) {
      lesson.Locate(row, 40);
      lesson.Print(choice.subject);
    }
    row += 2;
  }
  lesson.Locate(14, 18);
  lesson.SetColor(14, 0);
  lesson.Print("ESCAPE");
  lesson.SetColor(3, 0);
  lesson.Print(" leaves the tutorial too.");
  lesson.SetColor(14, 0);
  PrintCentred(lesson, 19, "Press the number of your choice.");
}

// Waits for a key that names a choice; any other key sounds the wrong-key tone, as in the
// lessons. Nothing is returned for Escape.
const DirectoryChoice* AwaitChoice(toolkit::Lesson& lesson) {
  for (;;) {
    const toolkit::Key key = lesson.console().WaitKey();
    if (key == toolkit::keys::kEscape) return nullptr;
    for (const DirectoryChoice& choice : kDirectoryChoices) {
      if (key == toolkit::Key::Char(choice.key)) return &choice;
    }
    lesson.console().Tone(toolkit::kWrongKeyFrequency, toolkit::kWrongKeyTicks);
  }
}

}  // namespace

void PlayMenu(toolkit::Lesson& lesson) {
  PaintDirectory(lesson);
  const DirectoryChoice* choice = AwaitChoice(lesson);
  if (choice != nullptr && !choice->program.empty()) lesson.HandOver(choice->program);
  lesson.SetColor(7, 0);
  lesson.console().ClearScreen();
  lesson.console().EndProgram();
}

}  // namespace zewp::standins
