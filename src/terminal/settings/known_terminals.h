// What a terminal can do that its database entry does not say, known from the variables the
// terminal sets (TERM and those its makers add), as a small table of known terminals: whether it
// takes DECSCUSR for the cursor's shape and which style gives its own cursor back, whether it
// shows 256 colours whatever its entry says, whether it shows SGR 5 blinking, whether its cursor
// needs a colour to be seen on the PC's black, whether it can be asked about its cursor, and
// whether it is GNU screen, which shows no 24-bit colour, passes an outer COLORTERM on and gives
// no alternate screen as it comes.
#pragma once

#include <string>
#include <string_view>

namespace zewp::terminal {

// The variables that tell which terminal it is; empty where a variable is not set.
struct TerminalIdentity {
  std::string term;             // TERM
  std::string term_program;     // TERM_PROGRAM: "tmux", "WezTerm" ...
  std::string vte_version;      // VTE_VERSION of a VTE-based terminal: 3900 for 0.39
  std::string konsole_version;  // KONSOLE_VERSION: 180770 for 18.07.70
  std::string xterm_version;    // XTERM_VERSION, which xterm itself sets
  bool mlterm = false;          // MLTERM is set: mlterm, whatever TERM it gives
  bool screen_session = false;  // STY is set: a window of GNU screen
  bool tmux_session = false;    // TMUX is set: a window of tmux
  // The marks kitty and alacritty set in their windows, which a multiplexer started in them
  // inherits: KITTY_WINDOW_ID; ALACRITTY_WINDOW_ID or ALACRITTY_SOCKET.
  bool kitty_window = false;
  bool alacritty_window = false;
};

// What the table knows of a terminal; a terminal it does not know gets the defaults.
struct TerminalTraits {
  // Takes DECSCUSR, though its entry may lack Ss and Se.
  bool cursor_style = false;
  // The DECSCUSR that gives the terminal's own cursor back where its entry has no Se: 0 is the
  // default style to most, but a blinking block to rxvt-unicode, whose own is a steady block.
  const char* own_cursor_style = "\x1b[0 q";
  // Shows the 256-colour palette even where its TERM's entry says 8.
  bool fixed_256_colors = false;
  // Shows SGR 5 as nothing at all: blinking text stands still. So do kitty and alacritty, by
  // whichever TERM they are given, and a multiplexer in their windows, which passes SGR 5 on.
  bool ignores_blink = false;
  // Draws its cursor in its own foreground colour, black by default, which vanishes in the PC's
  // black cells: the cursor is given a colour (OSC 12) while the program runs, and the terminal's
  // own back (OSC 112) whenever the terminal is given back.
  bool needs_cursor_color = false;
  // Answers what it is asked of its cursor's style and colour (DECRQSS, an OSC 12 query), or at
  // least ignores the questions quietly: not a multiplexer, which answers for itself and not the
  // terminal (GNU screen would even print a question in its window), nor rxvt-unicode, which
  // answers neither.
  bool asked = true;
  // GNU screen: no 24-bit colour, whatever an outer COLORTERM says, and an alternate screen only
  // with `altscreen on`, though its entry has one.
  bool gnu_screen = false;
};

// The DECSCUSR string supplied where a known terminal's entry lacks Ss.
inline constexpr const char* kDecscusrSet = "\x1b[%p1%d q";

// TERM is the family's name or begins with it and a '-' or '.' ("st" for "st-256color",
// "screen" for "screen.xterm-256color").
bool InTermFamily(std::string_view term, std::string_view family);
// The traits of the first row of the table that the variables match.
TerminalTraits TraitsOf(const TerminalIdentity& terminal);

}  // namespace zewp::terminal
