// Creating a document: the selector goes to Create, the learner chooses it and types a name on
// the simulated name prompt; the word processor then reports "Opening document".
#include <string>

#include "scenes.h"
#include "toolkit/cp437.h"
#include "toolkit/key_caps.h"
#include "wpscreen.h"

namespace zewp::lesson1b {
namespace {

using toolkit::kExecuteKeyCap;
using toolkit::kReturnKeyCap;
using toolkit::kRightArrowKeyCap;
using toolkit::operator""_cp437;

constexpr std::string_view kBlockMarker = "█"_cp437;

constexpr int kNoteColumn = 13;
constexpr int kBoxTop = 9;
constexpr int kBoxRows = 9;
constexpr int kBoxBottom = kBoxTop + kBoxRows + 1;

constexpr int kPromptRow = 23;
constexpr int kFirstNameColumn = 23;
// Keys other than EXECUTE and Return that the name entry takes; refused keys count too.
constexpr int kMaxNameKeys = 30;

constexpr ColorPair kMarkerColor = kFrameColor;

void TowardsCreate(Lesson& lesson) {
  DrawNoteBox(lesson, kBoxTop, kBoxRows);
  WriteNoteLine(lesson, 10, kNoteColumn, {{"Now that you know the Document Directory and the"}});
  WriteNoteLine(lesson, 11, kNoteColumn, {{"Main Menu, you are ready to create your first"}});
  WriteNoteLine(lesson, 12, kNoteColumn, {{"document."}});
  WriteNoteLine(lesson, 14, kNoteColumn,
                {{"Press the "}, {kRightArrowKeyCap, kHighlightColor}, {" key to move the selector"}});
  WriteNoteLine(lesson, 15, kNoteColumn, {{"to "}, {"Create", kSelectorColors}, {"."}});
  lesson.ExpectKey(" 2,77\\B");
}

void SelectorOnPrint(Lesson& lesson) {
  MoveSelector(lesson, 2);
  lesson.ExpectKey(" 2,77\\B");
}

void SelectorOnCreate(Lesson& lesson) {
  MoveSelector(lesson, 3);
  WriteNoteLine(
      lesson, 17, kNoteColumn,
      {{"Press the "}, {kReturnKeyCap, kHighlightColor}, {" or "}, {kExecuteKeyCap, kHighlightColor}, {" key on the"}});
  WriteNoteLine(lesson, 18, kNoteColumn, {{"right side of the keyboard."}});
  lesson.ExpectKey(" 1,43\\B");
}

void ShowNamePrompt(Lesson& lesson) {
  lesson.SetColor(kHighlightColor);
  lesson.Locate(kPromptRow, 2);
  lesson.PrintLine("Enter Document Name: ");
  DrawNoteBox(lesson, kBoxTop, kBoxRows);
  WriteNoteLine(lesson, 11, kNoteColumn, {{"Type a name for your new document, up to 30"}});
  WriteNoteLine(lesson, 12, kNoteColumn, {{"characters long. Any characters except * and ?"}});
  WriteNoteLine(lesson, 13, kNoteColumn,
                {{"will do, for instance "}, {"demo document", kExampleColor}, {" or just your"}});
  WriteNoteLine(lesson, 14, kNoteColumn, {{"initials. Don't worry about typing errors."}});
  WriteNoteLine(lesson, 16, kNoteColumn, {{"When the name is complete, press the"}});
  WriteNoteLine(lesson, 17, kNoteColumn,
                {{kReturnKeyCap, kHighlightColor}, {" or "}, {kExecuteKeyCap, kHighlightColor}, {" key."}});
  lesson.SetColor(kMarkerColor);
  lesson.Locate(kPromptRow, kFirstNameColumn);
  lesson.PrintLine(kBlockMarker);
  lesson.SetColor(kHighlightColor);
}

// A name takes single characters from blank to "~", except the wildcards "*" and "?". The whole
// key is tested, so extended keys (NUL and a scan code) and control characters never pass.
bool IsNameCharacter(toolkit::Key key) {
  return key.printable() && key != toolkit::Key::Char('*') && key != toolkit::Key::Char('?');
}

char StoredForm(char ch) { return ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch; }

// Reads the name key by key until EXECUTE or Return, or until the 31st other key.
std::string EnterName(Lesson& lesson) {
  std::string doc_name;
  int column = kFirstNameColumn;
  int key_count = 0;
  for (;;) {
    const toolkit::KeyAnswer answer = lesson.ExpectKey(" 1,43");
    if (answer.named) break;
    if (++key_count > kMaxNameKeys) break;
    lesson.Locate(kPromptRow, column);
    if (!IsNameCharacter(answer.key)) {
      lesson.console().Beep();
      continue;
    }
    const char typed = static_cast<char>(answer.key.character);
    lesson.Print(std::string(1, typed));
    lesson.SetColor(kMarkerColor);
    lesson.Print(kBlockMarker);
    lesson.SetColor(kHighlightColor);
    doc_name += StoredForm(typed);
    ++column;
  }
  return doc_name;
}

void OpeningDocument(Lesson& lesson) {
  lesson.SetColor(kStatusColor);
  lesson.Locate(1, 63);
  lesson.PrintLine("Opening document");
  PaintItemMessage(lesson, 3, 78);
  DrawNoteBox(lesson, kBoxTop, kBoxRows);
  WriteNoteLine(lesson, 13, kNoteColumn,
                {{"The message "}, {"Opening document", kHighlightColor}, {" is shown in the"}});
  WriteNoteLine(lesson, 14, kNoteColumn, {{"upper right corner of the screen."}});
  ShowContinuePrompt(lesson, kBoxBottom);
  lesson.WaitAnyKey();
}

}  // namespace

std::string CreatingDocument(Lesson& lesson) {
  TowardsCreate(lesson);
  SelectorOnPrint(lesson);
  SelectorOnCreate(lesson);
  ShowNamePrompt(lesson);
  const std::string doc_name = EnterName(lesson);
  OpeningDocument(lesson);
  return doc_name;
}

}  // namespace zewp::lesson1b
