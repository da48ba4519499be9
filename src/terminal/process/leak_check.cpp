#include "terminal/process/leak_check.h"

// GCC says so with __SANITIZE_ADDRESS__, Clang with __has_feature.
#if defined(__SANITIZE_ADDRESS__)
#define ZEWP_LEAK_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(leak_sanitizer)
#define ZEWP_LEAK_SANITIZER 1
#endif
#endif

#ifdef ZEWP_LEAK_SANITIZER
#include <sanitizer/lsan_interface.h>

#include <csignal>
#include <cstdlib>
#endif

namespace zewp::terminal {

#ifdef ZEWP_LEAK_SANITIZER
namespace {

// Set once exit() has begun. Its functions run in the reverse order of their registering, so this
// one, registered as the program starts, runs before the sanitizer's own check at exit, which
// holds a lock that a second check, from a signal handler, would wait on for ever.
volatile std::sig_atomic_t g_exiting = 0;
void NoteExit() { g_exiting = 1; }
const int g_exit_noted = std::atexit(NoteExit);

}  // namespace
#endif

void CheckLeaksBeforeEnding() {
#ifdef ZEWP_LEAK_SANITIZER
  // Once exit() has begun, its own check runs or has run.
  if (!g_exiting) __lsan_do_leak_check();
#endif
}

}  // namespace zewp::terminal
