#include "startup.h"

#include <string>

namespace zewp::toolkit {

void RecordProgramName(Lesson& lesson) { lesson.state().ProgramName = std::string(lesson.program().name); }

void SetLessonValues(Lesson& lesson) {
  SharedState& state = lesson.state();
  RecordProgramName(lesson);
  state.PacingFactor = 1;
  state.LessonValue = 5;
  lesson.console().SoftKeyLineOff();
  state.LessonFlag = 1;
}

}  // namespace zewp::toolkit
