// The key of a character the learner typed, as a keyboard of the simulated PC gives it: the rule
// the terminal's key decoder and the page's keyboard share.
#pragma once

#include <optional>

#include "key.h"

namespace zewp::toolkit {

// ASCII (1 to 127) is the key of itself; a character beyond it is the code page 437 byte of the
// upper half that shows it. NUL, a character the code page lacks, and one of the graphic glyphs
// below the upper half (they stand for control characters, not for keys) are no key.
std::optional<Key> KeyOfTypedCharacter(char32_t character);

}  // namespace zewp::toolkit
