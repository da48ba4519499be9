#include "menu_script.h"

#include <string>
#include <utility>

#include "card_painting.h"
#include "toolkit/painting.h"

namespace zewp::standins {
namespace {

using namespace toolkit::colors;

// The box, and the columns of a lesson's choice: the key, the title, the subject, how long it
// takes. The way out stands below the lessons, at the heading's column.
constexpr int kBoxTop = 6, kBoxLeft = 5, kBoxBottom = 16, kBoxRight = 76;
constexpr int kTextColumn = 9;
constexpr int kFirstChoiceRow = 10;
constexpr int kKeyColumn = 11, kTitleColumn = 15, kSubjectColumn = 29, kLengthColumn = 59;

void PrintKey(toolkit::Lesson& lesson, std::string_view key) {
  lesson.SetColor(kYellow, kBlack);
  lesson.Print(key);
  lesson.SetColor(kCyan, kBlack);
}

void PaintLesson(toolkit::Lesson& lesson, int row, const toolkit::Choice& choice) {
  lesson.Locate(row, kKeyColumn);
  PrintKey(lesson, std::string(1, choice.key));
  for (const auto& [column, text] : {std::pair{kTitleColumn, choice.title}, std::pair{kSubjectColumn, choice.subject},
                                     std::pair{kLengthColumn, choice.length}}) {
    lesson.Locate(row, column);
    lesson.Print(text);
  }
}

void PaintWayOut(toolkit::Lesson& lesson, int row, const toolkit::Choice& choice) {
  lesson.Locate(row, kTextColumn);
  PrintKey(lesson, std::string(1, choice.key));
  lesson.Print("   ");
  lesson.Print(choice.title);
  lesson.Print(", or press ");
  PrintKey(lesson, "ESCAPE");
  lesson.Print(".");
}

// Each choice on a row of its own with a blank row between, so that no two run together, on the
// screen or read out.
void PaintDirectory(toolkit::Lesson& lesson) {
  lesson.SetColor(kLightCyan, kBlack);
  PrintCentred(lesson, 3, "T U T O R I A L   D I R E C T O R Y");
  lesson.SetColor(kCyan, kBlack);
  toolkit::PaintDoubleBox(lesson, kBoxTop, kBoxLeft, kBoxBottom, kBoxRight);
  lesson.Locate(8, kTextColumn);
  lesson.Print("Choose a lesson, or leave the tutorial:");
  int row = kFirstChoiceRow;
  for (const toolkit::Choice& choice : lesson.program().choices) {
    if (choice.program.empty()) {
      PaintWayOut(lesson, row, choice);
    } else {
      PaintLesson(lesson, row, choice);
    }
    row += 2;
  }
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
  if (choice != nullptr && !choice->program.empty()) {
    if (choice->passed_over != nullptr) choice->passed_over(lesson);
    lesson.HandOver(choice->program);
  }
  lesson.SetColor(kWhite, kBlack);
  lesson.console().ClearScreen();
  lesson.console().EndProgram();
}

}  // namespace zewp::standins
