#include "terminal/sound/sound.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "terminal/settings/tutorial_settings.h"
#include "terminal/sound/alsa_speaker.h"
#include "terminal/sound/sound_places.h"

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

TEST(Sound, SettingChoosesTheCardTheBellTheFlashOrSilence) {
  const struct {
    const char* setting;
    bool card_there;
    const char* written;  // by one tone and one beep
    int flashes;
    int card_opened;  // times the card was asked for
  } cases[] = {
      {nullptr, true, "", 0, 1},    {"speaker", true, "", 0, 1},    {"", true, "", 0, 1},
      {"loud", true, "", 0, 1},     {nullptr, false, "\a\a", 0, 1}, {"speaker", false, "\a\a", 0, 1},
      {"bell", true, "\a\a", 0, 0}, {"flash", true, "", 2, 0},      {"off", true, "", 2, 0},
      {"silent", true, "", 0, 0},   {"Off", true, "", 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.setting ? c.setting : "(not set)") + (c.card_there ? ", a card" : ", no card"));
    int opened = 0;
    int flashes = 0;
    std::string written;
    {
      auto sound = MakeSound(
          ChosenValue<SoundChoice>(SettingId::kSound, c.setting ? std::optional<std::string>(c.setting) : std::nullopt)
              .value_or(SoundChoice::kSpeaker),
          [&written](std::string_view bytes) { written += bytes; }, [&] { ++flashes; },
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
    EXPECT_EQ(flashes, c.flashes);
    EXPECT_EQ(opened, c.card_opened);
  }
}

// Only a look at the places: the first tone on a machine without sound loads nothing.
TEST(SoundMayBeThere, NamedOrOnePlaceThere) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("zewp-sound-places-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "native") << "";
  const std::string missing = (folder / "missing").string();
  const std::string there = (folder / "native").string();
  EXPECT_FALSE(SoundMayBeThere({}));
  EXPECT_FALSE(SoundMayBeThere({.paths = {missing}}));
  EXPECT_TRUE(SoundMayBeThere({.paths = {missing, there}}));
  EXPECT_TRUE(SoundMayBeThere({.named = true, .paths = {missing}}));
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace zewp::terminal
