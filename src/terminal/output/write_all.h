// The one byte writer of the terminal programs: the screen, the bell and the bytes that give the
// terminal back all go out through it.
#pragma once

#include <optional>
#include <string_view>

namespace zewp::terminal {

// Writes every byte to fd, going on after a short write or a signal's interruption, and waiting
// for a terminal in non-blocking mode (as some launchers leave it) to take more; false at the
// first failure (the bytes after it are not sent). With patience, false too once the terminal
// has taken nothing for that many milliseconds. Async-signal-safe: only write, poll and errno,
// so the signal handlers that give the terminal back use it too.
bool WriteAll(int fd, std::string_view bytes, std::optional<int> patience_ms = std::nullopt);

// WriteAll with the patience, on a terminal in blocking mode too: fd is made non-blocking for the
// while, so that a terminal that never reads cannot hold an ending program. Async-signal-safe.
bool WriteAllWithin(int fd, std::string_view bytes, int patience_ms);

}  // namespace zewp::terminal
