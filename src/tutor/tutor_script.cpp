#include "tutor_script.h"

#include <string>

#include "toolkit/cp437.h"
#include "toolkit/startup.h"

namespace zewp::tutor {
namespace {

using toolkit::operator""_cp437;

// How to answer, under the question.
void PaintAnswerInstructions(toolkit::Lesson& lesson) {
  lesson.Locate(18, 1);
  lesson.PrintLine("1. If yes, type y");
  lesson.PrintLine("   If no, type n");
  lesson.PrintLine("2. Press RETURN (◄─┘) on the right side of the keyboard."_cp437);
}

// What the beeps of the lessons mean, and what to do when the right key still beeps.
void PaintBeepNote(toolkit::Lesson& lesson) {
  lesson.Locate(1, 1);
  lesson.PrintLine("                                     NOTE");
  lesson.PrintLine();
  lesson.PrintLine("         During any lesson, a beep sounds whenever you press a wrong key.");
  lesson.PrintLine();
  lesson.PrintLine("         If you are sure you pressed the right key and still hear beeps:");
  lesson.PrintLine();
  lesson.PrintLine("              Press the CAPS LOCK key once and try again.");
  lesson.PrintLine("                                 or");
  lesson.PrintLine("              Press the NUM LOCK key once and try again.");
}

// Asks until the answer is y, Y, n or N; a yes is recorded for the colour routine of every lesson.
void AskAboutColorMonitor(toolkit::Lesson& lesson) {
  for (;;) {
    lesson.Locate(14, 1);
    lesson.Print(std::string(79, ' '));
    lesson.Locate(14, 1);
    const std::string answer = lesson.console().ReadLine("Are you using a color monitor");
    if (answer == "y" || answer == "Y") {
      lesson.state().ColorMonitor = 1;
      return;
    }
    if (answer == "n" || answer == "N") return;
    lesson.console().Beep();
    lesson.Locate(16, 1);
    lesson.PrintLine("Please press y or n");
  }
}

}  // namespace

void StartTutor(toolkit::Lesson& lesson) {
  lesson.console().ClearScreen();
  toolkit::RecordProgramName(lesson);
  lesson.state().TutorFlag = 1;
}

void PlayTutor(toolkit::Lesson& lesson) {
  PaintAnswerInstructions(lesson);
  PaintBeepNote(lesson);
  AskAboutColorMonitor(lesson);
  lesson.HandOverToNext();
}

}  // namespace zewp::tutor
