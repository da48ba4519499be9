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
#endif

namespace zewp::terminal {

void CheckLeaksBeforeEnding() {
#ifdef ZEWP_LEAK_SANITIZER
  __lsan_do_leak_check();
#endif
}

}  // namespace zewp::terminal
