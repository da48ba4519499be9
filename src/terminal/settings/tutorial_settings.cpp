#include "terminal/settings/tutorial_settings.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "terminal/output/escaped_text.h"
#include "terminal/output/screen_writer.h"
#include "terminal/sound/sound.h"
#include "toolkit/setting_values.h"

namespace zewp::terminal {
namespace {

template <typename Choice>
constexpr SettingValue Value(std::string_view name, Choice choice) {
  return {name, static_cast<int>(choice)};
}

// Off is a flash too: a wrong key that nobody hears must still be seen. The values the page's
// address spells too come from the toolkit.
constexpr SettingValue kSoundValues[] = {
    Value("speaker", SoundChoice::kSpeaker), Value("bell", SoundChoice::kBell),
    Value("flash", SoundChoice::kFlash),     Value(toolkit::kSoundOffValue, SoundChoice::kFlash),
    Value("silent", SoundChoice::kSilent),
};
constexpr SettingValue kColorsValues[] = {
    Value("16", ColorMode::kSixteen),
    Value("256", ColorMode::kFixed256),
    Value("24bit", ColorMode::kTrueColor),
};
constexpr SettingValue kBlinkValues[] = {
    Value("terminal", BlinkStyle::kTerminal),
    Value("drawn", BlinkStyle::kDrawn),
};
constexpr SettingValue kPausesValues[] = {
    Value(toolkit::kPausesHoldValue, PauseStyle::kHold),
    Value(toolkit::kPausesTimedValue, PauseStyle::kTimed),
};
constexpr SettingValue kReaderValues[] = {
    Value("on", ReaderMode::kOn),
    Value("off", ReaderMode::kOff),
};

constexpr TutorialSetting kSettings[] = {
    {SettingId::kSound, "ZEWP_TUTORIAL_SOUND", kSoundValues,
     " (default: speaker);\nflash and off flash the screen where a tone would sound", "the default, speaker,"},
    {SettingId::kColors, "ZEWP_TUTORIAL_COLORS", kColorsValues, ": that colour mode, whatever the terminal says",
     "the terminal's own colour mode"},
    {SettingId::kBlink, "ZEWP_TUTORIAL_BLINK", kBlinkValues,
     ": blinking text by the terminal's own blink, or drawn\nby the program (default: as the terminal is known to show "
     "it)",
     "the blink the terminal is known for"},
    {SettingId::kPauses, "ZEWP_TUTORIAL_PAUSES", kPausesValues,
     " (default: timed); hold: each pause waits\nfor Space, time to listen to a screen reader", "the default, timed,"},
    {SettingId::kReader, "ZEWP_TUTORIAL_READER", kReaderValues,
     " (default: off); on: what is new on the screen written as\nlines of text, for a screen reader or a braille "
     "display",
     "the default, off,"},
};

constexpr bool InTheOrderOfTheirIds() {
  for (std::size_t i = 0; i < std::size(kSettings); ++i) {
    if (static_cast<std::size_t>(kSettings[i].id) != i) return false;
  }
  return true;
}
static_assert(InTheOrderOfTheirIds(), "SettingOf finds a setting at the place of its id");

// The help's column: two spaces, the variable in 20, a space.
constexpr std::size_t kHelpColumn = 23;

}  // namespace

std::span<const TutorialSetting> TutorialSettings() { return kSettings; }

const TutorialSetting& SettingOf(SettingId id) { return kSettings[static_cast<std::size_t>(id)]; }

std::optional<int> ChoiceNamed(const TutorialSetting& setting, std::string_view value) {
  for (const SettingValue& known : setting.values) {
    if (known.name == value) return known.choice;
  }
  return std::nullopt;
}

std::string ValuesText(const TutorialSetting& setting) {
  std::string text;
  for (std::size_t i = 0; i < setting.values.size(); ++i) {
    if (i > 0) text += i + 1 == setting.values.size() ? " or " : ", ";
    text += setting.values[i].name;
  }
  return text;
}

std::string SettingsHelp() {
  std::string help;
  for (const TutorialSetting& setting : kSettings) {
    std::string line = "  " + std::string(setting.variable);
    line.resize(std::max(line.size() + 1, kHelpColumn), ' ');
    line += ValuesText(setting);
    for (const char c : setting.help) {
      line += c;
      if (c == '\n') line += std::string(kHelpColumn, ' ');
    }
    help += line + "\n";
  }
  return help;
}

std::string SettingWarning(std::string_view program_name, const TutorialSetting& setting,
                           const std::optional<std::string>& value) {
  if (!value || value->empty() || ChoiceNamed(setting, *value)) return {};
  return std::string(program_name) + ": " + std::string(setting.variable) + " is '" + EscapedText(*value) + "', not " +
         ValuesText(setting) + "; " + std::string(setting.otherwise) + " is used\n";
}

}  // namespace zewp::terminal
