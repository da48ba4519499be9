// What a piece of a row says: not the rulers and runs of a repeated symbol, which a listener is
// not told; a title set letter by letter ("L E S S O N") as its word.
#pragma once

#include <string>
#include <string_view>

namespace zewp::toolkit::speech {

// The piece's words, its blanks trimmed and runs of them made one; empty for nothing to say.
std::u32string SpokenText(std::u32string_view piece);

}  // namespace zewp::toolkit::speech
