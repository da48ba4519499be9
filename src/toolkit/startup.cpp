#include "startup.h"

namespace zewp::toolkit {
namespace {

// The steps that LSN1X and LSN1B share: the lesson values, the soft-key line off, the screen.
void StartLessonProgram(Lesson& lesson, const char* name) {
  SharedState& state = lesson.state();
  state.ProgramName = name;
  state.PacingFactor = 1;
  state.LessonValue = 5;
  lesson.console().SoftKeyLineOff();
  state.LessonFlag = 1;
}

}  // namespace

void StartTutor(Lesson& lesson) {
  lesson.console().ClearScreen();
  lesson.state().ProgramName = "tutor";
  lesson.state().TutorFlag = 1;
}

void StartLsn1x(Lesson& lesson) {
  StartLessonProgram(lesson, "LSN1X");
  // The adapter check: a monochrome display leaves ColorAdapter as it arrived.
  if (!lesson.console().DisplayIsMonochrome()) lesson.state().ColorAdapter = 1;
  lesson.console().InitTextScreen();
  for (int function_key = 1; function_key <= 10; ++function_key) lesson.console().ClearSoftKey(function_key);
}

void StartLsn1b(Lesson& lesson) {
  StartLessonProgram(lesson, "LSN1B");
  lesson.console().InitTextScreen();
}

}  // namespace zewp::toolkit
