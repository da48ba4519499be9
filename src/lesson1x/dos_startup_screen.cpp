// The simulated start of ZEWP: an instruction box tells the steps one at a time, and the learner
// types "cd\zewp" and "ze c c" at two DOS prompt lines, each followed by Return. Every wait
// accepts only the right key, so the lesson can only go forward; then LSN1X hands over to logo.
#include <string>
#include <string_view>

#include "scenes.h"
#include "toolkit/key_caps.h"
#include "toolkit/painting.h"

namespace zewp::lesson1x {
namespace {

using toolkit::kReturnKeyCap;

using namespace toolkit::colors;

constexpr std::string_view kReturnKeySpec = " 1,13\\B";

// The instruction box: rows 4 to 16, columns 16 to 54.
void PaintBox(toolkit::Lesson& lesson) { toolkit::PaintDoubleBox(lesson, 4, 16, 16, 54); }

// "1. Type cd\zewp": the command in bright white.
void PrintTypeInstruction(toolkit::Lesson& lesson, int row, const char* number, const char* command) {
  lesson.Locate(row, 20);
  lesson.SetColor(kCyan, kBlack);
  lesson.Print(number);
  lesson.Print(". Type ");
  lesson.SetColor(kBrightWhite, kBlack);
  lesson.PrintLine(command);
}

// "2. Press the RETURN (◄─┘) key.": the key cap in yellow.
void PrintReturnInstruction(toolkit::Lesson& lesson, int row, const char* number) {
  lesson.Locate(row, 20);
  lesson.SetColor(kCyan, kBlack);
  lesson.Print(number);
  lesson.Print(". Press the ");
  lesson.SetColor(kYellow, kBlack);
  lesson.Print(kReturnKeyCap);
  lesson.SetColor(kCyan, kBlack);
  lesson.PrintLine(" key.");
}

void PrintDosPrompt(toolkit::Lesson& lesson, int row, int blanks) {
  lesson.Locate(row, 1);
  lesson.SetColor(kWhite, kBlack);
  lesson.Print("C>" + std::string(blanks, ' '));
}

void TypeTheDirectoryChange(toolkit::Lesson& lesson) {
  lesson.console().ClearScreen();
  lesson.SetColor(kCyan, kBlack);
  lesson.Locate(1, 10);
  lesson.PrintLine("This lesson simulates loading ZEWP.");
  PaintBox(lesson);
  lesson.Locate(19, 1);
  lesson.PrintLine("                 Follow the instructions in the box.");
  lesson.Locate(6, 18);
  lesson.Print("When you see the DOS prompt ");
  lesson.SetColor(kBrightWhite, kBlack);
  lesson.Print("C>");
  lesson.SetColor(kCyan, kBlack);
  lesson.PrintLine(",");
  PrintTypeInstruction(lesson, 8, "1", "cd\\zewp");
  PrintDosPrompt(lesson, 21, 10);
  // From the first DOS line on, the learner types with the typing cursor showing.
  lesson.console().SetCursor({.row = 21, .column = 3, .visible = true, .shape = toolkit::kTypingCursor});
  lesson.TypeAlong("cd\\zewp\\B");
}

void PressReturnAfterTheDirectoryChange(toolkit::Lesson& lesson) {
  PrintReturnInstruction(lesson, 10, "2");
  lesson.Locate(21, 10);
  lesson.ExpectKey(kReturnKeySpec);
}

void TypeTheStartCommand(toolkit::Lesson& lesson) {
  PrintTypeInstruction(lesson, 12, "3", "ze c c");
  PrintDosPrompt(lesson, 23, 7);
  lesson.Locate(23, 3);
  lesson.TypeAlong("ze c c\\B");
}

void PressReturnAfterTheStartCommand(toolkit::Lesson& lesson) {
  PrintReturnInstruction(lesson, 14, "4");
  lesson.Locate(23, 9);
  lesson.ExpectKey(kReturnKeySpec);
}

void HandOverToLogo(toolkit::Lesson& lesson) {
  // The screen stays painted for logo; only the cursor goes.
  lesson.console().SetCursor({.shape = toolkit::kHiddenCursor});
  lesson.HandOverToNext();
}

}  // namespace

void DosStartupScreen(toolkit::Lesson& lesson) {
  TypeTheDirectoryChange(lesson);
  PressReturnAfterTheDirectoryChange(lesson);
  TypeTheStartCommand(lesson);
  PressReturnAfterTheStartCommand(lesson);
  HandOverToLogo(lesson);
}

}  // namespace zewp::lesson1x
