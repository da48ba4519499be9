// The end-lesson prompt's question and the hint line that gives its keys: printed by the prompt,
// and read by the speech, which says the question with its keys.
#pragma once

#include <string_view>

namespace zewp::toolkit {

inline constexpr std::string_view kEndLessonMessage = "Do you want to end this lesson?";
inline constexpr std::string_view kEndLessonHint = "Return or Execute = Yes, Escape = No";

}  // namespace zewp::toolkit
