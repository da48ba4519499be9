// Closing the document and leaving the word processor: Escape and "End Edit?", the Document
// Directory with the new document listed, Escape and "Return to DOS?", what to do at the DOS
// prompt, and the hand-over to the Tutorial Directory.
#include <string>

#include "scenes.h"
#include "toolkit/key_caps.h"
#include "wpscreen.h"

namespace zewp::lesson1b {
namespace {

using toolkit::kExecuteKeyCap;
using toolkit::kReturnKeyCap;

constexpr int kMessageColumn = 60;
// On the editing screen the notes start in column 14, in the directory in column 13.
constexpr int kEditingNoteColumn = 14;
constexpr int kNoteColumn = 13;

// The status line and two blanks, then the indicator straight after it.
constexpr std::string_view kClosingStatusText =
    "CURRENT FOLDER: INITIAL DOCUMENT FOLDER              CURRENT DRAWER: B  ";
static_assert(kClosingStatusText.size() == 72);
constexpr std::string_view kClosingFullness = "4% FULL";

constexpr ColorPair kDosPromptColor{kBrightWhite, kBlack};

void EscapeOnTheEditingScreen(Lesson& lesson) {
  DrawNoteBox(lesson, 10, 8);
  WriteNoteLine(lesson, 11, kEditingNoteColumn, {{"When you have finished working on a document, you"}});
  WriteNoteLine(lesson, 12, kEditingNoteColumn, {{"save it and close it."}});
  WriteNoteLine(lesson, 14, kEditingNoteColumn,
                {{"Press the "}, {"ESCAPE (Esc)", kHighlightColor}, {" key in the top left"}});
  WriteNoteLine(lesson, 15, kEditingNoteColumn, {{"corner of the keyboard."}});
  lesson.ExpectKey(" 1,27\\B");
}

void EndEditQuestion(Lesson& lesson) {
  lesson.SetColor(kStatusColor);
  lesson.Locate(1, kMessageColumn);
  lesson.PrintLine("End Edit?     ");
  DrawNoteBox(lesson, 10, 8);
  WriteNoteLine(lesson, 13, kEditingNoteColumn, {{"The message in the upper right corner of the"}});
  WriteNoteLine(lesson, 14, kEditingNoteColumn, {{"screen asks you a question: "}, {"End Edit?", kHighlightColor}});
  WriteNoteLine(
      lesson, 16, kEditingNoteColumn,
      {{"Press the "}, {kReturnKeyCap, kHighlightColor}, {" or "}, {kExecuteKeyCap, kHighlightColor}, {" key on"}});
  WriteNoteLine(lesson, 17, kEditingNoteColumn, {{"the right side of the keyboard to say Yes."}});
  lesson.ExpectKey(" 1,43\\B");
}

void ClosingScreen(Lesson& lesson) {
  lesson.console().ClearScreen();
  lesson.SetColor(kHighlightColor);
  lesson.Locate(10, 26);
  lesson.PrintLine("C L O S I N G  D O C U M E N T");
  lesson.TimedPause(5);
}

void ClosingDirectory(Lesson& lesson, const std::string& doc_name) {
  lesson.console().ClearScreen();
  PaintTitleLine(lesson, "3:31pm", false);
  PaintRuleLine(lesson, 3, kFrameColor.foreground);
  lesson.SetColor(kStatusColor);
  lesson.Locate(4, 1);
  lesson.Print(kClosingStatusText);
  lesson.SetColor(kSelectorColors);
  lesson.Print(kClosingFullness);
  PaintRuleLine(lesson, 5, kFrameColor.foreground);
  PaintColumnHeadings(lesson);
  PaintDirectoryRow(lesson, 8, StandardDocumentRow(), false);
  PaintDirectoryRow(lesson, 10, NewDocumentRow(doc_name), true);
  PaintRuleLine(lesson, 20, kFrameColor.foreground);
  PaintMenuBar(lesson, false);
  PaintItemMessage(lesson, 1, 17);
}

void WhatHasChanged(Lesson& lesson) {
  DrawNoteBox(lesson, 11, 7);
  WriteNoteLine(lesson, 13, kNoteColumn, {{"Closing a document always brings you back to the"}});
  WriteNoteLine(lesson, 14, kNoteColumn, {{"Document Directory. The document you have just created"}});
  WriteNoteLine(lesson, 15, kNoteColumn, {{"is now listed under the Standard Document."}});
  WriteNoteLine(lesson, 17, kNoteColumn, {{"More of the disk is in use now than before."}});
  ShowContinuePrompt(lesson, 19);
  lesson.WaitAnyKey();
  PaintFullnessIndicator(lesson, kClosingFullness, false);
}

void HowToLeave(Lesson& lesson) {
  DrawNoteBox(lesson, 11, 7);
  WriteNoteLine(lesson, 14, kNoteColumn, {{"The end of this lesson shows you how to leave ZEWP."}});
  // The two prompts end the row.
  WriteNoteLine(lesson, 16, kNoteColumn,
                {{"Always go back to the DOS prompt, "}, {"A>", kDosPromptColor}, {" or "}, {"C>", kDosPromptColor}});
  WriteNoteLine(lesson, 17, kNoteColumn, {{"before you switch the system off."}});
  ShowContinuePrompt(lesson, 19);
  lesson.WaitAnyKey();
}

void EscapeInTheDirectory(Lesson& lesson) {
  DrawNoteBox(lesson, 11, 7);
  WriteNoteLine(lesson, 12, kNoteColumn, {{"This is a two-step process:"}});
  WriteNoteLine(lesson, 13, kNoteColumn,
                {{"     1.  Press the "}, {"Escape (Esc)", kHighlightColor}, {" key in the top"}});
  WriteNoteLine(lesson, 14, kNoteColumn, {{"         left corner of the keyboard. "}});
  lesson.ExpectKey(" 1,27\\B");
}

void ReturnToDosQuestion(Lesson& lesson) {
  lesson.SetColor(kStatusColor);
  lesson.Locate(1, kMessageColumn);
  lesson.Print("Return to DOS?");
  WriteNoteLine(lesson, 15, kNoteColumn, {{"         The message in the upper right corner of"}});
  // The question ends the note without a line end.
  lesson.SetColor(kNoteColor);
  lesson.Locate(16, kNoteColumn);
  lesson.Print("         the screen asks you a question: ");
  lesson.SetColor(kHighlightColor);
  lesson.Print("Return to DOS?");
  WriteNoteLine(
      lesson, 17, kNoteColumn,
      {{"     2.  Press the "}, {kReturnKeyCap, kHighlightColor}, {" or "}, {kExecuteKeyCap, kHighlightColor}});
  WriteNoteLine(lesson, 18, 22, {{"key to say Yes."}});
  lesson.ExpectKey(" 1,43\\B");
}

void AtTheDosPrompt(Lesson& lesson) {
  lesson.console().ClearScreen();
  DrawNoteBox(lesson, 11, 7);
  WriteNoteLine(lesson, 12, kNoteColumn, {{"With the DOS prompt on the screen, you "}, {"would", kExampleColor}});
  WriteNoteLine(lesson, 13, kNoteColumn, {{"         1. Wait until the red light on the disk"}});
  WriteNoteLine(lesson, 14, kNoteColumn, {{"            drive goes out."}});
  WriteNoteLine(lesson, 15, kNoteColumn, {{"         2. Take out any disks and store them safely."}});
  WriteNoteLine(lesson, 17, kNoteColumn, {{"Then you could switch the system off."}});
  ShowContinuePrompt(lesson, 19);
  lesson.WaitAnyKey();
}

void EndOfTheLesson(Lesson& lesson) {
  lesson.console().ClearScreen();
  lesson.SetColor(kNoteColor);
  lesson.Locate(10, 27);
  lesson.PrintLine("This completes Lesson One.");
  lesson.SetColor(kHighlightColor);
  lesson.Locate(13, 15);
  lesson.Print("Press any key to return to the Tutorial Directory.");
  lesson.SetColor(kWhite, kBlack);
  lesson.WaitAnyKey();
  // The Tutorial Directory starts on a plain screen, whatever the colour mapping.
  lesson.console().SetTextColor(kWhite, kBlack);
  lesson.console().ClearScreen();
  lesson.HandOverToNext();
}

}  // namespace

void ClosingDocument(Lesson& lesson, const std::string& doc_name) {
  EscapeOnTheEditingScreen(lesson);
  EndEditQuestion(lesson);
  ClosingScreen(lesson);
  ClosingDirectory(lesson, doc_name);
  WhatHasChanged(lesson);
  HowToLeave(lesson);
  EscapeInTheDirectory(lesson);
  ReturnToDosQuestion(lesson);
  AtTheDosPrompt(lesson);
  EndOfTheLesson(lesson);
}

}  // namespace zewp::lesson1b
