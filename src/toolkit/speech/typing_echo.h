// Whether a row's change is only the echo of what the learner typed, which the listener has heard
// as keys already: the typed characters written over blanks, a field's filler or the marks a
// lesson draws at the typing place (█ ■); characters rubbed out after a Backspace; and the numbers
// that count the typing (an editing screen's position) moving on.
#pragma once

#include <string>
#include <string_view>

namespace zewp::toolkit::speech {

// What the learner typed since the screen was last said.
struct Typed {
  std::u32string characters;
  bool erased = false;  // Backspace was pressed
  bool empty() const { return characters.empty() && !erased; }
};

bool IsTypingEcho(std::u32string_view before, std::u32string_view after, const Typed& typed);

// Of such an echo, the characters typed as the screen now shows them ("c" of "C>c"); empty where
// the change is a Backspace's, a count's, or no echo.
std::u32string TypingWritten(std::u32string_view before, std::u32string_view after, const Typed& typed);

}  // namespace zewp::toolkit::speech
