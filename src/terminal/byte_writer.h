// The one way bytes go to the terminal: all of them, through interrupted and partial writes.
// Async-signal-safe (write and nothing else), so that a signal handler uses it too.
#pragma once

#include <string_view>

namespace zewp::terminal {

// Writes every byte, or stops at the first error other than an interrupted call: a terminal that
// cannot be written to has nobody left to tell.
void WriteAll(int fd, std::string_view bytes);

}  // namespace zewp::terminal
