// The simulated start of ZEWP: an instruction box tells the steps one at a time, and the learner
// types "cd\zewp" and "ze c c" at two DOS prompt lines, each followed by Return. Every wait
// accepts only the right key, so the lesson can only go forward; then LSN1X hands over to logo.
#include <string>
#include <string_view>

#include "scenes.h"
#include "toolkit/cp437.h"
#include "toolkit/key_caps.h"

namespace zewp::lesson1x {
namespace {

using toolkit::kReturnKeyCap;
using toolkit::operator""_cp437;

constexpr int kCyan = 3;
constexpr int kBrightWhite = 15;
constexpr int kYellow = 14;
constexpr int kWhite = 7;

constexpr std::string_view kBoxIndent = "               ";  // the box starts at column 16
constexpr std::string_view kBoxTop = "╔═════════════════════════════════════╗"_cp437;
constexpr std::string_view kBoxSide = "║                                     ║"_cp437;
constexpr std::string_view kBoxBottom = "╚═════════════════════════════════════╝"_cp437;

constexpr std::string_view kReturnKeySpec = " 1,13\\B";

void PrintBoxLine(toolkit::Lesson& lesson, std::string_view line) {
  lesson.PrintLine(std::string(kBoxIndent) + std::string(line));
}

void PaintBox(toolkit::Lesson& lesson) {
  lesson.Locate(4, 1);
  PrintBoxLine(lesson, kBoxTop);
  for (int row = 5; row <= 15; ++row) PrintBoxLine(lesson, kBoxSide);
  PrintBoxLine(lesson, kBoxBottom);
}

// "1. Type cd\zewp": the command in bright white.
void PrintTypeInstruction(toolkit::Lesson& lesson, int row, const char* number, const char* command) {
  lesson.Locate(row, 20);
  lesson.SetColor(kCyan, 0);
  lesson.Print(number);
  lesson.Print(". Type ");
  lesson.SetColor(kBrightWhite, 0);
  lesson.PrintLine(command);
}

// "2. Press the RETURN (◄─┘) key.": the key cap in yellow.
void PrintReturnInstruction(toolkit::Lesson& lesson, int row, const char* number) {
  lesson.Locate(row, 20);
  lesson.SetColor(kCyan, 0);
  lesson.Print(number);
  lesson.Print(". Press the ");
  lesson.SetColor(kYellow, 0);
  lesson.Print(kReturnKeyCap);
  lesson.SetColor(kCyan, 0);
  lesson.PrintLine(" key.");
}

void PrintDosPrompt(toolkit::Lesson& lesson, int row, int blanks) {
  lesson.Locate(row, 1);
  lesson.SetColor(kWhite, 0);
  lesson.Print("C>" + std::string(blanks, ' '));
}

void TypeTheDirectoryChange(toolkit::Lesson& lesson) {
  lesson.console().ClearScreen();
  lesson.SetColor(kCyan, 0);
  lesson.Locate(1, 10);
  lesson.PrintLine("This lesson simulates loading ZEWP.");
  PaintBox(lesson);
  lesson.Locate(19, 1);
  lesson.PrintLine("                 Follow the instructions in the box.");
  lesson.Locate(6, 18);
  lesson.Print("When you see the DOS prompt ");
  lesson.SetColor(kBrightWhite, 0);
  lesson.Print("C>");
  lesson.SetColor(kCyan, 0);
  lesson.PrintLine(",");
  PrintTypeInstruction(lesson, 8, "1", "cd\\zewp");
  PrintDosPrompt(lesson, 21, 10);
  // From the first DOS line on, the learner types with the typing cursor showing.
  lesson.console().SetCursor({.row = 21, .column = 3, .visible = true, .start_line = 5, .stop_line = 6});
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
  lesson.console().SetCursor({.start_line = 8, .stop_line = 6});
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
