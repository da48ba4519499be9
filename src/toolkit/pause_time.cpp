#include "pause_time.h"

namespace zewp::toolkit {

PauseTime::PauseTime(Console& console)
    : console_(console), last_(console.TimeOfDay()), times_hidden_(console.device().TimesScreenHidden()) {}

ClockTime PauseTime::Look() {
  const ClockTime now = console_.TimeOfDay();
  if (const int times_hidden = console_.device().TimesScreenHidden(); times_hidden != times_hidden_) {
    times_hidden_ = times_hidden;
    seconds_ = 0;
  } else {
    seconds_ += ClockSecondsSince(last_, now);
  }
  last_ = now;
  return now;
}

}  // namespace zewp::toolkit
