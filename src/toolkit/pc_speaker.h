// The PC speaker as the lessons use it: durations counted in ticks of the PC timer, the console's
// standard beep and the wrong-key tone. Each device plays these; none writes them again.
#pragma once

namespace zewp::toolkit {

// The PC timer ticks 18.2 times a second; Tone durations count in these ticks.
inline constexpr double kClockTicksPerSecond = 18.2;

// The console's standard beep: 800 Hz for a quarter of a second.
inline constexpr int kBeepFrequency = 800;
inline constexpr double kBeepSeconds = 0.25;

// The wrong-key tone: 220 Hz for 2 clock ticks.
inline constexpr int kWrongKeyFrequency = 220;
inline constexpr int kWrongKeyTicks = 2;

// Seconds that a Tone of that many clock ticks lasts; none for a count below 1.
constexpr double TicksToSeconds(int ticks) { return ticks < 1 ? 0.0 : ticks / kClockTicksPerSecond; }

}  // namespace zewp::toolkit
