// The recap screen: on the left how the Tutorial was started; on the right, revealed one line at a
// time, how ZEWP is started. Each right-hand line is placed by row and column, so an end-lesson
// prompt declined in between cannot shift it.
#include <string>

#include "scenes.h"
#include "toolkit/painting.h"

namespace zewp::lesson1x {
namespace {

using namespace toolkit::colors;
constexpr int kRightColumn = 49;

// "... At the C>, typed cd\zewp": the prompt and the command in bright white.
void PrintPromptLine(toolkit::Lesson& lesson, const char* start, const char* typed, const char* command) {
  lesson.SetColor(kCyan, kBlack);
  lesson.Print(start);
  lesson.SetColor(kBrightWhite, kBlack);
  lesson.Print("C>");
  lesson.SetColor(kCyan, kBlack);
  lesson.Print(typed);
  lesson.SetColor(kBrightWhite, kBlack);
  lesson.PrintLine(command);
}

void PaintHowTheTutorialWasStarted(toolkit::Lesson& lesson) {
  lesson.console().ClearScreen();
  lesson.Locate(9, 1);
  lesson.Print("         ");
  lesson.SetColor(kCyan, kBlack);
  lesson.PrintLine("When you started the Tutorial, you");
  lesson.PrintLine("         ");
  lesson.PrintLine("         1. Turned on your system.");
  lesson.PrintLine("         2. Typed the time and date.");
  PrintPromptLine(lesson, "         3. At the ", ", typed ", "cd\\zewp");
  lesson.SetColor(kCyan, kBlack);
  PrintPromptLine(lesson, "         4. At the ", ", typed ", "zestart");
  lesson.SetColor(kCyan, kBlack);
  lesson.TimedPause(8);
}

void RevealLine(toolkit::Lesson& lesson, int row, const char* text) {
  lesson.Locate(row, kRightColumn);
  lesson.PrintLine(text);
}

void RevealHowZewpIsStarted(toolkit::Lesson& lesson) {
  RevealLine(lesson, 9, "To start ZEWP, you will");
  lesson.TimedPause(3);
  RevealLine(lesson, 11, "1. Turn on your system.");
  lesson.TimedPause(3);
  RevealLine(lesson, 12, "2. Type the time and date.");
  lesson.TimedPause(3);
  lesson.Locate(13, kRightColumn);
  PrintPromptLine(lesson, "3. At the ", ", type ", "cd\\zewp");
  lesson.SetColor(kCyan, kBlack);
  lesson.TimedPause(3);
  lesson.Locate(14, kRightColumn);
  PrintPromptLine(lesson, "4. At the ", ", type ", "ze c c");
}

void ContinueAtRow20(toolkit::Lesson& lesson) {
  for (int row = 15; row <= 19; ++row) lesson.PrintLine();
  lesson.Print(std::string(26, ' '));
  toolkit::PrintContinuePrompt(lesson);
  lesson.PrintLine();
  lesson.WaitAnyKey();
}

}  // namespace

void RecapScreen(toolkit::Lesson& lesson) {
  PaintHowTheTutorialWasStarted(lesson);
  RevealHowZewpIsStarted(lesson);
  ContinueAtRow20(lesson);
}

}  // namespace zewp::lesson1x
