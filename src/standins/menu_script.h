// Our own Tutorial Directory: the choices its entry names (the lessons and the way out), each
// made with a key.
#pragma once

#include "toolkit/lesson.h"

namespace zewp::standins {

void PlayMenu(toolkit::Lesson& lesson);

}  // namespace zewp::standins
