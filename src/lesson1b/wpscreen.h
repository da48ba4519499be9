// The simulated word processor's Document Directory screen: its elements with their texts, rows,
// columns and colours, the Main Menu with its selector and messages, and the note box in which
// the lesson explains them. Every painting sets the colours it needs through SetColor.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "toolkit/lesson.h"

namespace zewp::lesson1b {

using toolkit::Lesson;

// Colour pairs of the simulated screen.
struct ColourPair {
  int foreground;
  int background;
};
inline constexpr ColourPair kFrameColour{6, 0};
inline constexpr ColourPair kStatusColour{14, 0};
inline constexpr ColourPair kSelectorColours{0, 6};
inline constexpr ColourPair kBlinkingSelectorColours{16, 6};
// Note text, highlighted phrases, examples of what the learner may type.
inline constexpr ColourPair kNoteColour{3, 0};
inline constexpr ColourPair kHighlightColour{14, 0};
inline constexpr ColourPair kExampleColour{11, 0};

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
  ColourPair colours = kNoteColour;
};
// Writes the pieces from row, column one after another and ends the line.
void WriteNoteLine(Lesson& lesson, int row, int column, std::initializer_list<NotePiece> pieces);

}  // namespace zewp::lesson1b
