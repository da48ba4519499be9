#include "terminal/settings/terminal_settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "terminal/database/terminfo.h"
#include "terminal/output/escaped_text.h"
#include "terminal/settings/tutorial_settings.h"
#include "toolkit/setting_values.h"

namespace zewp::terminal {
namespace {

namespace keys = toolkit::keys;

// What the database says of xterm-256color, the terminal most learners have.
DatabaseAnswers Xterm() {
  DatabaseAnswers answers;
  // In terminfo's notation %i adds one to the first two parameters, and %p1%d prints the first as
  // a decimal number. The string thus expects rows and columns counted from 0.
  answers.cursor_address = "\x1b[%i%p1%d;%p2%dH";
  answers.clear_screen = "\x1b[H\x1b[2J";
  answers.clear_to_end = "\x1b[J";
  answers.enter_alternate = "\x1b[?1049h\x1b[22;0;0t";
  answers.leave_alternate = "\x1b[?1049l\x1b[23;0;0t";
  answers.hide_cursor = "\x1b[?25l";
  answers.show_cursor = "\x1b[?12l\x1b[?25h";
  answers.set_cursor_style = "\x1b[%p1%d q";
  answers.reset_cursor_style = "\x1b[2 q";
  answers.colors = 256;
  answers.lines = 24;
  answers.columns = 80;
  answers.auto_margins = true;
  answers.deferred_wrap = true;
  answers.erase_in_background = true;
  // $<100/> is terminfo's notation for a pause of 100 ms, not text for the terminal. It stands
  // between the string that reverses the screen and the one that restores it.
  answers.flash = "\x1b[?5h$<100/>\x1b[?5l";
  // Keyed by terminfo's capability names: cursor right, F1 and the keypad's Enter. The key
  // sequence test counts on exactly these three.
  answers.keys = {{"kcuf1", "\x1bOC"}, {"kf1", "\x1bOP"}, {"kent", "\x1bOM"}};
  // The real formatter, so the expected strings below are fully expanded ones and a mistake in
  // expansion would show up here too.
  answers.format = terminfo::Format;
  return answers;
}

// The optional variables stay unset, so a test that sets one sees the effect of that one alone.
TerminalEnvironment Utf8Locale() {
  TerminalEnvironment environment;
  environment.locale_is_utf8 = true;
  return environment;
}

void Set(TerminalEnvironment& environment, SettingId id, const std::optional<std::string>& value) {
  if (value) environment.tutorial_settings[std::string(SettingOf(id).variable)] = *value;
}

TEST(SettingsFor, TheColorModeFromNoColorTheForcedModeTheEntryAndColorterm) {
  const std::optional<std::string> unset;
  struct Case {
    std::optional<std::string> no_color;
    std::optional<std::string> colorterm;
    std::optional<std::string> forced;
    int colors;
    bool direct_color;  // the entry's RGB or Tc
    std::string term;
    ColorMode mode;
    std::string xterm_version = {};
    bool screen_session = false;
    bool mlterm = false;
  } cases[] = {
      // As the entry has it: 256 colours or more from the palette's fixed part.
      {unset, unset, unset, 256, false, "xterm-256color", ColorMode::kFixed256},
      {unset, unset, unset, 88, false, "rxvt-88color", ColorMode::kSixteen},
      {unset, unset, unset, 16, false, "rxvt", ColorMode::kSixteen},
      {unset, unset, unset, 8, false, "xterm", ColorMode::kEight},
      {unset, unset, unset, 2, false, "vt100", ColorMode::kMonochrome},
      {unset, unset, unset, -1, false, "vt100", ColorMode::kMonochrome},
      // xterm itself shows 256 colours whatever its TERM's entry says; its name alone is no proof.
      {unset, unset, unset, 8, false, "xterm", ColorMode::kFixed256, "XTerm(379)"},
      {unset, unset, unset, 8, false, "xterm-color", ColorMode::kFixed256, "XTerm(379)"},
      {unset, unset, unset, -1, false, "xterm-mono", ColorMode::kMonochrome, "XTerm(379)"},
      // mlterm's TERM says 8 colours, but MLTERM tells the terminal that shows 256.
      {unset, unset, unset, 8, false, "mlterm", ColorMode::kEight},
      {unset, unset, unset, 8, false, "mlterm", ColorMode::kFixed256, "", false, true},
      {unset, unset, unset, 8, false, "xterm", ColorMode::kFixed256, "", false, true},
      {unset, "truecolor", unset, 8, false, "mlterm", ColorMode::kTrueColor, "", false, true},
      // 24-bit where the terminal says so: COLORTERM, the entry, a -direct TERM.
      {unset, "truecolor", unset, 256, false, "xterm-256color", ColorMode::kTrueColor},
      {unset, "24bit", unset, 8, false, "xterm", ColorMode::kTrueColor},
      {unset, "yes", unset, 256, false, "xterm-256color", ColorMode::kFixed256},
      {unset, "TrueColor", unset, 16, false, "rxvt", ColorMode::kSixteen},
      {unset, unset, unset, 0x1000000, true, "xterm-direct", ColorMode::kTrueColor},
      {unset, unset, unset, 256, true, "tmux-256color", ColorMode::kTrueColor},
      {unset, unset, unset, 256, false, "zewp-direct", ColorMode::kTrueColor},
      {unset, unset, unset, 256, false, "xterm-direct256", ColorMode::kFixed256},
      // Never in GNU screen, whose entry then says how many; tmux stays trusted.
      {unset, "truecolor", unset, 8, false, "screen", ColorMode::kEight, "", true},
      {unset, "truecolor", unset, 256, false, "screen.xterm-256color", ColorMode::kFixed256, "", true},
      {unset, "truecolor", unset, 256, true, "screen-256color", ColorMode::kFixed256, "", true},
      {unset, "truecolor", unset, 256, false, "screen-256color", ColorMode::kTrueColor},
      {unset, "truecolor", unset, 256, false, "tmux-256color", ColorMode::kTrueColor, "", true},
      // A forced mode over the terminal's; anything else forces nothing.
      {unset, unset, "16", 256, false, "xterm-256color", ColorMode::kSixteen},
      {unset, "truecolor", "256", 8, false, "xterm", ColorMode::kFixed256},
      {unset, unset, "24bit", 8, false, "screen", ColorMode::kTrueColor, "", true},
      {unset, unset, "24bit", -1, false, "vt100", ColorMode::kTrueColor},
      {unset, unset, "8", 256, false, "xterm-256color", ColorMode::kFixed256},
      {unset, unset, "", 256, false, "xterm-256color", ColorMode::kFixed256},
      // NO_COLOR set to anything at all wins over all; set but empty asks for nothing.
      {"1", unset, unset, 256, false, "xterm-256color", ColorMode::kMonochrome},
      {"0", "truecolor", "24bit", 0x1000000, true, "xterm-direct", ColorMode::kMonochrome},
      {"", unset, unset, 256, false, "xterm-256color", ColorMode::kFixed256},
  };
  for (const Case& c : cases) {
    TerminalEnvironment environment = Utf8Locale();
    environment.no_color = c.no_color;
    environment.colorterm = c.colorterm;
    Set(environment, SettingId::kColors, c.forced);
    environment.terminal.term = c.term;
    environment.terminal.xterm_version = c.xterm_version;
    environment.terminal.screen_session = c.screen_session;
    environment.terminal.mlterm = c.mlterm;
    DatabaseAnswers answers = Xterm();
    answers.colors = c.colors;
    answers.direct_color = c.direct_color;
    const TerminalSettings settings = SettingsFor(environment, answers);
    SCOPED_TRACE("TERM " + c.term + (c.screen_session ? " with STY" : "") + ", NO_COLOR " +
                 c.no_color.value_or("(unset)") + ", COLORTERM " + c.colorterm.value_or("(unset)") + ", forced " +
                 c.forced.value_or("(unset)") + ", colors " + std::to_string(c.colors) +
                 (c.direct_color ? ", RGB" : "") + (c.xterm_version.empty() ? "" : ", XTERM_VERSION") +
                 (c.mlterm ? ", MLTERM" : ""));
    EXPECT_EQ(settings.writer.color_mode, c.mode);
    EXPECT_EQ(settings.monochrome, c.mode == ColorMode::kMonochrome);
  }
}

// What a terminal is told of its cursor and its blink, as it comes: the entry's Ss and Se where it
// has them, DECSCUSR for a known terminal whose entry lacks them (given back by the terminal's own
// style), a cursor colour where the terminal's own vanishes on black, and the blink drawn where
// the terminal shows SGR 5 as nothing.
TEST(SettingsFor, TheCursorAndTheBlinkOfTheTerminalsAsTheyCome) {
  constexpr const char* kNoStyle = "";
  constexpr const char* kUnderline = "\x1b[3 q";
  constexpr const char* kDefault = "\x1b[0 q";
  constexpr BlinkStyle kOwn = BlinkStyle::kTerminal;
  constexpr BlinkStyle kDrawn = BlinkStyle::kDrawn;
  struct Case {
    TerminalIdentity terminal;
    bool entry_has_style;  // Ss and Se as xterm's
    const char* style_3;   // what sets a blinking underline; empty: no style is sent
    const char* reset;     // what gives the terminal's own cursor back
    bool cursor_color;     // OSC 12 while the program runs, OSC 112 at the end
    BlinkStyle blink;
  } cases[] = {
      // The entry wins, whatever the terminal.
      {{.term = "xterm-256color"}, true, kUnderline, "\x1b[2 q", false, kOwn},
      {{.term = "konsole-256color", .konsole_version = "221203"}, true, kUnderline, "\x1b[2 q", false, kOwn},
      // Known by TERM.
      {{.term = "xterm-kitty"}, false, kUnderline, kDefault, false, kDrawn},
      {{.term = "alacritty"}, false, kUnderline, kDefault, false, kDrawn},
      // rxvt-unicode's own cursor is a steady block, which 0 is not to it; its cursor is drawn in
      // its black foreground.
      {{.term = "rxvt-unicode-256color"}, false, kUnderline, "\x1b[2 q", true, kDrawn},
      {{.term = "rxvt-unicode"}, false, kUnderline, "\x1b[2 q", true, kDrawn},
      {{.term = "rxvt"}, false, kUnderline, kDefault, false, kOwn},
      {{.term = "st-256color"}, false, kUnderline, kDefault, false, kOwn},
      {{.term = "foot"}, false, kUnderline, kDefault, false, kOwn},
      {{.term = "wezterm"}, false, kUnderline, kDefault, false, kOwn},
      {{.term = "tmux-256color"}, false, kUnderline, kDefault, false, kOwn},
      // Known by the variables the terminal sets, whatever TERM says.
      {{.term = "screen-256color", .term_program = "tmux"}, false, kUnderline, kDefault, false, kOwn},
      {{.term = "screen-256color", .tmux_session = true}, false, kUnderline, kDefault, false, kOwn},
      {{.term = "xterm-256color", .term_program = "WezTerm"}, false, kUnderline, kDefault, false, kOwn},
      {{.term = "xterm-256color", .vte_version = "7006"}, false, kUnderline, kDefault, false, kOwn},
      {{.term = "xterm-256color", .vte_version = "3803"}, false, kNoStyle, "", false, kOwn},  // before 0.39
      {{.term = "konsole-256color", .konsole_version = "221203"}, false, kUnderline, kDefault, false, kOwn},
      {{.term = "konsole-256color", .konsole_version = "170400"}, false, kNoStyle, "", false, kOwn},
      // mlterm's underline cursor would vanish on black: it keeps its own block.
      {{.term = "mlterm", .mlterm = true}, false, kNoStyle, "", false, kOwn},
      {{.term = "mlterm-256color"}, false, kNoStyle, "", false, kOwn},
      {{.term = "xterm-256color"}, false, kNoStyle, "", false, kOwn},
      // Never the Linux console, whatever it inherited.
      {{.term = "linux", .vte_version = "7006"}, false, kNoStyle, "", false, kOwn},
      // GNU screen passes the style on to an outer terminal that takes it: its entry's, or DECSCUSR.
      {{.term = "screen.xterm-256color", .screen_session = true}, true, kUnderline, "\x1b[2 q", false, kOwn},
      {{.term = "screen", .vte_version = "7006", .screen_session = true}, false, kUnderline, kDefault, false, kOwn},
      {{.term = "screen.rxvt-unicode-256color", .screen_session = true}, false, kUnderline, kDefault, false, kOwn},
      {{.term = "screen", .term_program = "tmux"}, false, kUnderline, kDefault, false, kOwn},  // tmux's own TERM
      // kitty and alacritty by their marks, whatever TERM they were given, and a multiplexer in them.
      {{.term = "xterm-256color", .kitty_window = true}, true, kUnderline, "\x1b[2 q", false, kDrawn},
      {{.term = "xterm-256color", .alacritty_window = true}, true, kUnderline, "\x1b[2 q", false, kDrawn},
      {{.term = "tmux-256color", .tmux_session = true, .kitty_window = true},
       true,
       kUnderline,
       "\x1b[2 q",
       false,
       kDrawn},
      {{.term = "screen", .screen_session = true, .alacritty_window = true},
       false,
       kUnderline,
       kDefault,
       false,
       kDrawn},
  };
  for (const Case& c : cases) {
    TerminalEnvironment environment = Utf8Locale();
    environment.terminal = c.terminal;
    DatabaseAnswers answers = Xterm();
    if (!c.entry_has_style) {
      answers.set_cursor_style.clear();
      answers.reset_cursor_style.clear();
    }
    const TerminalSettings settings = SettingsFor(environment, answers);
    const TerminalIdentity& t = c.terminal;
    SCOPED_TRACE("TERM " + t.term + ", TERM_PROGRAM " + t.term_program + ", VTE_VERSION " + t.vte_version +
                 ", KONSOLE_VERSION " + t.konsole_version + (t.screen_session ? ", STY" : "") +
                 (t.tmux_session ? ", TMUX" : "") + (t.mlterm ? ", MLTERM" : "") +
                 (t.kitty_window ? ", KITTY_WINDOW_ID" : "") + (t.alacritty_window ? ", ALACRITTY_WINDOW_ID" : "") +
                 (c.entry_has_style ? ", the entry's Ss" : ""));
    EXPECT_EQ(settings.writer.set_cursor_style ? settings.writer.set_cursor_style(3) : "", c.style_3);
    EXPECT_EQ(settings.reset_cursor_style, c.reset);
    EXPECT_EQ(settings.set_cursor_color, c.cursor_color ? "\x1b]12;#aaaaaa\x07" : "");
    EXPECT_EQ(settings.reset_cursor_color, c.cursor_color ? "\x1b]112\x07" : "");
    EXPECT_EQ(settings.blink, c.blink);
    // Whatever is set is given back at the end.
    EXPECT_EQ(GiveBackBytes(settings),
              "\x1b[0m" + settings.reset_cursor_style + settings.reset_cursor_color + settings.writer.show_cursor);
  }
}

// ZEWP_TUTORIAL_BLINK over what the table knows; a value it does not know leaves the table's.
TEST(SettingsFor, TheBlinkSettingForcesEitherWay) {
  const struct {
    const char* term;
    std::optional<std::string> setting;
    BlinkStyle blink;
  } cases[] = {
      {"xterm-256color", std::nullopt, BlinkStyle::kTerminal},
      {"xterm-256color", "drawn", BlinkStyle::kDrawn},
      {"xterm-256color", "terminal", BlinkStyle::kTerminal},
      {"xterm-kitty", "terminal", BlinkStyle::kTerminal},
      {"xterm-kitty", "drawn", BlinkStyle::kDrawn},
      {"xterm-kitty", "Drawn", BlinkStyle::kDrawn},
      {"xterm-256color", "", BlinkStyle::kTerminal},
  };
  for (const auto& c : cases) {
    TerminalEnvironment environment = Utf8Locale();
    environment.terminal.term = c.term;
    Set(environment, SettingId::kBlink, c.setting);
    EXPECT_EQ(SettingsFor(environment, Xterm()).blink, c.blink) << c.term << " " << c.setting.value_or("(unset)");
  }
}

// Asked at start: what the program changes of the cursor, where the terminal can tell it, then
// the cursor's position, whose report ends the wait for the answers; nothing after a hand-over.
TEST(SettingsFor, TheQuestionsAskWhatTheProgramChangesWhereTheTerminalCanTell) {
  constexpr const char* kStyle = "\x1bP$q q\x1b\\";
  constexpr const char* kPosition = "\x1b[6n";
  struct Case {
    TerminalIdentity terminal;
    bool entry_has_style;
    std::optional<std::string> colorfgbg;
    std::string questions;
    std::optional<int> palette_entry = std::nullopt;
  } cases[] = {
      {{.term = "xterm-256color"}, true, std::nullopt, std::string(kStyle) + kPosition},
      {{.term = "xterm-kitty"}, false, std::nullopt, std::string(kStyle) + kPosition},
      {{.term = "st-256color"}, false, std::nullopt, std::string(kStyle) + kPosition},
      // rxvt-unicode answers neither DECRQSS nor OSC 12: its cursor is its foreground's colour.
      {{.term = "rxvt-unicode-256color"}, false, "0;default;15", std::string("\x1b]4;0;?\x07") + kPosition, 0},
      {{.term = "rxvt-unicode-256color"}, false, "12;0", std::string("\x1b]4;12;?\x07") + kPosition, 12},
      {{.term = "rxvt-unicode-256color"}, false, "default;default", ""},
      {{.term = "rxvt-unicode-256color"}, false, "16;0", ""},
      {{.term = "rxvt-unicode-256color"}, false, std::nullopt, ""},
      // A multiplexer answers for itself; GNU screen would print the question.
      {{.term = "tmux-256color", .tmux_session = true}, true, std::nullopt, ""},
      {{.term = "screen.xterm-256color", .screen_session = true}, true, std::nullopt, ""},
      // Nothing of the cursor is changed, so nothing is asked.
      {{.term = "mlterm", .mlterm = true}, false, std::nullopt, ""},
      {{.term = "linux"}, false, std::nullopt, ""},
  };
  for (const Case& c : cases) {
    TerminalEnvironment environment = Utf8Locale();
    environment.terminal = c.terminal;
    environment.colorfgbg = c.colorfgbg;
    DatabaseAnswers answers = Xterm();
    if (!c.entry_has_style) {
      answers.set_cursor_style.clear();
      answers.reset_cursor_style.clear();
    }
    SCOPED_TRACE(c.terminal.term + " " + c.colorfgbg.value_or("(no COLORFGBG)"));
    const TerminalSettings settings = SettingsFor(environment, answers);
    EXPECT_EQ(EscapedText(settings.questions), EscapedText(c.questions));
    EXPECT_EQ(settings.cursor_palette_entry, c.palette_entry);
    environment.handed = HandedTerminal{};
    EXPECT_EQ(SettingsFor(environment, answers).questions, "");
  }
}

// What the terminal told is given back in place of the defaults, by the program that asked and
// by one handed the terminal after it; only what the program changes.
TEST(SettingsFor, TheCursorTheTerminalToldOfIsGivenBack) {
  const FoundCursor found{1, "rgb:0000/0000/0000"};
  struct Case {
    const char* term;
    std::string style;
    std::string color;
  } cases[] = {
      {"xterm-256color", "\x1b[1 q", ""},
      {"rxvt-unicode-256color", "\x1b[1 q", "\x1b]12;rgb:0000/0000/0000\x07"},
      {"mlterm", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.term);
    TerminalEnvironment environment = Utf8Locale();
    environment.terminal.term = c.term;
    environment.terminal.mlterm = std::string_view(c.term) == "mlterm";
    DatabaseAnswers answers = Xterm();
    if (std::string_view(c.term) != "xterm-256color") {
      answers.set_cursor_style.clear();
      answers.reset_cursor_style.clear();
    }
    TerminalSettings asked = SettingsFor(environment, answers);
    const std::string default_color = asked.reset_cursor_color;
    TakeFoundCursor(found, asked);
    environment.handed = HandedTerminal{.cursor = {found}};
    const TerminalSettings handed = SettingsFor(environment, answers);
    for (const TerminalSettings* settings : {static_cast<const TerminalSettings*>(&asked), &handed}) {
      EXPECT_EQ(settings->reset_cursor_style, c.style);
      EXPECT_EQ(settings->reset_cursor_color, c.color.empty() ? default_color : c.color);
      EXPECT_EQ(settings->found_cursor, found);
    }
  }
}

// Without `altscreen on`, GNU screen gives no alternate screen though its entry has one: the
// screen is cleared before the entry's way back, so that no picture stays around the prompt.
TEST(SettingsFor, InsideGnuScreenTheScreenIsClearedBeforeTheWayBack) {
  TerminalEnvironment environment = Utf8Locale();
  environment.terminal = {.term = "screen.xterm-256color", .screen_session = true};
  EXPECT_EQ(SettingsFor(environment, Xterm()).leave_alternate, "\x1b[H\x1b[2J\x1b[?1049l\x1b[23;0;0t");
  environment.terminal = {.term = "screen.xterm-256color"};  // not inside screen: tmux with screen's TERM
  EXPECT_EQ(SettingsFor(environment, Xterm()).leave_alternate, "\x1b[?1049l\x1b[23;0;0t");
}

// Where the first tone looks for a sound device before it loads the sound library.
TEST(SettingsFor, TheSoundPlacesFromTheEnvironment) {
  const auto has = [](const SoundPlaces& places, const std::string& path) {
    return std::find(places.paths.begin(), places.paths.end(), path) != places.paths.end();
  };
  TerminalEnvironment environment = Utf8Locale();
  environment.user_id = 1000;
  SoundPlaces places = SettingsFor(environment, Xterm()).sound_places;
  EXPECT_FALSE(places.named);
  for (const char* path : {"/dev/snd/controlC0", "/dev/snd/controlC31", "/run/user/1000/pulse/native",
                           "/run/user/1000/pipewire-0", "/run/pulse/native", "/etc/asound.conf"}) {
    EXPECT_TRUE(has(places, path)) << path;
  }
  EXPECT_FALSE(has(places, "/.asoundrc"));

  environment.runtime_folder = "/run/user/42";
  environment.database_folders.home = "/home/learner";
  places = SettingsFor(environment, Xterm()).sound_places;
  EXPECT_TRUE(has(places, "/run/user/42/pulse/native"));
  EXPECT_TRUE(has(places, "/home/learner/.asoundrc"));
  EXPECT_FALSE(has(places, "/run/user/1000/pulse/native"));

  for (std::optional<std::string> TerminalEnvironment::*named :
       {&TerminalEnvironment::pulse_server, &TerminalEnvironment::pipewire_remote, &TerminalEnvironment::alsa_config}) {
    TerminalEnvironment naming = environment;
    naming.*named = "";
    EXPECT_FALSE(SettingsFor(naming, Xterm()).sound_places.named);
    naming.*named = "tcp:192.0.2.1";
    EXPECT_TRUE(SettingsFor(naming, Xterm()).sound_places.named);
  }
  // The bell needs no sound device.
  Set(environment, SettingId::kSound, "bell");
  EXPECT_TRUE(SettingsFor(environment, Xterm()).sound_places.paths.empty());
}

TEST(SettingsFor, AnEntrysOwnSsIsUsedAsItIsAndAKnownTerminalCompletesSe) {
  TerminalEnvironment environment = Utf8Locale();
  environment.terminal.term = "st-256color";
  DatabaseAnswers answers = Xterm();
  answers.set_cursor_style = "\x1b]50;CursorShape=%p1%d\x07";  // not DECSCUSR: still the entry's
  answers.reset_cursor_style.clear();
  const TerminalSettings settings = SettingsFor(environment, answers);
  ASSERT_TRUE(settings.writer.set_cursor_style);
  EXPECT_EQ(settings.writer.set_cursor_style(1), "\x1b]50;CursorShape=1\x07");
  // The entry has no Se, but st is a known terminal, so the reset comes from the table. It is a
  // DECSCUSR reset even though the entry's own Ss is of another kind.
  EXPECT_EQ(settings.reset_cursor_style, "\x1b[0 q");
  // An unknown terminal with Ss alone gets no style: nothing would give the cursor back.
  environment.terminal.term = "zewp-unknown";
  // The same answers with another TERM: the result hangs on the name alone, as neither the entry
  // nor the table offers a reset.
  EXPECT_FALSE(SettingsFor(environment, answers).writer.set_cursor_style);
}

TEST(SettingsFor, EscapeDelayFromEscdelay) {
  // The whole value must be a plain number: "25ms", "-5" and a number too long to hold all fall
  // back to 50. A readable one that is too large is cut instead, so 20000 becomes 10000, and 0 is
  // kept as a real choice.
  struct Case {
    std::optional<std::string> value;
    toolkit::Milliseconds delay;
  } cases[] = {
      {std::nullopt, 50}, {"", 50},   {"0", 0},          {"100", 100},
      {"25ms", 50},       {"-5", 50}, {"20000", 10'000}, {"99999999999999999999", 50},
  };
  for (const Case& c : cases) {
    TerminalEnvironment environment = Utf8Locale();
    environment.escape_delay = c.value;
    EXPECT_EQ(SettingsFor(environment, Xterm()).escape_delay, c.delay) << c.value.value_or("(unset)");
  }
}

TEST(SettingsFor, TheScreenOfAHandOverIsTakenAsItIs) {
  struct Case {
    std::optional<bool> handed_alternate;  // none: not started by a hand-over
    bool database_has_alternate;
    bool inherited;
    bool alternate;
  } cases[] = {
      {std::nullopt, true, false, true}, {std::nullopt, false, false, false}, {true, true, true, true},
      {false, true, true, false},        {true, false, true, true},
  };
  for (const Case& c : cases) {
    TerminalEnvironment environment = Utf8Locale();
    if (c.handed_alternate) environment.handed = HandedTerminal{.alternate_screen = *c.handed_alternate};
    DatabaseAnswers answers = Xterm();
    if (!c.database_has_alternate) answers.enter_alternate.clear();
    const TerminalSettings settings = SettingsFor(environment, answers);
    SCOPED_TRACE(std::string(!c.handed_alternate   ? "no hand-over"
                             : *c.handed_alternate ? "alternate"
                                                   : "normal") +
                 (c.database_has_alternate ? ", smcup" : ", no smcup"));
    EXPECT_EQ(settings.screen_inherited, c.inherited);
    EXPECT_EQ(settings.alternate_screen, c.alternate);
  }
}

TEST(SettingsFor, MarginsFromAmAndXenl) {
  struct Case {
    bool am;
    bool xenl;
    bool last_cell_scrolls;
  } cases[] = {
      {false, false, false},
      {true, false, true},
      {true, true, false},
      {false, true, false},
  };
  for (const Case& c : cases) {
    DatabaseAnswers answers = Xterm();
    answers.auto_margins = c.am;
    answers.deferred_wrap = c.xenl;
    const TerminalSettings settings = SettingsFor(Utf8Locale(), answers);
    EXPECT_EQ(settings.writer.last_cell_scrolls, c.last_cell_scrolls) << c.am << c.xenl;
  }
}

TEST(SettingsFor, TheStringsOfXterm) {
  const TerminalSettings settings = SettingsFor(Utf8Locale(), Xterm());
  // Row and column go in counted from 1 and come out the same, although %i in the entry's string
  // adds one: 3 and 17 must reach the formatter as 2 and 16.
  EXPECT_EQ(settings.writer.move_cursor(3, 17), "\x1b[3;17H");
  EXPECT_EQ(settings.clear, "\x1b[H\x1b[2J");
  // The writer gets the clear string as well, because xterm's entry says that erasing fills with
  // the current background. The next test takes that away.
  EXPECT_EQ(settings.writer.clear_screen, "\x1b[H\x1b[2J");
  EXPECT_EQ(settings.writer.hide_cursor, "\x1b[?25l");
  EXPECT_EQ(settings.writer.show_cursor, "\x1b[?12l\x1b[?25h");
  ASSERT_TRUE(settings.writer.set_cursor_style);
  EXPECT_EQ(settings.writer.set_cursor_style(3), "\x1b[3 q");
  EXPECT_EQ(settings.reset_cursor_style, "\x1b[2 q");
  EXPECT_EQ(settings.enter_alternate, "\x1b[?1049h\x1b[22;0;0t");
  EXPECT_EQ(settings.leave_alternate, "\x1b[?1049l\x1b[23;0;0t");
  // This string has no counterpart among the answers above, so it is the settings' own.
  EXPECT_EQ(settings.reset_attributes, "\x1b[0m");
  EXPECT_TRUE(settings.writer.utf8);
  EXPECT_EQ(settings.writer.rows, 24);
  EXPECT_EQ(settings.writer.columns, 80);
}

// Several answers are taken away at once. That works because each expectation below rests on its
// own missing answer, except the clear string, which is put together from the cursor move and
// clear_to_end.
TEST(SettingsFor, WhatATerminalLacksFallsBackOrIsLeftOut) {
  DatabaseAnswers answers = Xterm();
  answers.clear_screen.clear();
  answers.erase_in_background = false;
  answers.show_cursor.clear();         // civis alone cannot be undone
  answers.reset_cursor_style.clear();  // nor Ss alone
  answers.lines = -1;
  answers.columns = -1;
  TerminalEnvironment environment;
  environment.locale_is_utf8 = false;
  const TerminalSettings settings = SettingsFor(environment, answers);
  EXPECT_EQ(settings.clear, "\x1b[1;1H\x1b[J");  // home, then erase to the end
  EXPECT_EQ(settings.writer.clear_screen, "");   // without bce the writer sends every blank
  EXPECT_EQ(settings.writer.hide_cursor, "\x1b[?25l");
  // The fallback is the plain show sequence, without the \x1b[?12l that xterm's entry puts before
  // it.
  EXPECT_EQ(settings.writer.show_cursor, "\x1b[?25h");
  EXPECT_FALSE(settings.writer.set_cursor_style);
  EXPECT_EQ(settings.reset_cursor_style, "");
  EXPECT_FALSE(settings.writer.utf8);
  // The entry's -1 for lines and columns gives way to the usual 24 by 80.
  EXPECT_EQ(settings.database_rows, 24);
  EXPECT_EQ(settings.database_columns, 80);
}

TEST(SettingsFor, KeySequencesFromTheDatabaseInTheTablesOrder) {
  DatabaseAnswers answers = Xterm();
  answers.keys["kcuu1"] = "";         // an empty string names no key
  answers.keys["kxyz"] = "\x1b[99~";  // nor does a capability that is not a key of ours
  const TerminalSettings settings = SettingsFor(Utf8Locale(), answers);
  // Five entries go in and three come out, as the empty string and the unknown name are skipped.
  // The order is not that of the names: kent sorts before kf1, yet Return comes last.
  ASSERT_EQ(settings.key_sequences.size(), 3u);
  EXPECT_EQ(settings.key_sequences[0].bytes, "\x1bOC");
  EXPECT_EQ(settings.key_sequences[0].key, keys::kRight);
  EXPECT_EQ(settings.key_sequences[1].bytes, "\x1bOP");
  EXPECT_EQ(settings.key_sequences[1].key, keys::FunctionKey(1));
  EXPECT_EQ(settings.key_sequences[2].bytes, "\x1bOM");
  EXPECT_EQ(settings.key_sequences[2].key, keys::kReturn);
}

// ZEWP_TUTORIAL_SOUND, and where it asks for a flash, the entry's flash cut at its delay; a flash
// that cannot be timed so leaves both strings empty, for the writer's own reverse video.
TEST(SettingsFor, TheSoundSettingAndTheEntrysFlash) {
  const struct {
    std::optional<std::string> sound;
    const char* flash;
    SoundChoice choice;
    const char* on;
    const char* off;
    toolkit::Milliseconds time;
  } cases[] = {
      {std::nullopt, "\x1b[?5h$<100/>\x1b[?5l", SoundChoice::kSpeaker, "", "", 100},
      {"bell", "\x1b[?5h$<100/>\x1b[?5l", SoundChoice::kBell, "", "", 100},
      {"silent", "\x1b[?5h$<100/>\x1b[?5l", SoundChoice::kSilent, "", "", 100},
      {"off", "\x1b[?5h$<100/>\x1b[?5l", SoundChoice::kFlash, "\x1b[?5h", "\x1b[?5l", 100},      // xterm
      {"flash", "\x1b[?5h$<200/>\x1b[?5l", SoundChoice::kFlash, "\x1b[?5h", "\x1b[?5l", 200},    // linux
      {"flash", "\x1b[?5h$<5.5*>\x1b[?5l$<2>", SoundChoice::kFlash, "\x1b[?5h", "\x1b[?5l", 5},  // padded
      {"flash", "\x1b[?5h$<99999>\x1b[?5l", SoundChoice::kFlash, "\x1b[?5h", "\x1b[?5l", 500},   // bounded
      {"flash", "\x1bg", SoundChoice::kFlash, "", "", 100},  // a multiplexer's visual bell
      {"flash", "", SoundChoice::kFlash, "", "", 100},       // no flash at all
      {"flash", "$<100>\x1b[?5l", SoundChoice::kFlash, "", "", 100},
      {"flash", "\x1b[?5h$<100>", SoundChoice::kFlash, "", "", 100},
      {"flash", "\x1b[?5h$<0>\x1b[?5l", SoundChoice::kFlash, "", "", 100},
      {"flash", "\x1b[?5h$<100\x1b[?5l", SoundChoice::kFlash, "", "", 100},  // no end to the delay
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sound.value_or("(unset)") + ", flash " + EscapedText(c.flash));
    TerminalEnvironment environment = Utf8Locale();
    Set(environment, SettingId::kSound, c.sound);
    DatabaseAnswers answers = Xterm();
    answers.flash = c.flash;
    const TerminalSettings settings = SettingsFor(environment, answers);
    EXPECT_EQ(settings.sound, c.choice);
    EXPECT_EQ(settings.flash_on, c.on);
    EXPECT_EQ(settings.flash_off, c.off);
    EXPECT_EQ(settings.flash_time, c.time);
  }
}

// Only hold holds the pauses; an unknown spelling keeps the lessons' timing (and gets its warning).
TEST(SettingsFor, PausesHoldOnlyForHold) {
  const struct {
    std::optional<std::string> pauses;
    bool hold;
  } cases[] = {{std::nullopt, false}, {"", false}, {"timed", false}, {"hold", true}, {"Hold", false}, {"hold ", false}};
  for (const auto& c : cases) {
    TerminalEnvironment environment = Utf8Locale();
    Set(environment, SettingId::kPauses, c.pauses);
    EXPECT_EQ(SettingsFor(environment, Xterm()).pauses_hold, c.hold) << c.pauses.value_or("(unset)");
  }
}

// Reader mode writes lines and nothing else: no alternate screen, and nothing to give back.
TEST(SettingsFor, ReaderModeLeavesTheTerminalsScreenCursorAndColoursAsTheyAre) {
  for (const std::optional<std::string> value :
       {std::optional<std::string>(), std::optional<std::string>("off"), std::optional<std::string>("yes")}) {
    TerminalEnvironment environment = Utf8Locale();
    Set(environment, SettingId::kReader, value);
    const TerminalSettings settings = SettingsFor(environment, Xterm());
    EXPECT_FALSE(settings.reader) << value.value_or("(unset)");
    EXPECT_TRUE(settings.alternate_screen);
    EXPECT_NE(settings.questions, "");
  }
  TerminalEnvironment environment = Utf8Locale();
  Set(environment, SettingId::kReader, "on");
  const TerminalSettings settings = SettingsFor(environment, Xterm());
  EXPECT_TRUE(settings.reader);
  EXPECT_EQ(settings.questions, "");
  EXPECT_FALSE(settings.alternate_screen);
  EXPECT_EQ(settings.enter_alternate, "");
  EXPECT_EQ(settings.set_cursor_color, "");
  EXPECT_EQ(GiveBackBytes(settings), "");
  EXPECT_FALSE(settings.writer.set_cursor_style);
}

// The terminal spells the pauses' values and the sound's off as the page's address does, from the
// toolkit's one place for them.
TEST(TutorialSettings, SpellThePausesAndTheSoundsOffAsThePageDoes) {
  EXPECT_EQ(ChoiceNamed(SettingOf(SettingId::kPauses), toolkit::kPausesHoldValue), static_cast<int>(PauseStyle::kHold));
  EXPECT_EQ(ChoiceNamed(SettingOf(SettingId::kPauses), toolkit::kPausesTimedValue),
            static_cast<int>(PauseStyle::kTimed));
  EXPECT_TRUE(ChoiceNamed(SettingOf(SettingId::kSound), toolkit::kSoundOffValue).has_value());
}

}  // namespace
}  // namespace zewp::terminal
