// What every program of the set paints with: the PC's colours by name, colour pairs, the
// double-line box of the notes and the continue prompt. The cursor shapes are in text_screen.h.
#pragma once

#include <string_view>

#include "lesson.h"

namespace zewp::toolkit {

// The PC's sixteen colours. A background takes the first eight. A scene says
// `using namespace toolkit::colors;` and writes SetColor(kCyan, kBlack).
namespace colors {
enum PcColor : int {
  kBlack = 0,
  kBlue = 1,
  kGreen = 2,
  kCyan = 3,
  kRed = 4,
  kMagenta = 5,
  kBrown = 6,
  kWhite = 7,
  kGrey = 8,
  kLightBlue = 9,
  kLightGreen = 10,
  kLightCyan = 11,
  kLightRed = 12,
  kLightMagenta = 13,
  kYellow = 14,
  kBrightWhite = 15,
};

// Added to a foreground: the colour blinks.
inline constexpr int kBlinking = 16;

}  // namespace colors

inline constexpr std::string_view kContinuePrompt = "Press any key to continue.";

// "Press any key to continue." in yellow at the cursor.
void PrintContinuePrompt(Lesson& lesson);

// The double-line box: ╔═╗ on the top row, ║ ║ between, ╚═╝ on the bottom row, from column left to
// right, blank inside, in the colours in force. Each row is printed from column 1, with blanks up to
// the box, and ended, so the cursor is left at column 1 of the row below the box.
void PaintDoubleBox(Lesson& lesson, int top, int left, int bottom, int right);

}  // namespace zewp::toolkit
