// Programs as the toolkit's tests play them: small literal entries, so that a test of the toolkit
// needs none of the set's scripts.
#pragma once

#include "scripted/scripted_device.h"
#include "toolkit/lesson.h"
#include "toolkit/program.h"

namespace zewp::testing {

inline void NoStartUp(toolkit::Lesson&) {}
inline void NoScenes(toolkit::Lesson&) {}

// A lesson whose end-lesson prompt ends the program on Yes and blanks 39 cells on No.
inline constexpr toolkit::Program kEndingLesson{
    "ending",       "a lesson whose Yes ends it",
    "after-ending", toolkit::EndLessonSettings{.yes_hands_over_to = {}, .blanks_on_no = 39},
    NoStartUp,      NoScenes};
// A lesson whose end-lesson prompt hands over on Yes and blanks 37 cells on No.
inline constexpr toolkit::Program kHandingOverLesson{
    "handing",       "a lesson whose Yes hands over",
    "after-handing", toolkit::EndLessonSettings{.yes_hands_over_to = "directory", .blanks_on_no = 37},
    NoStartUp,       NoScenes};

// The program a lesson of a toolkit or painting test belongs to, where which one does not matter.
inline const toolkit::Program& AnyLessonProgram() { return kHandingOverLesson; }

// The lesson's program as a terminal plays it: its start-up, then its scenes.
inline scripted::Stop PlayWholeProgram(toolkit::Lesson& lesson) {
  return scripted::RunScript(lesson, [](toolkit::Lesson& l) { toolkit::PlayProgram(l.program(), l); });
}

}  // namespace zewp::testing
