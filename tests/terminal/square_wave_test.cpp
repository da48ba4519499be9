#include "terminal/sound/square_wave.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace zewp::terminal {
namespace {

// The frequency heard in the samples: half the sign changes per second.
double MeasuredFrequency(const std::vector<std::int16_t>& samples, int sample_rate) {
  int crossings = 0;
  for (std::size_t i = 1; i < samples.size(); ++i) {
    if ((samples[i - 1] < 0) != (samples[i] < 0)) ++crossings;
  }
  return crossings / 2.0 / (static_cast<double>(samples.size()) / sample_rate);
}

TEST(SquareWave, HasTheFrequencyAndLengthAskedFor) {
  struct Case {
    double frequency, seconds;
    int rate;
  } cases[] = {
      {220, 2 / 18.2, 44100},                                           // the wrong-key tone
      {800, 0.25, 44100},                                               // the beep
      {800, 0.25, 8000},      {440, 1.0, 48000},   {1000, 0.5, 22050},  // a period of 22.05 samples: no whole number
      {37, 2.0, 44100},       {10000, 0.1, 44100},
  };
  for (const auto& c : cases) {
    const auto samples = SquareWave(c.frequency, c.seconds, c.rate);
    EXPECT_EQ(samples.size(), static_cast<std::size_t>(std::llround(c.seconds * c.rate))) << c.frequency;
    // Within one sign change of the exact count over the tone.
    EXPECT_NEAR(MeasuredFrequency(samples, c.rate), c.frequency, 1.0 / c.seconds) << c.frequency << " Hz";
    // A square wave: two levels only, as much of one as of the other (a duty cycle of one half).
    long sum = 0;
    for (auto sample : samples) {
      ASSERT_EQ(std::abs(sample), kToneAmplitude);
      sum += sample;
    }
    EXPECT_LE(std::abs(static_cast<double>(sum)) / samples.size(), 0.01 * kToneAmplitude) << c.frequency;
  }
}

TEST(SquareWave, StartsOnTheHighHalfAndKeepsTheAmplitude) {
  const auto samples = SquareWave(100, 0.02, 8000, 1234);  // two periods of 80 samples
  ASSERT_EQ(samples.size(), 160u);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    EXPECT_EQ(samples[i], (i % 80) < 40 ? 1234 : -1234) << i;
  }
}

TEST(SquareWave, FrequenciesTheRateCannotCarryAreSilenceOfTheSameLength) {
  for (double frequency : {0.0, -220.0, 4000.5, 30000.0, std::nan("")}) {
    const auto samples = SquareWave(frequency, 0.5, 8000);
    EXPECT_EQ(samples.size(), 4000u) << frequency;
    for (auto sample : samples) ASSERT_EQ(sample, 0) << frequency;
  }
}

TEST(SquareWave, NoDurationOrRateGivesNoSamplesAndALongOneIsBounded) {
  EXPECT_TRUE(SquareWave(800, 0, 44100).empty());
  EXPECT_TRUE(SquareWave(800, -1, 44100).empty());
  EXPECT_TRUE(SquareWave(800, std::nan(""), 44100).empty());
  EXPECT_TRUE(SquareWave(800, 1, 0).empty());
  EXPECT_EQ(SquareWave(800, 1e12, 8000).size(), 60u * 8000u);
  EXPECT_EQ(SquareWave(800, INFINITY, 8000).size(), 0u);
}

TEST(SquareWave, ClockTicksCountEighteenPointTwoASecond) {
  EXPECT_DOUBLE_EQ(TicksToSeconds(2), 2 / 18.2);
  EXPECT_DOUBLE_EQ(TicksToSeconds(182), 10.0);
  EXPECT_DOUBLE_EQ(TicksToSeconds(0), 0.0);
  EXPECT_DOUBLE_EQ(TicksToSeconds(-5), 0.0);
}

}  // namespace
}  // namespace zewp::terminal
