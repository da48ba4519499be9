// Text from outside the program (TERM's value, an argument, a setting from the environment) as a
// message may repeat it: its control characters written as escapes, so that nothing a message
// shows can act on the terminal it is shown on.
#pragma once

#include <string>
#include <string_view>

namespace zewp::terminal {

// The text with every control character escaped: \t, \n, \r, and \xHH for the other C0 controls
// and DEL; \u0080-\u009f for the C1 controls written in UTF-8; \xHH for each byte that is not part
// of well-formed UTF-8 (a lone C1 byte acts on some terminals too); and \\ for the backslash, so
// that every escape shown is one of these. Other characters, non-ASCII ones included, stay as
// they are.
std::string EscapedText(std::string_view text);

// The text cut to at most `most` characters (of UTF-8; a byte that is not part of a character
// counts as one), the last of them "…" where it was cut, so that a message stays one short line.
std::string ShortenedText(std::string_view text, std::size_t most);

}  // namespace zewp::terminal
