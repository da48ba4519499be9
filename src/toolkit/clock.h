// The device's clock as values: monotonic milliseconds for every wait, and the time of day where a
// script counts whole clock seconds or shows the time.
#pragma once

#include <cstdint>

namespace zewp::toolkit {

// A reading of the device's monotonic clock.
using Milliseconds = std::int64_t;

inline constexpr std::int32_t kMillisecondsPerDay = 24 * 60 * 60 * 1000;

// The time of day, to the millisecond since midnight.
struct ClockTime {
  std::int32_t milliseconds = 0;  // 0 .. kMillisecondsPerDay - 1

  static constexpr ClockTime At(int hours, int minutes, int seconds, int milliseconds = 0) {
    return ClockTime{((hours * 60 + minutes) * 60 + seconds) * 1000 + milliseconds};
  }
  constexpr int hours() const { return milliseconds / 3'600'000; }
  constexpr int minutes() const { return milliseconds / 60'000 % 60; }
  constexpr int seconds() const { return milliseconds / 1000 % 60; }
  // How long until the clock shows its next second.
  constexpr Milliseconds UntilNextSecond() const { return 1000 - milliseconds % 1000; }
  friend constexpr bool operator==(ClockTime, ClockTime) = default;
};

// The time of day a given number of milliseconds after another, round midnight.
constexpr ClockTime Later(ClockTime time, Milliseconds by) {
  const Milliseconds day = kMillisecondsPerDay;
  return ClockTime{static_cast<std::int32_t>(((time.milliseconds + by) % day + day) % day)};
}

// Whole clock seconds from the start to now, as a clock that shows only seconds counts them:
// across minutes, hours and midnight. A pause of any length is counted this way.
constexpr int ClockSecondsSince(ClockTime start, ClockTime now) {
  constexpr int kSecondsPerDay = kMillisecondsPerDay / 1000;
  return ((now.milliseconds / 1000 - start.milliseconds / 1000) % kSecondsPerDay + kSecondsPerDay) % kSecondsPerDay;
}

}  // namespace zewp::toolkit
