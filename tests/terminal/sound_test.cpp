#include "terminal/sound.h"

#include "terminal/alsa_speaker.h"

#include <gtest/gtest.h>

#include <string>

namespace zewp::terminal {
namespace {

TEST(Sound, SettingChoosesSpeakerBellOrSilence) {
  // Without a sound card (as over SSH or in CI) the speaker falls back to the bell.
  const char* speaker = OpenAlsaSpeaker().speaker ? "" : "\a\a";
  const struct {
    const char* setting;
    const char* written;  // by one tone and one beep
  } cases[] = {
      {nullptr, speaker}, {"bell", "\a\a"}, {"speaker", speaker}, {"", speaker}, {"loud", speaker}, {"off", ""},
  };
  for (const auto& c : cases) {
    std::string written;
    auto sound = MakeSound(c.setting, [&written](std::string_view bytes) { written += bytes; });
    sound->Tone(220, 2);
    sound->Beep();
    EXPECT_EQ(written, c.written) << (c.setting ? c.setting : "(not set)");
  }
}

}  // namespace
}  // namespace zewp::terminal
