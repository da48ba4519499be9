// The names of the programs of the set, written once. A hand-over names its next program with
// these; the build reads this list to make one executable of each.
#pragma once

#include <string_view>

namespace zewp::programs::names {

inline constexpr std::string_view kTutor = "tutor";
inline constexpr std::string_view kLsn1x = "LSN1X";
inline constexpr std::string_view kLsn1b = "LSN1B";
inline constexpr std::string_view kLogo = "logo";
inline constexpr std::string_view kMenu = "menu";

}  // namespace zewp::programs::names
