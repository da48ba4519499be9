// The settings beside the page's screen as its address and its storage spell them: each a name
// (the address's part, sound=off) and two values, one of them the default, which the address
// leaves out. The page takes them from its screen's facts.
#pragma once

#include <array>
#include <string_view>

#include "toolkit/setting_values.h"

namespace zewp::browser {

struct PageSetting {
  std::string_view name;
  std::string_view on;   // the value with the setting on
  std::string_view off;  // and off
  bool on_by_default;
};

// Sound: on unless turned off; Hold pauses: each timed pause waits for Space.
inline constexpr std::array<PageSetting, 2> kPageSettings{{
    {"sound", "on", toolkit::kSoundOffValue, true},
    {"pauses", toolkit::kPausesHoldValue, toolkit::kPausesTimedValue, false},
}};

}  // namespace zewp::browser
