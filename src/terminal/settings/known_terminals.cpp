#include "terminal/settings/known_terminals.h"

#include <charconv>

namespace zewp::terminal {
namespace {

// TERM families of the terminals that take DECSCUSR though their entries may lack Ss and Se:
// kitty, alacritty, rxvt-unicode, st, foot, WezTerm, tmux and the VTE-based terminals.
constexpr std::string_view kCursorStyleFamilies[] = {"xterm-kitty", "kitty", "alacritty", "rxvt", "st",
                                                     "stterm",      "foot",  "wezterm",   "tmux", "vte"};
// TERM_PROGRAM of the terminals that take it, whatever TERM they give.
constexpr std::string_view kCursorStylePrograms[] = {"tmux", "WezTerm"};
// The first versions that take DECSCUSR: VTE 0.39, Konsole 18.07.70.
constexpr long kFirstVteWithCursorStyle = 3900;
constexpr long kFirstKonsoleWithCursorStyle = 180770;

long VersionOf(std::string_view text) {
  long version = 0;
  const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), version);
  return fault == std::errc() && end == text.data() + text.size() ? version : 0;
}

}  // namespace

bool InTermFamily(std::string_view term, std::string_view family) {
  return term.starts_with(family) && (term.size() == family.size() || term[family.size()] == '-');
}

bool IsGnuScreen(const TerminalIdentity& terminal) {
  const std::string_view term = terminal.term;
  return terminal.screen_session && (InTermFamily(term, "screen") || term.starts_with("screen."));
}

bool TakesCursorStyle(const TerminalIdentity& terminal) {
  if (InTermFamily(terminal.term, "linux") || IsGnuScreen(terminal)) return false;
  for (std::string_view family : kCursorStyleFamilies) {
    if (InTermFamily(terminal.term, family)) return true;
  }
  for (std::string_view program : kCursorStylePrograms) {
    if (terminal.term_program == program) return true;
  }
  return VersionOf(terminal.vte_version) >= kFirstVteWithCursorStyle ||
         VersionOf(terminal.konsole_version) >= kFirstKonsoleWithCursorStyle;
}

bool ShowsFixed256Colors(const TerminalIdentity& terminal) {
  return !terminal.xterm_version.empty() && InTermFamily(terminal.term, "xterm");
}

}  // namespace zewp::terminal
