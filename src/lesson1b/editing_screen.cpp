// The editing screen: the new document's name line, page line and ruler, a picture of the
// keyboard with the typewriter keys, free typing on the first line of the document, and the
// top three lines explained one by one.
#include <string>

#include "keyboard_picture.h"
#include "scenes.h"
#include "toolkit/cp437.h"
#include "toolkit/key_caps.h"
#include "wpscreen.h"

namespace zewp::lesson1b {
namespace {

using toolkit::kExecuteKeyCap;
using toolkit::kReturnKeyCap;
using toolkit::operator""_cp437;

constexpr std::string_view kEndMark = "■"_cp437;
constexpr char kRulerDot = "·"_cp437[0];
constexpr int kRulerDots = 77;

constexpr std::string_view kNameLabel = "Editing:   ";
constexpr int kNameColumn = 11;
constexpr int kMessageColumn = 60;
constexpr std::string_view kOvertypeMode = "Overtype Mode";

// The page line as first painted; its last "1" is the position number, in column 78.
constexpr std::string_view kPageLine = "3:31pm   10-3-86                     Page    1    Line   1 /   53   Position 1";
static_assert(kPageLine.size() == 78);
// The page line up to "Position", highlighted and then restored; the restored text puts the time
// and date one column further right.
constexpr std::string_view kPageLineHighlighted = kPageLine.substr(0, 76);
constexpr std::string_view kPageLineRestored =
    " 3:31pm   10-3-86                    Page    1    Line   1 /   53   Position";
static_assert(kPageLineRestored.size() == 76);
// The position number is printed as a number is: a sign blank, the digits and a blank.
constexpr int kPositionNumberColumn = 77;

constexpr int kPageRow = 2;
constexpr int kRulerRow = 3;
constexpr int kTypingRow = 5;
// The 80th key ends the typing, so the end mark goes no further than column 80.
constexpr int kMaxTypedKeys = toolkit::kScreenColumns - 1;

constexpr int kNoteColumn = 14;
constexpr int kInstructionRow = 21;

constexpr ColorPair kTextColor{kWhite, kBlack};
constexpr ColorPair kPageLineColor = kFrameColor;

std::string PositionNumber(int position) { return " " + std::to_string(position) + " "; }

void PaintNameLine(Lesson& lesson, const std::string& doc_name, ColorPair colors) {
  lesson.SetColor(colors);
  lesson.Locate(1, 1);
  lesson.PrintLine(kNameLabel);
  lesson.Locate(1, kNameColumn);
  lesson.PrintLine(doc_name);
}

void PaintOvertypeMode(Lesson& lesson, ColorPair colors) {
  lesson.SetColor(colors);
  lesson.Locate(1, kMessageColumn);
  lesson.Print(kOvertypeMode);
}

void PaintRuler(Lesson& lesson, ColorPair margins) {
  lesson.Locate(kRulerRow, 1);
  lesson.SetColor(margins);
  lesson.Print("L");
  lesson.SetColor(kTextColor);
  lesson.Print(std::string(kRulerDots, kRulerDot));
  lesson.SetColor(margins);
  lesson.PrintLine("R");
}

void PaintPageLine(Lesson& lesson, std::string_view text, int position, ColorPair colors) {
  lesson.SetColor(colors);
  lesson.Locate(kPageRow, 1);
  lesson.Print(text);
  lesson.Locate(kPageRow, kPositionNumberColumn);
  lesson.PrintLine(PositionNumber(position));
}

void TheEditingScreen(Lesson& lesson, const std::string& doc_name) {
  lesson.console().ClearScreen();
  PaintNameLine(lesson, doc_name, kFrameColor);
  PaintOvertypeMode(lesson, kStatusColor);
  // Too long for the rest of row 1, the page line starts on row 2 by itself.
  lesson.SetColor(kPageLineColor);
  lesson.PrintLine(kPageLine);
  PaintRuler(lesson, kTextColor);
  lesson.SetColor(kTextColor);
  lesson.Locate(kTypingRow, 1);
  lesson.PrintLine(kEndMark);
  lesson.PrintLine(std::string(79, '-'));
}

void FirstNote(Lesson& lesson) {
  DrawNoteBox(lesson, 10, 6);
  WriteNoteLine(lesson, 12, kNoteColumn, {{"You have just created a document. In ZEWP you would"}});
  WriteNoteLine(lesson, 13, kNoteColumn, {{"start typing at this point: anything from a few"}});
  WriteNoteLine(lesson, 14, kNoteColumn, {{"sentences to a whole book."}});
  ShowContinuePrompt(lesson, 17);
  lesson.WaitAnyKey();
}

void BlankRows(Lesson& lesson, int first_row, int rows, int width) {
  lesson.SetColor(kTextColor);
  lesson.Locate(first_row, 1);
  for (int i = 0; i < rows; ++i) lesson.PrintLine(std::string(width, ' '));
}

void TheKeyboard(Lesson& lesson) {
  BlankRows(lesson, kKeyboardTopRow, 10, 74);
  PaintKeyboardPicture(lesson, false);
  lesson.SetColor(kNoteColor);
  lesson.Locate(kInstructionRow, 34);
  lesson.PrintLine("THE KEYBOARD");
  lesson.Locate(3, 1);
  lesson.TimedPause(3);
}

void TheTypewriterKeys(Lesson& lesson) {
  lesson.SetColor(kNoteColor);
  lesson.Locate(kInstructionRow, 34);
  lesson.PrintLine(std::string(12, ' '));
  PaintKeyboardPicture(lesson, true);
  lesson.PrintLine();  // row 20 stays empty
  WriteNoteLine(lesson, kInstructionRow, 1,
                {{"         Type your name and press "},
                 {kReturnKeyCap, kHighlightColor},
                 {" or "},
                 {kExecuteKeyCap, kHighlightColor},
                 {"."}});
  WriteNoteLine(lesson, kInstructionRow + 1, 1,
                {{"         Use the highlighted keys that work like the keys on a typewriter."}});
  WriteNoteLine(lesson, kInstructionRow + 2, 1, {{"         Don't worry if you make a mistake."}});
}

// Free typing on row 5 until EXECUTE or Return, or until the 80th key; returns the position of
// the end mark.
int TypingStep(Lesson& lesson) {
  lesson.console().SetCursor({.row = kTypingRow, .column = 1, .shape = toolkit::kTypingCursor});
  lesson.SetColor(kTextColor);
  int position = 1;
  int key_count = 0;
  for (;;) {
    const toolkit::KeyAnswer answer = lesson.ExpectKey(" 1,43");
    ++key_count;
    if (answer.named || key_count > kMaxTypedKeys) break;
    const bool typed = answer.key.printable();
    if (typed) {
      lesson.PrintLine(static_cast<char>(answer.key.character) + std::string(kEndMark));
    } else {
      lesson.console().Beep();
    }
    lesson.SetColor(kPageLineColor);
    lesson.Locate(kPageRow, kPositionNumberColumn);
    if (typed) ++position;
    lesson.PrintLine(PositionNumber(position));
    lesson.SetColor(kTextColor);
    lesson.Locate(kTypingRow, position);
  }
  return position;
}

void TheTopThreeLines(Lesson& lesson) {
  lesson.console().SetCursor({.row = 10, .column = 1, .shape = toolkit::kHiddenCursor});
  BlankRows(lesson, 10, 14, 79);
  DrawNoteBox(lesson, 10, 8);
  WriteNoteLine(lesson, 12, kNoteColumn, {{"The top three lines of the screen hold current"}});
  WriteNoteLine(lesson, 13, kNoteColumn, {{"information about your new document. Other lessons"}});
  WriteNoteLine(lesson, 14, kNoteColumn, {{"explain them further. In general, they display the"}});
  WriteNoteLine(lesson, 15, kNoteColumn, {{"following:"}});
  ShowContinuePrompt(lesson, 19);
  lesson.WaitAnyKey();
}

void TheNameLine(Lesson& lesson, const std::string& doc_name) {
  DrawNoteBox(lesson, 10, 8);
  WriteNoteLine(lesson, 11, kNoteColumn, {{"The name of your document."}});
  PaintNameLine(lesson, doc_name, kSelectorColors);
  lesson.TimedPause(5);
  PaintNameLine(lesson, doc_name, kFrameColor);
}

void TheMessageArea(Lesson& lesson) {
  PaintOvertypeMode(lesson, kSelectorColors);
  WriteNoteLine(lesson, 13, kNoteColumn, {{"Screen messages."}});
  lesson.TimedPause(5);
  PaintOvertypeMode(lesson, kStatusColor);
}

void ThePageLine(Lesson& lesson, int position) {
  PaintPageLine(lesson, kPageLineHighlighted, position, kSelectorColors);
  WriteNoteLine(lesson, 15, kNoteColumn, {{"The time, date, and your current page and line number."}});
  lesson.TimedPause(5);
  PaintPageLine(lesson, kPageLineRestored, position, kPageLineColor);
}

void TheRuler(Lesson& lesson) {
  PaintRuler(lesson, kSelectorColors);
  WriteNoteLine(lesson, 17, kNoteColumn, {{"Left and right margins."}});
  ShowContinuePrompt(lesson, 19);
  lesson.WaitAnyKey();
  PaintRuler(lesson, kTextColor);
}

}  // namespace

void EditingScreen(Lesson& lesson, const std::string& doc_name) {
  TheEditingScreen(lesson, doc_name);
  FirstNote(lesson);
  TheKeyboard(lesson);
  TheTypewriterKeys(lesson);
  const int position = TypingStep(lesson);
  TheTopThreeLines(lesson);
  TheNameLine(lesson, doc_name);
  TheMessageArea(lesson);
  ThePageLine(lesson, position);
  TheRuler(lesson);
}

}  // namespace zewp::lesson1b
