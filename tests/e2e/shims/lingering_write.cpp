// Loaded into a program under test (LD_PRELOAD), it widens a window that is otherwise a few
// microseconds wide: each large write to a terminal returns only ZEWP_TEST_WRITE_LINGER_MS
// milliseconds after its bytes went out, as if the program had lost its CPU right after it. A
// signal that comes then finds the program between the write and whatever it does next; the
// handler's own writes go out at once.
#include <dlfcn.h>
#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdlib>

namespace {

using WriteFunction = ssize_t (*)(int, const void*, std::size_t);
// A screen's worth, not a key's echo or a shell's line.
constexpr ssize_t kLargeWrite = 1024;
volatile sig_atomic_t g_lingering = 0;

long LingerMs() {
  const char* value = std::getenv("ZEWP_TEST_WRITE_LINGER_MS");
  return value ? std::atol(value) : 0;
}

}  // namespace

extern "C" ssize_t write(int fd, const void* bytes, std::size_t size) {
  static const auto real_write = reinterpret_cast<WriteFunction>(dlsym(RTLD_NEXT, "write"));
  static const long linger_ms = LingerMs();
  const ssize_t written = real_write(fd, bytes, size);
  if (written >= kLargeWrite && linger_ms > 0 && !g_lingering && isatty(fd)) {
    const int saved_errno = errno;
    // A signal cuts the wait short, and its handler runs here.
    g_lingering = 1;
    const timespec linger{linger_ms / 1000, (linger_ms % 1000) * 1000000};
    nanosleep(&linger, nullptr);
    g_lingering = 0;
    errno = saved_errno;
  }
  return written;
}
