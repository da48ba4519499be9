// What is said when the screen has settled, from the screen said last and the screen now: what
// the device did (a wrong key, a refused key), the selector's move, the pieces of text that are
// new in reading order, and what the learner must do last. Nothing of the echo of typing.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/text_screen.h"
#include "typing_echo.h"

namespace zewp::toolkit::speech {

// What happened since the screen was last said: the typing, and the device's events in words.
struct SinceSaid {
  Typed typed;
  std::vector<std::string_view> happened;
};

struct Announced {
  std::string words;  // one line for each thing said (UTF-8); empty for nothing to say
  // Where the words take a listener's attention: the item just selected, else the instruction
  // said last; none for words that bring neither.
  std::optional<CellPlace> focus;
  bool text_said = false;  // some of the screen's text is said, not only the device's events
  // What the typing wrote on the screen, which is not said (UTF-8).
  std::string echo;
};

// before: the screen said last, none for a blank one.
Announced Announcement(const TextScreen* before, const TextScreen& now, const SinceSaid& since);

}  // namespace zewp::toolkit::speech
