// The one byte writer of the terminal programs: the screen, the bell and the bytes that give the
// terminal back all go out through it.
#pragma once

#include <string_view>

namespace zewp::terminal {

// Writes every byte to fd, going on after a short write or a signal's interruption; false at the
// first failure (the bytes after it are not sent). Async-signal-safe: only write and errno, so the
// signal handlers that give the terminal back use it too.
bool WriteAll(int fd, std::string_view bytes);

}  // namespace zewp::terminal
