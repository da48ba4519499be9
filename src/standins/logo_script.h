// Our own logo: the tutorial's title card for about three seconds, then on to the next program.
#pragma once

#include <string_view>

#include "toolkit/lesson.h"

namespace zewp::standins {

inline constexpr int kTitleCardSeconds = 3;

// Where logo goes on: Lesson One's main part after its opening, the Tutorial Directory otherwise.
std::string_view ProgramAfterLogo(std::string_view arrived_from);

void PlayLogo(toolkit::Lesson& lesson);

}  // namespace zewp::standins
