// The main of every program of the set on a real terminal: the arguments, the state block from
// the environment, the terminal set up and given back, and the program's script.
#pragma once

#include "toolkit/lesson.h"

namespace zewp::terminal {

struct ProgramInfo {
  const char* name;     // "tutor", "LSN1X", "LSN1B", "logo", "menu"
  const char* summary;  // one line for --help
  toolkit::EndLessonSettings end_lesson;
};

// Runs the script (which starts with the program's start-up and ends by a hand-over or the end of
// the program) and returns the exit status for main. Errors a user can meet are one line on
// stderr: 2 for a wrong argument, a malformed state block or an unusable terminal.
int RunProgram(const ProgramInfo& info, int argc, char** argv, void (*script)(toolkit::Lesson&));

}  // namespace zewp::terminal
