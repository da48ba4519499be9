#include "terminal/settings/known_terminals.h"

#include <charconv>

namespace zewp::terminal {
namespace {

// What, beside TERM, tells a row's terminal.
enum class Sign {
  kNone,
  kTermProgram,     // TERM_PROGRAM is the row's program
  kScreenSession,   // STY is set
  kTmuxSession,     // TMUX is set
  kMlterm,          // MLTERM is set
  kVteVersion,      // VTE_VERSION is at least the row's first version
  kKonsoleVersion,  // KONSOLE_VERSION is at least the row's first version
  kXtermVersion,    // XTERM_VERSION is set
};

struct KnownTerminal {
  std::string_view term_family;  // TERM's family; empty for any TERM
  Sign sign;
  std::string_view program = {};  // kTermProgram
  long first_version = 0;         // kVteVersion, kKonsoleVersion
  TerminalTraits traits = {};
};

constexpr TerminalTraits kTakesStyle{.cursor_style = true};
constexpr TerminalTraits kTakesStyleNoBlink{.cursor_style = true, .ignores_blink = true};
constexpr TerminalTraits kMultiplexer{.cursor_style = true, .asked = false};

// The first row that matches is the terminal's. The Linux console and GNU screen come first: their
// windows inherit the variables of the terminal they were started from. A multiplexer comes before
// the terminals it may run in, whose variables its windows inherit too.
constexpr KnownTerminal kKnownTerminals[] = {
    {"linux", Sign::kNone},
    // GNU screen passes DECSCUSR on to an outer terminal that takes it, and drops it for one that
    // does not.
    {"screen", Sign::kScreenSession, {}, 0, {.cursor_style = true, .asked = false, .gnu_screen = true}},
    {"", Sign::kTermProgram, "tmux", 0, kMultiplexer},
    {"", Sign::kTmuxSession, {}, 0, kMultiplexer},
    {"tmux", Sign::kNone, {}, 0, kMultiplexer},
    // mlterm gives TERM=mlterm, whose entry says 8 colours, though it shows the 256-colour palette.
    // It takes DECSCUSR, but draws an underline cursor in its own foreground, black by default, and
    // no OSC 12 recolours it: on the PC's black the typing cursor would vanish, where its own block,
    // drawn in reverse video, is seen.
    {"", Sign::kMlterm, {}, 0, {.fixed_256_colors = true}},
    {"xterm-kitty", Sign::kNone, {}, 0, kTakesStyleNoBlink},
    {"kitty", Sign::kNone, {}, 0, kTakesStyleNoBlink},
    {"alacritty", Sign::kNone, {}, 0, kTakesStyleNoBlink},
    // rxvt-unicode draws its cursor in its foreground, black by default, and shows no blink. It
    // takes no OSC 112 and answers neither DECRQSS nor an OSC 12 query: its cursor colour is told
    // by COLORFGBG's foreground and the palette's answer for it.
    {"rxvt-unicode",
     Sign::kNone,
     {},
     0,
     {.cursor_style = true,
      .own_cursor_style = "\x1b[2 q",
      .ignores_blink = true,
      .needs_cursor_color = true,
      .asked = false}},
    {"rxvt", Sign::kNone, {}, 0, kTakesStyle},
    {"st", Sign::kNone, {}, 0, kTakesStyle},
    {"stterm", Sign::kNone, {}, 0, kTakesStyle},
    {"foot", Sign::kNone, {}, 0, kTakesStyle},
    {"wezterm", Sign::kNone, {}, 0, kTakesStyle},
    {"", Sign::kTermProgram, "WezTerm", 0, kTakesStyle},
    {"vte", Sign::kNone, {}, 0, kTakesStyle},
    // The first versions that take DECSCUSR: VTE 0.39, Konsole 18.07.70.
    {"", Sign::kVteVersion, {}, 3900, kTakesStyle},
    {"", Sign::kKonsoleVersion, {}, 180770, kTakesStyle},
    // xterm itself shows 256 colours even where its TERM's entry says 8; its name alone is no proof.
    {"xterm", Sign::kXtermVersion, {}, 0, {.fixed_256_colors = true}},
};

long VersionOf(std::string_view text) {
  long version = 0;
  const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), version);
  return fault == std::errc() && end == text.data() + text.size() ? version : 0;
}

bool SignShown(const KnownTerminal& row, const TerminalIdentity& terminal) {
  switch (row.sign) {
    case Sign::kNone:
      return true;
    case Sign::kTermProgram:
      return terminal.term_program == row.program;
    case Sign::kScreenSession:
      return terminal.screen_session;
    case Sign::kTmuxSession:
      return terminal.tmux_session;
    case Sign::kMlterm:
      return terminal.mlterm;
    case Sign::kVteVersion:
      return VersionOf(terminal.vte_version) >= row.first_version;
    case Sign::kKonsoleVersion:
      return VersionOf(terminal.konsole_version) >= row.first_version;
    case Sign::kXtermVersion:
      return !terminal.xterm_version.empty();
  }
  return false;
}

}  // namespace

bool InTermFamily(std::string_view term, std::string_view family) {
  return term.starts_with(family) &&
         (term.size() == family.size() || term[family.size()] == '-' || term[family.size()] == '.');
}

TerminalTraits TraitsOf(const TerminalIdentity& terminal) {
  TerminalTraits traits;
  for (const KnownTerminal& row : kKnownTerminals) {
    if ((row.term_family.empty() || InTermFamily(terminal.term, row.term_family)) && SignShown(row, terminal)) {
      traits = row.traits;
      break;
    }
  }
  // What draws the window, whatever TERM or a multiplexer in between says. A terminal started
  // from a kitty window inherits the mark too: the blink it then gets drawn blinks all the same.
  if (terminal.kitty_window || terminal.alacritty_window) traits.ignores_blink = true;
  return traits;
}

}  // namespace zewp::terminal
