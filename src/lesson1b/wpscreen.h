// The simulated word processor's Document Directory screen: its elements with their texts, rows,
// columns and colours, the Main Menu with its selector and messages, and the note box in which
// the lesson explains them. Every painting sets the colours it needs through SetColor.
#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include "toolkit/lesson.h"
#include "toolkit/painting.h"

namespace zewp::lesson1b {

using toolkit::Lesson;

using toolkit::ColorPair;
using namespace toolkit::colors;

// Color pairs of the simulated screen.
inline constexpr ColorPair kFrameColor{kBrown, kBlack};
inline constexpr ColorPair kStatusColor{kYellow, kBlack};
inline constexpr ColorPair kSelectorColors{kBlack, kBrown};
inline constexpr ColorPair kBlinkingSelectorColors{kBlack + kBlinking, kBrown};
// Note text, highlighted phrases, examples of what the learner may type.
inline constexpr ColorPair kNoteColor{kCyan, kBlack};
inline constexpr ColorPair kHighlightColor{kYellow, kBlack};
inline constexpr ColorPair kExampleColor{kLightCyan, kBlack};

// Rows of the Main Menu and of the selected item's message.
inline constexpr int kMenuBarRow = 21;
inline constexpr int kItemMessageRow = 23;

// A Main Menu item: its text and column on the menu bar, what is written when the selector leaves
// it (with two blanks after the text, in frame colour) and its message, which begins with a blank
// so that its text stands under the items. Utilities has no leave text: the selector leaves it
// only by a repaint of the whole bar.
struct MenuItem {
  std::string_view text;
  int column;
  std::string_view leave_text;
  std::string_view message;
};
inline constexpr std::array<MenuItem, 10> kMenuItems{{
    {"Edit", 2, "Edit  ", " Edit a document."},
    {"Print", 8, "Print  ", " Print a document."},
    {"Create", 15, "Create  ", " Create a document."},
    {"Delete", 23, "Delete  ", " Delete a document."},
    {"Copy", 31, "Copy  ", " Copy a document."},
    {"Rename", 37, "Rename  ", " Rename a document."},
    {"Move", 45, "Move  ", " Move a document to another folder or drawer."},
    {"Archive", 51, "Archive  ", " Copy a document to another folder or drawer."},
    {"Folder", 60, "Folder  ", " Change directories."},
    {"Utilities", 68, "", " File utility routines."},
}};

// A column heading of the directory as a field of its own, with the text that returns it to frame
// colour: the heading and the blanks up to the next heading, so no cell keeps the selector colours.
struct ColumnHeading {
  std::string_view text;
  int column;
  std::string_view restore_text;
};
inline constexpr std::array<ColumnHeading, 4> kColumnHeadings{{
    {"Document Name", 10, "Document Name               "},
    {"Pages", 38, "Pages  "},
    {"Last Date  Time", 45, "Last Date  Time   "},
    {"Create Date  Time", 63, "Create Date  Time"},
}};

// The Standard Document's directory row (79 characters).
std::string StandardDocumentRow();
// A new document's row: the name in columns 1 to 38, then the closing scene's tail.
std::string NewDocumentRow(std::string_view doc_name);

void PaintTitleLine(Lesson& lesson, std::string_view clock, bool explained);
void PaintRuleLine(Lesson& lesson, int row, int foreground);
void PaintStatusLine(Lesson& lesson, bool explained);
void PaintFullnessIndicator(Lesson& lesson, std::string_view indicator, bool explained);
void PaintColumnHeadings(Lesson& lesson);
void HighlightColumnHeading(Lesson& lesson, int k);
void RestoreLastColumnHeading(Lesson& lesson);
void PaintDirectoryRow(Lesson& lesson, int row, std::string_view text, bool selected);
void PaintMenuBar(Lesson& lesson, bool whole_bar);
void MoveSelector(Lesson& lesson, int k);
void PaintItemMessage(Lesson& lesson, int k, int width);
void DrawNoteBox(Lesson& lesson, int top_row, int inner_rows);
void BlankNoteRow(Lesson& lesson, int row);
void BlankScreenRow(Lesson& lesson, int row);
void ShowContinuePrompt(Lesson& lesson, int bottom_row);
void MendBorder(Lesson& lesson, int bottom_row);

// A piece of a note line in its colours; a note line is a row of such pieces.
struct NotePiece {
  std::string_view text;  // code page 437
  ColorPair colors = kNoteColor;
};
// Writes the pieces from row, column one after another and ends the line.
void WriteNoteLine(Lesson& lesson, int row, int column, std::initializer_list<NotePiece> pieces);

}  // namespace zewp::lesson1b
