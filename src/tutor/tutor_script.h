// The start program: the note about beeps, the colour-monitor question, the hand-over to logo.
#pragma once

#include "toolkit/lesson.h"

namespace zewp::tutor {

// Clears the screen and records the program in the block; tutor sets no colour of its own.
void StartTutor(toolkit::Lesson& lesson);
void PlayTutor(toolkit::Lesson& lesson);

}  // namespace zewp::tutor
