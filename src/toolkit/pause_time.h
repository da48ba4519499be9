// The time a timed pause has run, in whole clock seconds: added up from one look at the clock to
// the next, so that a pause of any length ends on time, across midnight too; and counted from
// nothing again whenever the screen was hidden from the learner meanwhile, so that the pause
// lasts its whole length on a screen the learner can read.
#pragma once

#include "clock.h"
#include "console.h"

namespace zewp::toolkit {

class PauseTime {
 public:
  // The pause starts now.
  explicit PauseTime(Console& console);

  // Looks at the clock: the time of day now, with the seconds run up to it.
  ClockTime Look();
  long seconds() const { return seconds_; }

 private:
  Console& console_;
  ClockTime last_;
  int times_hidden_;
  long seconds_ = 0;
};

}  // namespace zewp::toolkit
