#include "terminal/sound.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "terminal/alsa_speaker.h"

namespace zewp::terminal {
namespace {

// A sound card that takes every tone.
class QuietSink : public SampleSink {
 public:
  int sample_rate() const override { return 8000; }
  bool Play(const std::vector<std::int16_t>&, const std::atomic<bool>&) override { return true; }
  void Drain() override {}
  void Drop() override {}
};

TEST(Sound, SettingChoosesTheCardTheBellOrSilence) {
  const struct {
    const char* setting;
    bool card_there;
    const char* written;  // by one tone and one beep
    int card_opened;      // times the card was asked for
  } cases[] = {
      {nullptr, true, "", 1},      {"speaker", true, "", 1},      {"", true, "", 1},         {"loud", true, "", 1},
      {nullptr, false, "\a\a", 1}, {"speaker", false, "\a\a", 1}, {"bell", true, "\a\a", 0}, {"off", true, "", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.setting ? c.setting : "(not set)") + (c.card_there ? ", a card" : ", no card"));
    int opened = 0;
    std::string written;
    {
      auto sound = MakeSound(
          c.setting, [&written](std::string_view bytes) { written += bytes; },
          [&]() -> std::unique_ptr<TonePlayer> {
            ++opened;
            if (!c.card_there) return nullptr;
            return std::make_unique<TonePlayer>(std::make_unique<QuietSink>());
          });
      sound->Tone(220, 2);
      sound->Beep();
      sound->Close();
    }
    EXPECT_EQ(written, c.written);
    EXPECT_EQ(opened, c.card_opened);
  }
}

}  // namespace
}  // namespace zewp::terminal
