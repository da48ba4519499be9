// What each program of the set does between being started and painting its first screen.
#pragma once

#include "lesson.h"

namespace zewp::toolkit {

void StartTutor(Lesson& lesson);
void StartLsn1x(Lesson& lesson);
void StartLsn1b(Lesson& lesson);

}  // namespace zewp::toolkit
