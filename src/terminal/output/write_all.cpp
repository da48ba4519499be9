#include "terminal/output/write_all.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace zewp::terminal {

bool WriteAll(int fd, std::string_view bytes, std::optional<int> patience_ms) {
  while (!bytes.empty()) {
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      // The terminal's queue is full: wait until it takes more, never spinning.
      pollfd writable{fd, POLLOUT, 0};
      const int ready = poll(&writable, 1, patience_ms.value_or(-1));
      if (ready < 0 && errno != EINTR) return false;
      if (ready == 0) return false;
      continue;
    }
    // Nothing written is a failure too: trying again would only spin.
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

bool WriteAllWithin(int fd, std::string_view bytes, int patience_ms) {
  const int flags = fcntl(fd, F_GETFL);
  const bool made_non_blocking = flags >= 0 && (flags & O_NONBLOCK) == 0 && fcntl(fd, F_SETFL, flags | O_NONBLOCK) == 0;
  const bool all = WriteAll(fd, bytes, patience_ms);
  // The file's mode is shared with the shell: it gets it back as it was.
  if (made_non_blocking) fcntl(fd, F_SETFL, flags);
  return all;
}

}  // namespace zewp::terminal
