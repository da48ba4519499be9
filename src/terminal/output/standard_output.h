// Text a program writes before it ends (its help, its version), written whole or reported: a
// full disk or a closed pipe must not pass for success.
#pragma once

#include <cstdio>
#include <string_view>

namespace zewp::terminal {

// Writes the text, flushes and closes the stream; 0 when all of it went out, otherwise the
// errno of the first step that failed.
int WriteAndClose(std::FILE* stream, std::string_view text);

}  // namespace zewp::terminal
