#include "terminal/settings/terminal_settings.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>

#include "terminal/database/database_keys.h"
#include "terminal/database/terminfo.h"
#include "toolkit/palette.h"

namespace zewp::terminal {
namespace {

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

// SGR 0: the terminal's own colours and no attributes.
constexpr const char* kResetAttributes = "\x1b[0m";
// The cursor's colour given back to the terminal's own (OSC 112).
constexpr const char* kResetCursorColor = "\x1b]112\x07";

// OSC 12 with the PC's light grey, the colour of the text the cursor stands in, so that it is
// seen on the PC's black as the PC's own cursor is.
std::string SetCursorColor() {
  const std::uint32_t rgb = toolkit::kCgaPalette[7];
  char text[16];
  std::snprintf(text, sizeof text, "#%06x", static_cast<unsigned>(rgb & 0xffffff));
  return std::string("\x1b]12;") + text + "\x07";
}

// The questions: DECRQSS for DECSCUSR, the cursor colour's and a palette entry's OSC queries, and
// the cursor position report that follows the answers.
constexpr const char* kAskCursorStyle = "\x1bP$q q\x1b\\";
constexpr const char* kAskCursorColor = "\x1b]12;?\x07";
constexpr const char* kAskCursorPosition = "\x1b[6n";

std::string AskPaletteEntry(int entry) { return "\x1b]4;" + std::to_string(entry) + ";?\x07"; }

// COLORFGBG's first field, "FOREGROUND;BACKGROUND" (or with a field between), where it names an
// entry of the palette's 16 rather than "default".
std::optional<int> ForegroundEntry(const std::optional<std::string>& colorfgbg) {
  if (!colorfgbg) return std::nullopt;
  const std::string_view field = std::string_view(*colorfgbg).substr(0, colorfgbg->find(';'));
  int entry = 0;
  const auto [end, fault] = std::from_chars(field.data(), field.data() + field.size(), entry);
  if (fault != std::errc() || end != field.data() + field.size() || field.empty() || entry < 0 || entry > 15) {
    return std::nullopt;
  }
  return entry;
}

bool PromisesTrueColor(const std::optional<std::string>& colorterm) {
  return colorterm == "truecolor" || colorterm == "24bit";
}

}  // namespace

ColorMode ColorModeFor(const TerminalEnvironment& environment, const DatabaseAnswers& answers) {
  if (!environment.no_color.value_or("").empty()) return ColorMode::kMonochrome;
  if (const auto forced = environment.Chosen<ColorMode>(SettingId::kColors)) {
    return *forced;
  }
  if (answers.colors < 8) return ColorMode::kMonochrome;
  const TerminalTraits traits = TraitsOf(environment.terminal);
  // GNU screen cannot show 24-bit colour, and passes the outer terminal's COLORTERM on.
  const bool says_true_color = PromisesTrueColor(environment.colorterm) || answers.direct_color ||
                               std::string_view(environment.terminal.term).ends_with("-direct");
  if (says_true_color && !traits.gnu_screen) return ColorMode::kTrueColor;
  if (answers.colors >= 256 || traits.fixed_256_colors) return ColorMode::kFixed256;
  return answers.colors >= 16 ? ColorMode::kSixteen : ColorMode::kEight;
}

SoundPlaces SoundPlacesFor(const TerminalEnvironment& environment) {
  SoundPlaces places;
  for (const std::optional<std::string>& named :
       {environment.pulse_server, environment.pipewire_remote, environment.alsa_config}) {
    places.named = places.named || !named.value_or("").empty();
  }
  // ALSA numbers its cards 0 to 31.
  for (int card = 0; card < 32; ++card) places.paths.push_back("/dev/snd/controlC" + std::to_string(card));
  const std::string runtime = !environment.runtime_folder.value_or("").empty()
                                  ? *environment.runtime_folder
                                  : "/run/user/" + std::to_string(environment.user_id);
  for (const char* socket : {"/pulse/native", "/pipewire-0"}) places.paths.push_back(runtime + socket);
  places.paths.push_back("/run/pulse/native");
  if (!environment.database_folders.home.empty())
    places.paths.push_back(environment.database_folders.home + "/.asoundrc");
  places.paths.push_back("/etc/asound.conf");
  return places;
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
  const TerminalTraits traits = TraitsOf(environment.terminal);
  std::string set_style = answers.set_cursor_style;
  std::string reset_style = answers.reset_cursor_style;
  if (set_style.empty() && traits.cursor_style) {
    set_style = kDecscusrSet;
    reset_style = traits.own_cursor_style;
  } else if (reset_style.empty() && traits.cursor_style) {
    reset_style = traits.own_cursor_style;
  }
  if (!set_style.empty() && !reset_style.empty()) {
    writer.set_cursor_style = [format, set_style](int style) { return format(set_style, style, 0); };
    settings.reset_cursor_style = reset_style;
  }
  settings.enter_alternate = answers.enter_alternate;
  settings.leave_alternate = answers.leave_alternate;
  // GNU screen gives the alternate screen its entry promises only with `altscreen on`: without it
  // the picture would stay around the shell's prompt. Cleared first, it goes either way.
  if (traits.gnu_screen && !settings.leave_alternate.empty()) settings.leave_alternate.insert(0, settings.clear);
  if (traits.needs_cursor_color) {
    settings.set_cursor_color = SetCursorColor();
    settings.reset_cursor_color = kResetCursorColor;
  }
  if (!settings.set_cursor_color.empty()) settings.cursor_palette_entry = ForegroundEntry(environment.colorfgbg);
  // Only the program started from outside asks: after a hand-over the cursor is the set's own.
  if (!environment.handed) {
    if (writer.set_cursor_style && traits.asked) settings.questions += kAskCursorStyle;
    if (!settings.set_cursor_color.empty() && traits.asked) settings.questions += kAskCursorColor;
    if (settings.cursor_palette_entry) settings.questions += AskPaletteEntry(*settings.cursor_palette_entry);
    if (!settings.questions.empty()) settings.questions += kAskCursorPosition;
  } else {
    TakeFoundCursor(environment.handed->cursor.found, settings);
    settings.answers_until = environment.handed->cursor.answers_until;
    settings.typed_ahead = environment.handed->typed_ahead;
  }
  settings.reset_attributes = kResetAttributes;

  if (answers.lines > 0) settings.database_rows = answers.lines;
  if (answers.columns > 0) settings.database_columns = answers.columns;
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
  settings.screen_inherited = environment.handed.has_value();
  settings.alternate_screen =
      environment.handed ? environment.handed->alternate_screen : !settings.enter_alternate.empty();

  settings.sound = environment.Chosen<SoundChoice>(SettingId::kSound).value_or(SoundChoice::kSpeaker);
  if (settings.sound == SoundChoice::kSpeaker) settings.sound_places = SoundPlacesFor(environment);
  if (settings.sound == SoundChoice::kFlash) TakeFlash(answers.flash, settings);
  settings.blink = environment.Chosen<BlinkStyle>(SettingId::kBlink)
                       .value_or(traits.ignores_blink ? BlinkStyle::kDrawn : BlinkStyle::kTerminal);
  settings.pauses_hold = environment.Chosen<PauseStyle>(SettingId::kPauses) == PauseStyle::kHold;
  return settings;
}

void TakeFoundCursor(const FoundCursor& found, TerminalSettings& settings) {
  settings.found_cursor = found;
  if (found.style && settings.writer.set_cursor_style) settings.reset_cursor_style = CursorStyleBytes(*found.style);
  if (found.color && !settings.set_cursor_color.empty()) settings.reset_cursor_color = CursorColorBytes(*found.color);
}

std::string GiveBackBytes(const TerminalSettings& settings) {
  return settings.reset_attributes + settings.reset_cursor_style + settings.reset_cursor_color +
         settings.writer.show_cursor;
}

}  // namespace zewp::terminal
