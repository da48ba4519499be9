// What a terminal can do that its database entry does not say, known from the variables the
// terminal sets (TERM and those its makers add), as a small table of known terminals: whether it
// takes DECSCUSR for the cursor's shape, whether it shows 256 colours whatever its entry says, and
// whether it is GNU screen, which shows no 24-bit colour and passes an outer COLORTERM on.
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
  bool screen_session = false;  // STY is set: a window of GNU screen
};

// The DECSCUSR strings supplied where a known terminal's entry lacks Ss and Se: the style, and
// the terminal's own cursor again.
inline constexpr const char* kDecscusrSet = "\x1b[%p1%d q";
inline constexpr const char* kDecscusrReset = "\x1b[0 q";

// TERM is the family's name or begins with it and a '-' ("st" for "st-256color").
bool InTermFamily(std::string_view term, std::string_view family);
// TERM screen, screen.* or screen-* inside a session of GNU screen (STY set).
bool IsGnuScreen(const TerminalIdentity& terminal);
// A terminal known to take DECSCUSR; never the Linux console or GNU screen.
bool TakesCursorStyle(const TerminalIdentity& terminal);
// xterm itself (XTERM_VERSION set, TERM xterm or xterm-*), which shows 256 colours even where its
// TERM's entry says 8.
bool ShowsFixed256Colors(const TerminalIdentity& terminal);

}  // namespace zewp::terminal
