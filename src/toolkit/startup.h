// The steps of a start-up that more than one program of the set takes, between being started and
// painting its first screen.
#pragma once

#include "lesson.h"

namespace zewp::toolkit {

// A lesson program's first steps: its own name in the block, the lesson values (PacingFactor 1,
// so that pauses last their nominal length; LessonValue 5; LessonFlag 1), the soft-key line off.
void SetLessonValues(Lesson& lesson);

// The program's own name in the block, as every program of the set records it at start.
void RecordProgramName(Lesson& lesson);

}  // namespace zewp::toolkit
