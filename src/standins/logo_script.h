// Our own logo: the tutorial's title card for about three seconds, then on to the next program.
#pragma once

#include <string_view>

#include "toolkit/lesson.h"

namespace zewp::standins {

inline constexpr int kTitleCardSeconds = 3;

// Where logo goes on: Lesson One's main part after its opening, otherwise its own next program,
// the Tutorial Directory.
std::string_view ProgramAfterLogo(const toolkit::Lesson& lesson);

void PlayLogo(toolkit::Lesson& lesson);

}  // namespace zewp::standins
