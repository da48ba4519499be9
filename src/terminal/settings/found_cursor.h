// The cursor the terminal told of at start, as text for a hand-over, so that it travels to
// whichever program ends the set, and as the bytes that give it back. A hand-over soon after the
// start also hands on the wait for answers still to come: the next program reads them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "terminal/input/terminal_answers.h"
#include "toolkit/clock.h"

namespace zewp::terminal {

struct HandedCursor {
  FoundCursor found;
  // Answers still to come are awaited until then, on the monotonic clock, which an exec keeps.
  std::optional<toolkit::Milliseconds> answers_until;
  friend bool operator==(const HandedCursor&, const HandedCursor&) = default;
};

// "STYLE;COLOR;UNTIL", each part empty where unknown; none for a text of any other form, which
// the environment could hold from anyone: nothing else is ever written back.
std::string HandedCursorText(const HandedCursor& cursor);
std::optional<HandedCursor> HandedCursorFromText(std::string_view text);

// The bytes that give the style (DECSCUSR) and the colour (OSC 12) back.
std::string CursorStyleBytes(int style);
std::string CursorColorBytes(std::string_view color);

}  // namespace zewp::terminal
