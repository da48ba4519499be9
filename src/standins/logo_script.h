// Our own logo: the tutorial's title card for about three seconds, then on to the next program:
// Lesson One's main part after its opening, otherwise the Tutorial Directory.
#pragma once

#include "toolkit/lesson.h"

namespace zewp::standins {

void PlayLogo(toolkit::Lesson& lesson);

}  // namespace zewp::standins
