// The tone of the PC speaker as samples for a sound card: a square wave, pure and testable.
#pragma once

#include <cstdint>
#include <vector>

namespace zewp::terminal {

// The PC timer ticks 18.2 times a second; Tone durations count in these ticks.
inline constexpr double kClockTicksPerSecond = 18.2;
// The console's standard beep.
inline constexpr int kBeepFrequency = 800;
inline constexpr double kBeepSeconds = 0.25;
// Well below full scale: a square wave at full scale is harsh through headphones.
inline constexpr std::int16_t kToneAmplitude = 6000;

// Seconds that a Tone of that many clock ticks lasts; none for a count below 1.
double TicksToSeconds(int ticks);

// Mono 16-bit samples of a square wave: round(seconds * sample_rate) of them, a minute at most,
// none for a duration that is no finite number above 0; the wave starts on the high half of a period. A frequency that
// the rate cannot carry (0 or less, or above half the rate) gives silence of the same length, as a speaker fed such a
// divisor is heard as nothing.
std::vector<std::int16_t> SquareWave(double frequency, double seconds, int sample_rate,
                                     std::int16_t amplitude = kToneAmplitude);

}  // namespace zewp::terminal
