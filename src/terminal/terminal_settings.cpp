#include "terminal_settings.h"

#include <stdlib.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "database_keys.h"
#include "hand_over.h"
#include "locale_codeset.h"
#include "terminfo.h"

namespace zewp::terminal {
namespace {

constexpr toolkit::Milliseconds kDefaultEscapeDelay = 50;
constexpr toolkit::Milliseconds kLongestEscapeDelay = 10'000;

toolkit::Milliseconds EscapeDelayOf(const std::optional<std::string>& value) {
  if (!value || value->empty()) return kDefaultEscapeDelay;
  char* end = nullptr;
  errno = 0;
  const long delay = std::strtol(value->c_str(), &end, 10);
  if (errno != 0 || *end != '\0' || delay < 0) return kDefaultEscapeDelay;
  return std::min<toolkit::Milliseconds>(delay, kLongestEscapeDelay);
}

constexpr toolkit::Milliseconds kLongestFlash = 500;

// The entry's flash as the screen reversed, its delay and the screen put back. Only a flash of
// that form can be timed here; one without a delay (a multiplexer's "visual bell") may show
// nothing at all, and is left for the writer's own reverse video.
void TakeFlash(std::string_view flash, TerminalSettings& settings) {
  const std::size_t open = flash.find("$<");
  const std::size_t close = open == std::string_view::npos ? open : flash.find('>', open);
  if (close == std::string_view::npos) return;
  // The delay's whole milliseconds: "100/" (mandatory) and "5.5*" (per line) alike.
  toolkit::Milliseconds time = 0;
  for (const char digit : flash.substr(open + 2, close - open - 2)) {
    if (digit < '0' || digit > '9') break;
    time = std::min(time * 10 + (digit - '0'), kLongestFlash);
  }
  std::string on = terminfo::StripPadding(flash.substr(0, open));
  std::string off = terminfo::StripPadding(flash.substr(close + 1));
  if (time <= 0 || on.empty() || off.empty()) return;
  settings.flash_on = std::move(on);
  settings.flash_off = std::move(off);
  settings.flash_time = time;
}

std::optional<std::string> Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::optional<std::string>(value) : std::nullopt;
}

bool PromisesTrueColor(const std::optional<std::string>& colorterm) {
  return colorterm == "truecolor" || colorterm == "24bit";
}

}  // namespace

std::optional<ColorMode> ForcedColorMode(std::string_view setting) {
  if (setting == "16") return ColorMode::kSixteen;
  if (setting == "256") return ColorMode::kFixed256;
  if (setting == "24bit") return ColorMode::kTrueColor;
  return std::nullopt;
}

std::optional<bool> PausesHoldOf(std::string_view setting) {
  if (setting == "hold") return true;
  if (setting == "timed" || setting.empty()) return false;
  return std::nullopt;
}

ColorMode ColorModeFor(const TerminalEnvironment& environment, const DatabaseAnswers& answers) {
  if (!environment.no_color.value_or("").empty()) return ColorMode::kMonochrome;
  if (const auto forced = ForcedColorMode(environment.forced_colors.value_or(""))) return *forced;
  if (answers.colors < 8) return ColorMode::kMonochrome;
  const TerminalIdentity& terminal = environment.terminal;
  // GNU screen cannot show 24-bit colour, and passes the outer terminal's COLORTERM on.
  const bool says_true_color = PromisesTrueColor(environment.colorterm) || answers.direct_color ||
                               std::string_view(terminal.term).ends_with("-direct");
  if (says_true_color && !IsGnuScreen(terminal)) return ColorMode::kTrueColor;
  if (answers.colors >= 256 || ShowsFixed256Colors(terminal)) return ColorMode::kFixed256;
  return answers.colors >= 16 ? ColorMode::kSixteen : ColorMode::kEight;
}

TerminalSettings SettingsFor(const TerminalEnvironment& environment, const DatabaseAnswers& answers) {
  TerminalSettings settings;
  TerminalCapabilities& writer = settings.writer;
  const auto format = answers.format;

  writer.color_mode = ColorModeFor(environment, answers);
  settings.monochrome = writer.color_mode == ColorMode::kMonochrome;
  writer.utf8 = environment.locale_is_utf8;
  writer.auto_margins = answers.auto_margins;
  writer.last_cell_scrolls = answers.auto_margins && !answers.deferred_wrap;

  const std::string cup = answers.cursor_address;
  writer.move_cursor = [format, cup](int row, int column) { return format(cup, row - 1, column - 1); };
  settings.clear = answers.clear_screen.empty() ? format(cup, 0, 0) + answers.clear_to_end : answers.clear_screen;
  if (answers.erase_in_background) writer.clear_screen = settings.clear;
  // Without both strings the writer keeps its ANSI forms.
  if (!answers.hide_cursor.empty() && !answers.show_cursor.empty()) {
    writer.hide_cursor = answers.hide_cursor;
    writer.show_cursor = answers.show_cursor;
  }
  // The cursor's look follows the PC cursor shape only where it can be given back. The entry's
  // own strings win; a known terminal gets DECSCUSR for what its entry lacks.
  const bool takes_style = TakesCursorStyle(environment.terminal);
  std::string set_style = answers.set_cursor_style;
  std::string reset_style = answers.reset_cursor_style;
  if (set_style.empty() && takes_style) {
    set_style = kDecscusrSet;
    reset_style = kDecscusrReset;
  } else if (reset_style.empty() && takes_style) {
    reset_style = kDecscusrReset;
  }
  if (!set_style.empty() && !reset_style.empty()) {
    writer.set_cursor_style = [format, set_style](int style) { return format(set_style, style, 0); };
    settings.reset_cursor_style = reset_style;
  }
  settings.enter_alternate = answers.enter_alternate;
  settings.leave_alternate = answers.leave_alternate;
  settings.reset_attributes = "\x1b[0m";

  settings.database_rows = answers.lines > 0 ? answers.lines : 24;
  settings.database_columns = answers.columns > 0 ? answers.columns : 80;
  writer.rows = settings.database_rows;
  writer.columns = settings.database_columns;

  for (const DatabaseKey& key : DatabaseKeys()) {
    const auto bytes = answers.keys.find(key.capability);
    if (bytes != answers.keys.end() && !bytes->second.empty()) {
      settings.key_sequences.push_back({bytes->second, key.key});
    }
  }
  settings.escape_delay = EscapeDelayOf(environment.escape_delay);

  // A program started by a hand-over finds the screen of the program before on the terminal,
  // on the alternate screen if that one used it.
  const std::string handed = environment.handed_screen.value_or("");
  settings.screen_inherited = handed == "alternate" || handed == "normal";
  settings.alternate_screen = settings.screen_inherited ? handed == "alternate" : !settings.enter_alternate.empty();

  settings.sound = SoundChoiceOf(environment.sound ? environment.sound->c_str() : nullptr);
  if (settings.sound == SoundChoice::kFlash) TakeFlash(answers.flash, settings);
  settings.pauses_hold = PausesHoldOf(environment.pauses.value_or("")).value_or(false);
  return settings;
}

TerminalEnvironment TakeTerminalEnvironment() {
  TerminalEnvironment environment;
  TerminalIdentity& terminal = environment.terminal;
  terminal.term = Variable("TERM").value_or("");
  terminal.term_program = Variable("TERM_PROGRAM").value_or("");
  terminal.vte_version = Variable("VTE_VERSION").value_or("");
  terminal.konsole_version = Variable("KONSOLE_VERSION").value_or("");
  terminal.xterm_version = Variable("XTERM_VERSION").value_or("");
  terminal.screen_session = Variable("STY").has_value();
  environment.no_color = Variable("NO_COLOR");
  environment.colorterm = Variable("COLORTERM");
  environment.forced_colors = Variable(kColorsVariable);
  environment.escape_delay = Variable("ESCDELAY");
  environment.locale_is_utf8 = LocaleIsUtf8();
  environment.handed_screen = Variable(kScreenVariable);
  environment.sound = Variable(kSoundVariable);
  environment.pauses = Variable(kPausesVariable);
  unsetenv(kScreenVariable);
  return environment;
}

}  // namespace zewp::terminal
