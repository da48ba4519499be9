// Our own logo: the tutorial's title card for about three seconds, then on to the next program
// its entry names for where the learner came from.
#pragma once

#include "toolkit/lesson.h"

namespace zewp::standins {

void PlayLogo(toolkit::Lesson& lesson);

}  // namespace zewp::standins
