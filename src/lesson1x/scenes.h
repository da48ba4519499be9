// The screens of Lesson One's opening, in the order the program plays them.
#pragma once

#include "toolkit/lesson.h"

namespace zewp::lesson1x {

// The lesson's name and the introduction, then "Press any key to continue.".
void TitleScreen(toolkit::Lesson& lesson);
// How the Tutorial was started, then line by line how ZEWP is started.
void RecapScreen(toolkit::Lesson& lesson);
// The learner starts ZEWP at a simulated DOS prompt; ends with the hand-over to logo.
void DosStartupScreen(toolkit::Lesson& lesson);

// The adapter check: ColorAdapter 1 on a colour display; a monochrome one leaves it as it
// arrived. The Tutorial Directory makes it too when it starts the lesson's main part without
// this program, so that the main part is in the colours it would have after the opening.
void CheckColorAdapter(toolkit::Lesson& lesson);
// The program's start-up: the lesson values, the adapter check, the text screen, no soft keys.
void StartLesson1X(toolkit::Lesson& lesson);
// The whole program after its start-up: the three screens, the hand-over.
void PlayLesson1X(toolkit::Lesson& lesson);

}  // namespace zewp::lesson1x
