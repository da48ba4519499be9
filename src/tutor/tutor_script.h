// The start program: the note about beeps, the colour-monitor question, the hand-over to logo.
#pragma once

#include "toolkit/lesson.h"

namespace zewp::tutor {

void PlayTutor(toolkit::Lesson& lesson);

}  // namespace zewp::tutor
