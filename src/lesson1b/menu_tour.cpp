// The Main Menu tour: the menu is added under the Document Directory, its selector is explained,
// and the learner moves the selector along the items with RIGHT ARROW until another key ends it.
#include "scenes.h"
#include "toolkit/cp437.h"
#include "toolkit/key_caps.h"
#include "wpscreen.h"

namespace zewp::lesson1b {
namespace {

using toolkit::kRightArrowKeyCap;
using toolkit::operator""_cp437;

constexpr int kNoteColumn = 13;
constexpr std::string_view kFullness = "2% FULL";
constexpr int kLowerRuleRow = 20;
constexpr int kLowerRuleForeground = kYellow;

constexpr int kBoxTop = 10;
constexpr int kBoxRows = 8;
constexpr int kBoxBottom = kBoxTop + kBoxRows + 1;
// The closing note's box: rows 11 to 18.
constexpr int kClosingBoxTop = 11;
constexpr int kClosingBoxRows = 6;
constexpr int kClosingBoxBottom = kClosingBoxTop + kClosingBoxRows + 1;

constexpr std::string_view kRightArrowSpec = " 2,77";
constexpr std::string_view kFinishedLine = "Press any other key when you've finished.";
constexpr int kFinishedColumn = 20;

// The keypad on the right of the keyboard, with its RIGHT ARROW key lit; each row is written as
// the caps before that key, the key, and the caps after it.
struct KeypadRow {
  int row;
  std::string_view before;
  std::string_view right_arrow;
  std::string_view after;
};
constexpr int kKeypadColumn = 50;
constexpr ColorPair kKeypadColor{kWhite, kBlack};
constexpr ColorPair kRightArrowColor{kLightCyan, kBlack};
constexpr KeypadRow kKeypad[] = {
    {11, " ┌─┐┌─┐┌─┐┌─┐┌─┐"_cp437, "", ""},
    {12, " │ │└─┘└─┘└─┘└─┘"_cp437, "", ""},
    {13, " │ │┌─┐┌─┐"_cp437, "┌─┐"_cp437, "┌─┐"_cp437},
    {14, " └─┘└─┘└─┘"_cp437, "└─┘"_cp437, "│ │"_cp437},
    {15, " ┌─┐┌─┐┌─┐┌─┐│ │"_cp437, "", ""},
    {16, " └─┘└─┘└─┘└─┘│ │"_cp437, "", ""},
    {17, " ┌────┐┌────┐│ │"_cp437, "", ""},
    {18, " └────┘└────┘└─┘"_cp437, "", ""},
};

// The bar with Edit selected, the empty row 22 passed over, and Edit's message.
void PaintMenuWithEdit(Lesson& lesson, int message_width) {
  PaintMenuBar(lesson, false);
  lesson.PrintLine();
  PaintItemMessage(lesson, 1, message_width);
}

void PaintKeypad(Lesson& lesson) {
  for (const KeypadRow& keypad_row : kKeypad) {
    lesson.Locate(keypad_row.row, kKeypadColumn);
    lesson.SetColor(kKeypadColor);
    lesson.Print(keypad_row.before);
    if (!keypad_row.right_arrow.empty()) {
      lesson.SetColor(kRightArrowColor);
      lesson.Print(keypad_row.right_arrow);
      lesson.SetColor(kKeypadColor);
    }
    lesson.PrintLine(keypad_row.after);
  }
}

void TheMainMenuIsShown(Lesson& lesson) {
  PaintFullnessIndicator(lesson, kFullness, false);
  for (int row = 10; row <= 21; ++row) BlankScreenRow(lesson, row);
  // Yellow from here to the end of the naming of the document.
  PaintRuleLine(lesson, kLowerRuleRow, kLowerRuleForeground);
  PaintMenuBar(lesson, true);
  lesson.PrintLine();
  PaintItemMessage(lesson, 1, 17);
  DrawNoteBox(lesson, kBoxTop, kBoxRows);
  WriteNoteLine(lesson, 13, kNoteColumn,
                {{"The "}, {"Main Menu", kHighlightColor}, {" always appears at the bottom of the"}});
  WriteNoteLine(lesson, 14, kNoteColumn, {{"screen with the Document Directory. You use it to"}});
  WriteNoteLine(lesson, 15, kNoteColumn, {{"choose word processing operations such as Edit,"}});
  WriteNoteLine(lesson, 16, kNoteColumn, {{"Print, Create, Delete and Copy."}});
  ShowContinuePrompt(lesson, kBoxBottom);
  lesson.WaitAnyKey();
}

void TheSelector(Lesson& lesson) {
  DrawNoteBox(lesson, kBoxTop, kBoxRows);
  // Row 23 keeps Edit's message from the step before.
  PaintMenuBar(lesson, false);
  WriteNoteLine(lesson, 12, kNoteColumn, {{"Whenever the Document Directory and the Main Menu"}});
  WriteNoteLine(lesson, 13, kNoteColumn,
                {{"are shown, "}, {"Edit", kSelectorColors}, {" is preselected: it carries a bright"}});
  WriteNoteLine(lesson, 14, kNoteColumn, {{"band called the selector."}});
  WriteNoteLine(
      lesson, 16, kNoteColumn,
      {{"Below "}, {"Edit", kSelectorColors}, {" is its message, "}, {"Edit a document", kHighlightColor}, {","}});
  WriteNoteLine(lesson, 17, kNoteColumn, {{"which tells you what the item does."}});
  ShowContinuePrompt(lesson, kBoxBottom);
  lesson.WaitAnyKey();
}

void HowToMoveTheSelector(Lesson& lesson) {
  DrawNoteBox(lesson, kBoxTop, kBoxRows);
  // The lines stop before column 50, where the keypad picture stands.
  WriteNoteLine(lesson, 11, kNoteColumn, {{"Press the "}, {kRightArrowKeyCap, kHighlightColor}, {" key"}});
  WriteNoteLine(lesson, 12, kNoteColumn, {{"on the right side of the keyboard"}});
  WriteNoteLine(lesson, 13, kNoteColumn, {{"to move to other Main Menu items."}});
  WriteNoteLine(lesson, 14, kNoteColumn, {{"Each item comes with its own"}});
  WriteNoteLine(lesson, 15, kNoteColumn, {{"message."}});
  PaintKeypad(lesson);
}

// RIGHT ARROW moves the selector one item on, from Utilities back to Edit; any other key ends it.
void TheTour(Lesson& lesson) {
  int k = 1;
  for (;;) {
    if (k == 1) {
      // Also the way back from Utilities, which has no leave text.
      PaintMenuWithEdit(lesson, 78);
      lesson.SetColor(kHighlightColor);
      lesson.Locate(kBoxBottom, kFinishedColumn);
      lesson.PrintLine(kFinishedLine);
    } else {
      MoveSelector(lesson, k);
    }
    if (!lesson.ExpectKey(kRightArrowSpec).named) return;
    k = k == static_cast<int>(kMenuItems.size()) ? 1 : k + 1;
  }
}

void TheCompleteScreen(Lesson& lesson) {
  BlankScreenRow(lesson, 10);
  DrawNoteBox(lesson, kClosingBoxTop, kClosingBoxRows);
  // The old bottom border with the line under it.
  BlankScreenRow(lesson, kBoxBottom);
  // Whatever item had the selector, Edit has it now.
  PaintMenuWithEdit(lesson, 75);
  WriteNoteLine(lesson, 13, kNoteColumn, {{"This is the complete Document Directory and Main"}});
  WriteNoteLine(lesson, 14, kNoteColumn, {{"Menu screen. You will see it every time you load"}});
  WriteNoteLine(lesson, 15, kNoteColumn, {{"or leave ZEWP."}});
  ShowContinuePrompt(lesson, kClosingBoxBottom);
  lesson.WaitAnyKey();
}

}  // namespace

void MainMenuTour(Lesson& lesson) {
  TheMainMenuIsShown(lesson);
  TheSelector(lesson);
  HowToMoveTheSelector(lesson);
  TheTour(lesson);
  TheCompleteScreen(lesson);
}

}  // namespace zewp::lesson1b
