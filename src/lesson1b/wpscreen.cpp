#include "wpscreen.h"

#include <algorithm>
#include <string>

#include "toolkit/cp437.h"

namespace zewp::lesson1b {
namespace {

using toolkit::operator""_cp437;

constexpr int kTitleRow = 2;
constexpr int kStatusRow = 4;
constexpr int kIndicatorColumn = 73;
constexpr int kHeadingRow = 6;

// The title line after its clock text ("3:00pm", "3:31pm").
constexpr std::string_view kTitleAfterClock =
    "   10-3-86                ZU RUZE VERADIDAZU      Version 1.3a (9/30/86)";
constexpr std::string_view kStatusLine = "CURRENT FOLDER: INITIAL DOCUMENT FOLDER              CURRENT DRAWER: B";
constexpr std::string_view kColumnHeadingLine =
    "         Document Name               Pages  Last Date  Time   Create Date  Time";
constexpr std::string_view kStandardDocumentRow =
    "Standard Document                      1     10-3-86   3:00p    10-1-86   3:00p";
// What follows a new document's name field: page count, last edit, creation.
constexpr std::string_view kNewDocumentTail = " 1     10-3-86   3:31p    10-3-86   3:03p";
constexpr std::size_t kNameFieldWidth = 38;

// Every line of the simulated screen stops in column 79, so that ending it never skips a row.
constexpr int kLineWidth = 79;
constexpr int kRuleLength = 79;
constexpr std::string_view kRuleGlyph = "─"_cp437;

// The note box: frame in columns 10 to 68, inside in columns 11 to 67.
constexpr int kBoxLeft = 10;
constexpr int kBoxRight = 68;
constexpr int kBoxInnerWidth = 57;
constexpr int kBoxInnerColumn = 11;
constexpr std::string_view kBoxEdge = "═"_cp437;
constexpr ColorPair kBoxColor = kNoteColor;

// The continue prompt stands on the box's bottom edge.
constexpr int kContinueColumn = 26;
// Rows blanked around the box look like the cleared screen.
constexpr ColorPair kBlankRowColor{kWhite, kBlack};
constexpr int kBlankRowWidth = 78;

std::string Repeated(std::string_view glyph, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += glyph;
  return text;
}

bool IsMenuItem(int k) { return k >= 1 && k <= static_cast<int>(kMenuItems.size()); }
const MenuItem& Item(int k) { return kMenuItems[static_cast<std::size_t>(k - 1)]; }
const ColumnHeading& Heading(int k) { return kColumnHeadings[static_cast<std::size_t>(k - 1)]; }

}  // namespace

std::string StandardDocumentRow() { return std::string(kStandardDocumentRow); }

std::string NewDocumentRow(std::string_view doc_name) {
  // The name field is 38 columns wide; a longer name is cut so that the row still ends in column 79.
  std::string row(doc_name.substr(0, kNameFieldWidth));
  row.resize(kNameFieldWidth, ' ');
  return row + std::string(kNewDocumentTail);
}

void PaintTitleLine(Lesson& lesson, std::string_view clock, bool explained) {
  lesson.SetColor(explained ? kSelectorColors : kFrameColor);
  lesson.Locate(kTitleRow, 1);
  lesson.PrintLine(" " + std::string(clock) + std::string(kTitleAfterClock));
}

void PaintRuleLine(Lesson& lesson, int row, int foreground) {
  lesson.SetColor(foreground, kBlack);
  lesson.Locate(row, 1);
  lesson.PrintLine(Repeated(kRuleGlyph, kRuleLength));
}

void PaintStatusLine(Lesson& lesson, bool explained) {
  lesson.Locate(kStatusRow, 1);
  if (explained) {
    // The indicator keeps its place on the row, so the line is not ended.
    lesson.SetColor(kSelectorColors);
    lesson.Print(kStatusLine);
  } else {
    lesson.SetColor(kStatusColor);
    lesson.PrintLine(kStatusLine);
  }
}

void PaintFullnessIndicator(Lesson& lesson, std::string_view indicator, bool explained) {
  lesson.SetColor(explained ? kBlinkingSelectorColors : kStatusColor);
  lesson.Locate(kStatusRow, kIndicatorColumn);
  lesson.PrintLine(indicator);
}

void PaintColumnHeadings(Lesson& lesson) {
  lesson.SetColor(kFrameColor);
  lesson.Locate(kHeadingRow, 1);
  lesson.Print(kColumnHeadingLine);
}

void HighlightColumnHeading(Lesson& lesson, int k) {
  if (k < 1 || k > static_cast<int>(kColumnHeadings.size())) return;
  if (k == 1) {
    lesson.Locate(kHeadingRow, Heading(1).column);
  } else {
    // The heading before returns to frame colour, blanks up to this heading included.
    lesson.Locate(kHeadingRow, Heading(k - 1).column);
    lesson.SetColor(kFrameColor);
    lesson.Print(Heading(k - 1).restore_text);
  }
  lesson.SetColor(kSelectorColors);
  lesson.Print(Heading(k).text);
}

void RestoreLastColumnHeading(Lesson& lesson) {
  const ColumnHeading& last = kColumnHeadings.back();
  lesson.SetColor(kFrameColor);
  lesson.Locate(kHeadingRow, last.column);
  lesson.PrintLine(last.restore_text);
}

void PaintDirectoryRow(Lesson& lesson, int row, std::string_view text, bool selected) {
  lesson.SetColor(selected ? kSelectorColors : kFrameColor);
  lesson.Locate(row, 1);
  if (selected) {
    lesson.PrintSelected(text.substr(0, kLineWidth));
  } else {
    lesson.Print(text.substr(0, kLineWidth));
  }
}

void PaintMenuBar(Lesson& lesson, bool whole_bar) {
  lesson.Locate(kMenuBarRow, 1);
  // The blank in column 1 belongs to no item: it stays black even when the whole bar is lit.
  lesson.SetColor(kFrameColor);
  lesson.Print(" ");
  std::string rest;
  for (int k = 2; k <= static_cast<int>(kMenuItems.size()); ++k) rest += "  " + std::string(Item(k).text);
  lesson.SetColor(kSelectorColors);
  if (whole_bar) {
    // The bar lit to point it out: no item is selected.
    lesson.PrintLine(std::string(Item(1).text) + rest);
  } else {
    lesson.PrintSelected(Item(1).text);
    lesson.SetColor(kFrameColor);
    lesson.PrintLine(rest);
  }
}

void MoveSelector(Lesson& lesson, int k) {
  // Utilities has no leave text: its successor, Edit, comes by PaintMenuBar.
  if (k < 2 || !IsMenuItem(k)) return;
  lesson.Locate(kMenuBarRow, Item(k - 1).column);
  lesson.SetColor(kFrameColor);
  lesson.Print(Item(k - 1).leave_text);
  lesson.SetColor(kSelectorColors);
  lesson.PrintSelected(Item(k).text);
  PaintItemMessage(lesson, k, kBlankRowWidth);
}

void PaintItemMessage(Lesson& lesson, int k, int width) {
  if (!IsMenuItem(k)) return;
  std::string message(Item(k).message);
  // The fill wipes out a longer message before it; column 80 is never written.
  const std::size_t filled = static_cast<std::size_t>(std::clamp(width, 0, kLineWidth));
  if (message.size() < filled) message.resize(filled, ' ');
  lesson.SetColor(kStatusColor);
  lesson.Locate(kItemMessageRow, 1);
  lesson.PrintLine(message);
}

void DrawNoteBox(Lesson& lesson, int top_row, int inner_rows) {
  lesson.SetColor(kBoxColor);
  toolkit::PaintDoubleBox(lesson, top_row, kBoxLeft, top_row + inner_rows + 1, kBoxRight);
}

void BlankNoteRow(Lesson& lesson, int row) {
  lesson.SetColor(kBoxColor);
  lesson.Locate(row, kBoxInnerColumn);
  lesson.Print(std::string(kBoxInnerWidth, ' '));
}

void BlankScreenRow(Lesson& lesson, int row) {
  lesson.SetColor(kBlankRowColor);
  lesson.Locate(row, 1);
  lesson.Print(std::string(kBlankRowWidth, ' '));
}

void ShowContinuePrompt(Lesson& lesson, int bottom_row) {
  lesson.Locate(bottom_row, kContinueColumn);
  toolkit::PrintContinuePrompt(lesson);
}

void MendBorder(Lesson& lesson, int bottom_row) {
  lesson.SetColor(kBoxColor);
  lesson.Locate(bottom_row, kContinueColumn);
  lesson.Print(Repeated(kBoxEdge, static_cast<int>(toolkit::kContinuePrompt.size())));
}

void WriteNoteLine(Lesson& lesson, int row, int column, std::initializer_list<NotePiece> pieces) {
  lesson.Locate(row, column);
  for (const NotePiece& piece : pieces) {
    lesson.SetColor(piece.colors);
    lesson.Print(piece.text);
  }
  lesson.PrintLine();
}

}  // namespace zewp::lesson1b
