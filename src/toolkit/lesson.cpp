#include "lesson.h"

namespace zewp::toolkit {

Lesson::Lesson(Device& device, SharedState state, const Program& program)
    : console_(device), state_(std::move(state)), program_(program), arrived_from_(state_.ProgramName) {}

void Lesson::Locate(int row, int column) { console_.SetCursor({.row = row, .column = column}); }

void Lesson::HandOverToNext() { HandOver(NextProgram(program_, arrived_from_)); }

void PlayProgram(const Program& program, Lesson& lesson) {
  program.start_up(lesson);
  program.play(lesson);
  // A script ends by a hand-over or the end of the program; one that returns ends here.
  lesson.console().EndProgram();
}

}  // namespace zewp::toolkit
