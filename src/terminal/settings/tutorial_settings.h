// The tutorial's own settings in the environment (ZEWP_TUTORIAL_SOUND ...), each named once with
// its values and its help, in one table: the help text, the warning for a value it does not know
// and the terminal's settings all read them from there.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace zewp::terminal {

// How blinking text blinks: by the terminal's own SGR 5, or drawn by the program, for a terminal
// that shows SGR 5 as nothing at all.
enum class BlinkStyle { kTerminal, kDrawn };

// How a timed pause ends: by its time, as the lessons give it, or held until Space, for a learner
// who listens to a screen reader and needs longer than the lesson gives.
enum class PauseStyle { kTimed, kHold };

// How the programs show the lesson: by drawing the screen, or, for a learner who listens to a
// screen reader or reads a braille display, by writing what is new on it as lines of text.
enum class ReaderMode { kOff, kOn };

// The settings, in the order of the table.
enum class SettingId { kSound, kColors, kBlink, kPauses, kReader };

struct SettingValue {
  std::string_view name;  // as the variable is set to it
  int choice;             // the setting's own enumeration: SoundChoice, ColorMode, BlinkStyle, PauseStyle, ReaderMode
};

struct TutorialSetting {
  SettingId id;
  std::string_view variable;
  std::span<const SettingValue> values;
  // For the help, after the values; a line break goes on under the help's column.
  std::string_view help;
  // What is used where the setting is not one of the values, for the warning.
  std::string_view otherwise;
};

std::span<const TutorialSetting> TutorialSettings();
const TutorialSetting& SettingOf(SettingId id);

// The choice a value names; none for a value that is not one of the setting's.
std::optional<int> ChoiceNamed(const TutorialSetting& setting, std::string_view value);
template <typename Choice>
std::optional<Choice> ChosenValue(SettingId id, const std::optional<std::string>& value) {
  if (!value) return std::nullopt;
  const std::optional<int> choice = ChoiceNamed(SettingOf(id), *value);
  return choice ? std::optional<Choice>(static_cast<Choice>(*choice)) : std::nullopt;
}

// "speaker, bell, flash, off or silent".
std::string ValuesText(const TutorialSetting& setting);
// The help's lines of every setting, each beginning with its variable.
std::string SettingsHelp();
// One line for stderr when the value is none of the setting's (unset and empty are none at all,
// and need no warning); empty otherwise. The value is shown escaped.
std::string SettingWarning(std::string_view program_name, const TutorialSetting& setting,
                           const std::optional<std::string>& value);

}  // namespace zewp::terminal
