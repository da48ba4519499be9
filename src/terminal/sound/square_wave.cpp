#include "terminal/sound/square_wave.h"

#include <algorithm>
#include <cmath>

namespace zewp::terminal {

std::vector<std::int16_t> SquareWave(double frequency, double seconds, int sample_rate, std::int16_t amplitude) {
  if (sample_rate <= 0 || !(seconds > 0) || !std::isfinite(seconds)) return {};
  // Bounded so that a wild duration cannot ask for gigabytes: a tone of the set lasts seconds.
  constexpr double kLongestTone = 60.0;
  // Rounded, and the phase's whole periods dropped below, by casts: both are positive, and the
  // programs then need no maths library, which would cost each of them its pages at start.
  const auto count = static_cast<std::size_t>(std::min(seconds, kLongestTone) * sample_rate + 0.5);
  std::vector<std::int16_t> samples(count, 0);
  if (!(frequency > 0) || frequency > sample_rate / 2.0) return samples;
  // The phase is worked out from the sample index, not accumulated, so a period that is no whole
  // number of samples does not drift: the average frequency is exact over the whole tone.
  const double cycles_per_sample = frequency / sample_rate;
  const auto low = static_cast<std::int16_t>(-amplitude);
  for (std::size_t i = 0; i < count; ++i) {
    const double phase = static_cast<double>(i) * cycles_per_sample;
    const double into_period = phase - static_cast<double>(static_cast<std::uint64_t>(phase));
    samples[i] = into_period < 0.5 ? amplitude : low;
  }
  return samples;
}

}  // namespace zewp::terminal
