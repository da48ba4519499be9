// The Document Directory tour: the directory is painted element by element and each element is
// explained in the note box, while the learner watches, presses a key or skips a pause with Space.
#include "scenes.h"
#include "wpscreen.h"

namespace zewp::lesson1b {
namespace {

constexpr int kNoteColumn = 13;
constexpr std::string_view kClock = "3:00pm";
constexpr std::string_view kFullness = "2% FULL";

// The box of the first steps, rows 9 to 20; then two rows lower, rows 11 to 21, so that it clears
// the Standard Document on row 8.
constexpr int kUpperBoxTop = 9;
constexpr int kUpperBoxRows = 10;
constexpr int kUpperBoxBottom = kUpperBoxTop + kUpperBoxRows + 1;
constexpr int kLowerBoxTop = 11;
constexpr int kLowerBoxRows = 9;
constexpr int kLowerBoxBottom = kLowerBoxTop + kLowerBoxRows + 1;

void BlankNoteRows(Lesson& lesson, int first_row, int last_row) {
  for (int row = first_row; row <= last_row; ++row) BlankNoteRow(lesson, row);
}

void TheDirectoryIsShown(Lesson& lesson) {
  lesson.console().ClearScreen();
  PaintTitleLine(lesson, kClock, false);
  PaintRuleLine(lesson, 3, kFrameColor.foreground);
  PaintStatusLine(lesson, false);
  PaintRuleLine(lesson, 5, kFrameColor.foreground);
  DrawNoteBox(lesson, kUpperBoxTop, kUpperBoxRows);
  WriteNoteLine(lesson, 10, kNoteColumn,
                {{"The "}, {"Document Directory", kHighlightColor}, {" has appeared. It lists"}});
  WriteNoteLine(lesson, 11, kNoteColumn, {{"information about every document you write."}});
  lesson.Locate(2, 1);
  lesson.TimedPause(5);
}

void TitleLine(Lesson& lesson) {
  PaintTitleLine(lesson, kClock, true);
  WriteNoteLine(lesson, 13, kNoteColumn,
                {{"The "}, {"Title Line", kHighlightColor}, {" shows the time, the date and the"}});
  WriteNoteLine(lesson, 14, kNoteColumn, {{"version of ZEWP that you are using."}});
  lesson.TimedPause(5);
}

void StatusLine(Lesson& lesson) {
  PaintTitleLine(lesson, kClock, false);
  PaintStatusLine(lesson, true);
  WriteNoteLine(lesson, 16, kNoteColumn,
                {{"The "}, {"Status Line", kHighlightColor}, {" names the current folder and"}});
  WriteNoteLine(lesson, 17, kNoteColumn, {{"the current drawer."}});
  ShowContinuePrompt(lesson, kUpperBoxBottom);
  lesson.WaitAnyKey();
}

void DocumentNames(Lesson& lesson) {
  PaintStatusLine(lesson, false);
  PaintColumnHeadings(lesson);
  BlankNoteRows(lesson, kUpperBoxTop + 1, kUpperBoxBottom - 1);
  MendBorder(lesson, kUpperBoxBottom);
  WriteNoteLine(lesson, 10, kNoteColumn - 1, {{"The Document Directory shows the following information:"}});
  WriteNoteLine(lesson, 12, kNoteColumn, {{"The names of your documents."}});
  HighlightColumnHeading(lesson, 1);
  lesson.TimedPause(5);
}

void Pages(Lesson& lesson) {
  HighlightColumnHeading(lesson, 2);
  WriteNoteLine(lesson, 14, kNoteColumn, {{"The number of pages in each document."}});
  lesson.TimedPause(5);
}

void LastEdit(Lesson& lesson) {
  HighlightColumnHeading(lesson, 3);
  WriteNoteLine(lesson, 16, kNoteColumn, {{"The date and time each document was last edited."}});
  lesson.TimedPause(5);
}

void Creation(Lesson& lesson) {
  HighlightColumnHeading(lesson, 4);
  WriteNoteLine(lesson, 18, kNoteColumn, {{"The date and time each document was created."}});
  ShowContinuePrompt(lesson, kUpperBoxBottom);
  lesson.WaitAnyKey();
}

void TheStandardDocument(Lesson& lesson) {
  RestoreLastColumnHeading(lesson);
  // Selected from here until the editing screen replaces the directory.
  PaintDirectoryRow(lesson, 8, StandardDocumentRow(), true);
  // The upper box's top rows go; the lower box covers the rest of it.
  BlankScreenRow(lesson, 9);
  BlankScreenRow(lesson, 10);
  DrawNoteBox(lesson, kLowerBoxTop, kLowerBoxRows);
  WriteNoteLine(lesson, 15, kNoteColumn,
                {{"The "}, {"Standard Document ", kHighlightColor}, {"is the first document in"}});
  WriteNoteLine(lesson, 16, kNoteColumn, {{"the directory. It is always listed, whatever other"}});
  WriteNoteLine(lesson, 17, kNoteColumn, {{"documents you create."}});
  ShowContinuePrompt(lesson, kLowerBoxBottom);
  lesson.WaitAnyKey();
}

void DiskSpace(Lesson& lesson) {
  // Row 20 of the box holds no note line.
  BlankNoteRows(lesson, 12, 19);
  MendBorder(lesson, kLowerBoxBottom);
  WriteNoteLine(lesson, 14, kNoteColumn, {{"The Document Directory also shows how much of the"}});
  WriteNoteLine(lesson, 15, kNoteColumn, {{"disk has been used."}});
  WriteNoteLine(lesson, 17, kNoteColumn, {{"The Standard Document and the Document Directory"}});
  WriteNoteLine(lesson, 18, kNoteColumn, {{"take up only a small part of it."}});
  lesson.TimedPause(2);
}

void FullnessIndicator(Lesson& lesson) {
  // It blinks until the Main Menu tour returns it to the status colour.
  PaintFullnessIndicator(lesson, kFullness, true);
  ShowContinuePrompt(lesson, kLowerBoxBottom);
  lesson.WaitAnyKey();
}

}  // namespace

void DocumentDirectoryTour(Lesson& lesson) {
  TheDirectoryIsShown(lesson);
  TitleLine(lesson);
  StatusLine(lesson);
  DocumentNames(lesson);
  Pages(lesson);
  LastEdit(lesson);
  Creation(lesson);
  TheStandardDocument(lesson);
  DiskSpace(lesson);
  FullnessIndicator(lesson);
}

}  // namespace zewp::lesson1b
