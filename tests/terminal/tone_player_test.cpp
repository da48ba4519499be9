#include <gtest/gtest.h>

#include <chrono>
#include <future>

#include "terminal/sound/alsa_speaker.h"
#include "terminal/sound/square_wave.h"

namespace zewp::terminal {
namespace {

using namespace std::chrono_literals;

// What a stand-in sound card was asked to do; it can hold a tone "sounding" until released.
struct SinkLog {
  std::mutex mutex;
  std::condition_variable changed;
  std::vector<std::vector<std::int16_t>> played;
  int drains = 0;
  int drops = 0;
  bool hold = false;
  bool fail = false;
  bool stopped_early = false;

  void Release() {
    {
      std::lock_guard lock(mutex);
      hold = false;
    }
    changed.notify_all();
  }
  // Waits until the condition holds, for at most two seconds.
  template <typename Condition>
  bool WaitFor(Condition condition) {
    std::unique_lock lock(mutex);
    return changed.wait_for(lock, 2s, condition);
  }
};

class LoggingSink : public SampleSink {
 public:
  static constexpr int kRate = 8000;
  explicit LoggingSink(std::shared_ptr<SinkLog> log) : log_(std::move(log)) {}
  int sample_rate() const override { return kRate; }
  bool Play(const std::vector<std::int16_t>& samples, const std::atomic<bool>& stop) override {
    std::unique_lock lock(log_->mutex);
    log_->played.push_back(samples);
    log_->changed.notify_all();
    // A held tone sounds until released; the stop flag is looked at as a real device does.
    while (log_->hold && !stop) log_->changed.wait_for(lock, 1ms);
    if (stop) log_->stopped_early = true;
    return !log_->fail;
  }
  void Drain() override {
    std::lock_guard lock(log_->mutex);
    ++log_->drains;
    log_->changed.notify_all();
  }
  void Drop() override {
    std::lock_guard lock(log_->mutex);
    ++log_->drops;
    log_->changed.notify_all();
  }

 private:
  std::shared_ptr<SinkLog> log_;
};

double MeasuredFrequency(const std::vector<std::int16_t>& samples) {
  int crossings = 0;
  for (std::size_t i = 1; i < samples.size(); ++i) crossings += (samples[i - 1] < 0) != (samples[i] < 0);
  return crossings / 2.0 / (static_cast<double>(samples.size()) / LoggingSink::kRate);
}

struct PlayerWithLog {
  std::shared_ptr<SinkLog> log = std::make_shared<SinkLog>();
  TonePlayer player{std::make_unique<LoggingSink>(log)};
};

TEST(TonePlayer, PlaysToneAndBeepWithTheirFrequencyAndLengthThenLetsThemSoundOut) {
  PlayerWithLog p;
  p.player.Tone(220, 2);
  ASSERT_TRUE(p.log->WaitFor([&] { return p.log->drains == 1; }));
  p.player.Beep();
  ASSERT_TRUE(p.log->WaitFor([&] { return p.log->drains == 2; }));
  std::lock_guard lock(p.log->mutex);
  ASSERT_EQ(p.log->played.size(), 2u);
  EXPECT_EQ(p.log->played[0].size(), 879u);  // 2 / 18.2 s at 8000 a second
  EXPECT_NEAR(MeasuredFrequency(p.log->played[0]), 220, 10);
  EXPECT_EQ(p.log->played[1].size(), 2000u);  // a quarter of a second
  EXPECT_NEAR(MeasuredFrequency(p.log->played[1]), 800, 4);
}

TEST(TonePlayer, WhileATonePlaysRequestsReturnAtOnceAndOnlyTheNewestWaits) {
  PlayerWithLog p;
  p.log->hold = true;
  p.player.Tone(100, 9);
  ASSERT_TRUE(p.log->WaitFor([&] { return p.log->played.size() == 1; }));
  // Hammered keys: none of these may wait for the tone that sounds.
  auto hammering = std::async(std::launch::async, [&] {
    for (int frequency : {200, 300, 400}) p.player.Tone(frequency, 36);
    p.player.Tone(500, 2);
  });
  ASSERT_EQ(hammering.wait_for(1s), std::future_status::ready);
  p.log->Release();
  ASSERT_TRUE(p.log->WaitFor([&] { return p.log->drains == 1; }));
  std::lock_guard lock(p.log->mutex);
  ASSERT_EQ(p.log->played.size(), 2u);
  EXPECT_NEAR(MeasuredFrequency(p.log->played[0]), 100, 20);
  EXPECT_NEAR(MeasuredFrequency(p.log->played[1]), 500, 10);
  EXPECT_EQ(p.log->played[1].size(), 879u);
}

TEST(TonePlayer, CloseCutsTheToneShortAndLaterTonesAreNotPlayed) {
  PlayerWithLog p;
  p.log->hold = true;
  p.player.Tone(440, 182);
  ASSERT_TRUE(p.log->WaitFor([&] { return p.log->played.size() == 1; }));
  p.player.Tone(880, 2);  // waiting when Close comes: dropped with it
  auto closing = std::async(std::launch::async, [&] { p.player.Close(); });
  ASSERT_EQ(closing.wait_for(1s), std::future_status::ready);
  EXPECT_FALSE(p.player.is_open());
  p.player.Tone(220, 2);
  p.player.Beep();
  p.player.Close();
  std::lock_guard lock(p.log->mutex);
  EXPECT_TRUE(p.log->stopped_early);
  EXPECT_EQ(p.log->played.size(), 1u);
  EXPECT_EQ(p.log->drops, 1);
}

TEST(TonePlayer, ADeviceThatFailsFallsSilentAndSaysSo) {
  PlayerWithLog p;
  p.log->fail = true;
  p.player.Beep();
  ASSERT_TRUE(p.log->WaitFor([&] { return p.log->drops == 1; }));
  EXPECT_FALSE(p.player.is_open());
  p.player.Beep();
  p.player.Close();
  std::lock_guard lock(p.log->mutex);
  EXPECT_EQ(p.log->played.size(), 1u);
}

TEST(TonePlayer, ToneAsksForNothingWhenItHasNoLength) {
  PlayerWithLog p;
  p.player.Tone(220, 0);
  p.player.Tone(220, -3);
  p.player.Beep();
  ASSERT_TRUE(p.log->WaitFor([&] { return p.log->drains == 1; }));
  std::lock_guard lock(p.log->mutex);
  ASSERT_EQ(p.log->played.size(), 1u);
  EXPECT_EQ(p.log->played[0].size(), 2000u);
}

// The opening writes nothing to the terminal, whether or not there is a sound device.
TEST(AlsaSpeaker, OpeningADeviceThatIsNotThereFailsQuietly) {
  ::testing::internal::CaptureStderr();
  SpeakerOpening opened = OpenAlsaSpeaker("zewp_no_such_device");
  SpeakerOpening again = OpenAlsaSpeaker("zewp_no_such_device");
  const std::string written = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(opened.speaker, nullptr);
  EXPECT_FALSE(opened.fault.empty());
  EXPECT_EQ(again.speaker, nullptr);
  EXPECT_EQ(written, "");
}

// A machine without the sound library: no speaker, a fault that says so, nothing written; the
// caller rings the bell.
TEST(AlsaSpeaker, WithoutTheSoundLibraryFailsQuietly) {
  ::testing::internal::CaptureStderr();
  SpeakerOpening opened = OpenAlsaSpeaker("null", "libzewp-no-such-sound-library.so.2");
  const std::string written = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(opened.speaker, nullptr);
  if (opened.fault != "built without ALSA") {
    EXPECT_EQ(opened.fault, "no sound library: libzewp-no-such-sound-library.so.2");
  }
  EXPECT_EQ(written, "");
}

// ALSA's null device takes samples without a sound card: the whole path from open to close.
TEST(AlsaSpeaker, PlaysOnTheNullDeviceAndCloses) {
  SpeakerOpening opened = OpenAlsaSpeaker("null");
  if (opened.fault == "built without ALSA") GTEST_SKIP() << opened.fault;
  ASSERT_NE(opened.speaker, nullptr) << opened.fault;
  const auto started = std::chrono::steady_clock::now();
  opened.speaker->Beep();
  opened.speaker->Tone(220, 2);
  EXPECT_LT(std::chrono::steady_clock::now() - started, 100ms);
  EXPECT_TRUE(opened.speaker->is_open());
  opened.speaker->Close();
  EXPECT_FALSE(opened.speaker->is_open());
}

}  // namespace
}  // namespace zewp::terminal
