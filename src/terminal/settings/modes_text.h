// The terminal's modes as a line of text, so that the modes the learner's terminal had before
// the set started travel with a hand-over to whichever program ends the set. The form is that of
// `stty -g`: the four flag words, then every control character, in hexadecimal, colon-separated.
#pragma once

#include <termios.h>

#include <optional>
#include <string>
#include <string_view>

namespace zewp::terminal {

std::string ModesText(const termios& modes);

// The modes the text gives, over `base` for what the text does not carry (the line discipline,
// the speeds' own fields); none for a text that is not exactly of the form ModesText writes.
std::optional<termios> ModesFromText(std::string_view text, const termios& base);

}  // namespace zewp::terminal
