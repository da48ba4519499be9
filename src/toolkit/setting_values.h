// The values of the learner's choices that the terminal's environment and the page's address
// both spell: ZEWP_TUTORIAL_PAUSES=hold and the page's pauses=hold, ZEWP_TUTORIAL_SOUND=off and
// sound=off.
#pragma once

#include <string_view>

namespace zewp::toolkit {

inline constexpr std::string_view kPausesTimedValue = "timed";
inline constexpr std::string_view kPausesHoldValue = "hold";
inline constexpr std::string_view kSoundOffValue = "off";

}  // namespace zewp::toolkit
