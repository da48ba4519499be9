#include "terminal/sound.h"

#include <gtest/gtest.h>

#include <string>

namespace zewp::terminal {
namespace {

TEST(Sound, SettingChoosesBellOrSilence) {
  const struct {
    const char* setting;
    const char* written;  // by one tone and one beep
  } cases[] = {
      {nullptr, "\a\a"}, {"bell", "\a\a"}, {"speaker", "\a\a"}, {"", "\a\a"}, {"loud", "\a\a"}, {"off", ""},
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
