// The tone of the PC speaker as samples for a sound card: a square wave, pure and testable.
#pragma once

#include <cstdint>
#include <vector>

#include "toolkit/pc_speaker.h"

namespace zewp::terminal {

// The speaker's facts, as the terminal's sound parts name them.
using toolkit::kBeepFrequency;
using toolkit::kBeepSeconds;
using toolkit::TicksToSeconds;

// Well below full scale: a square wave at full scale is harsh through headphones.
inline constexpr std::int16_t kToneAmplitude = 6000;

// Mono 16-bit samples of a square wave: round(seconds * sample_rate) of them, a minute at most,
// none for a duration that is no finite number above 0; the wave starts on the high half of a period. A frequency that
// the rate cannot carry (0 or less, or above half the rate) gives silence of the same length, as a speaker fed such a
// divisor is heard as nothing.
std::vector<std::int16_t> SquareWave(double frequency, double seconds, int sample_rate,
                                     std::int16_t amplitude = kToneAmplitude);

}  // namespace zewp::terminal
