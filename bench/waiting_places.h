// The places where the benchmark leaves a program waiting for the learner: timed pauses, which
// end by themselves after a few seconds, and key waits, which last until a key comes.
#pragma once

#include <span>
#include <string_view>

#include "first_screens.h"

namespace zewp::bench {

struct WaitingPlace {
  std::string_view name;
  std::string_view program;
  std::string_view what;  // in words, for the report
  std::string_view keys;  // typed after the first screen to get there, one wait each
  ScreenMark there;       // shown once the program waits there
  // A timed pause: its length in seconds; 0 for a key wait.
  int pause_seconds = 0;
};

std::span<const WaitingPlace> WaitingPlaces();

// Throws std::invalid_argument for a name not in the table.
const WaitingPlace& FindWaitingPlace(std::string_view name);

}  // namespace zewp::bench
