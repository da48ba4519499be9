// The programs of the set as the tests play them.
#pragma once

#include <string_view>

#include "programs/program_table.h"
#include "scripted/scripted_device.h"

namespace zewp::testing {

// The program a lesson of a toolkit or painting test belongs to, where which one does not matter:
// Lesson One's main part, whose end-lesson prompt hands over to the directory.

inline const toolkit::Program& AnyLessonProgram() { return programs::ProgramNamed("LSN1B"); }

// The lesson's program as a terminal plays it: its start-up, then its scenes.
inline scripted::Stop PlayWholeProgram(toolkit::Lesson& lesson) {
  return scripted::RunScript(lesson, [](toolkit::Lesson& l) { toolkit::PlayProgram(l.program(), l); });
}

}  // namespace zewp::testing
