// Our own Tutorial Directory: the choices its entry names (the lessons with how long each takes,
// and the way out), each made with a key. A choice that starts a lesson past a program of the set
// first writes into the block what that program would have.
#pragma once

#include "toolkit/lesson.h"

namespace zewp::standins {

void PlayMenu(toolkit::Lesson& lesson);

}  // namespace zewp::standins
