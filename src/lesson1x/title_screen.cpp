// The title screen: the lesson's name and the introduction. Rows are reached by line ends from
// the top, so the empty rows between the parts are printed, not skipped.
#include <array>
#include <string>
#include <string_view>

#include "scenes.h"
#include "toolkit/painting.h"

namespace zewp::lesson1x {
namespace {

using namespace toolkit::colors;

// Every line of the introduction starts at column 16 and ends by column 66.
constexpr std::string_view kIndent = "               ";
constexpr std::array<std::string_view, 4> kTypewriterParagraph = {
    "Think of this lesson as getting ready to type at a",
    "typewriter, with a first draft of your text beside",
    "you: you would load the paper, set the tab stops",
    "and margins, and have the correction tape ready.",
};
constexpr std::array<std::string_view, 5> kRoutineParagraph = {
    "ZEWP, too, has a short routine that you go through",
    "each time before you use it, and Lesson One teaches",
    "you that routine step by step. To see in advance",
    "what the lesson covers, look at its outline in the",
    "Tutorial chapter.",
};

void EmptyLines(toolkit::Lesson& lesson, int count) {
  for (int i = 0; i < count; ++i) lesson.PrintLine();
}

void PrintParagraph(toolkit::Lesson& lesson, const auto& lines) {
  for (std::string_view line : lines) lesson.PrintLine(std::string(kIndent) + std::string(line));
}

void PaintTitle(toolkit::Lesson& lesson) {
  lesson.console().ClearScreen();
  EmptyLines(lesson, 2);
  lesson.Print("         ");
  // No cursor on the opening screens.
  lesson.console().SetCursor({.shape = toolkit::kHiddenCursor});
  lesson.SetColor(kLightCyan, kBlack);
  lesson.PrintLine("                 L E S S O N   O N E ");  // row 3, letters in columns 27 to 45
  EmptyLines(lesson, 2);
  lesson.PrintLine("                  C R E A T I N G   A   D O C U M E N T ");  // row 6
  EmptyLines(lesson, 2);
}

void PaintIntroduction(toolkit::Lesson& lesson) {
  lesson.SetColor(kCyan, kBlack);
  PrintParagraph(lesson, kTypewriterParagraph);  // rows 9 to 12
  EmptyLines(lesson, 1);
  PrintParagraph(lesson, kRoutineParagraph);  // rows 14 to 18
  EmptyLines(lesson, 4);
}

void ContinueAtRow23(toolkit::Lesson& lesson) {
  lesson.Print(std::string(26, ' '));
  toolkit::PrintContinuePrompt(lesson);
  lesson.PrintLine();
  lesson.WaitAnyKey();
}

}  // namespace

void TitleScreen(toolkit::Lesson& lesson) {
  PaintTitle(lesson);
  PaintIntroduction(lesson);
  ContinueAtRow23(lesson);
}

}  // namespace zewp::lesson1x
