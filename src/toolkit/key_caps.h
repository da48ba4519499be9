// The names of keys as the lessons print them in their notes, in code page 437: one text for
// each key, so that a key looks the same on every screen of the set.
#pragma once

#include <string_view>

#include "cp437.h"

namespace zewp::toolkit {

inline constexpr std::string_view kReturnKeyCap = "RETURN (◄─┘)"_cp437;
inline constexpr std::string_view kExecuteKeyCap = "EXECUTE (+)";
inline constexpr std::string_view kRightArrowKeyCap = "RIGHT ARROW (→)"_cp437;

}  // namespace zewp::toolkit
