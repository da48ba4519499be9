// How each program's first full screen is recognised on the terminal: texts on its lowest rows,
// which the screen writer sends last, so that seeing them means the whole screen has arrived.
#pragma once

#include <span>
#include <string_view>

#include "harness/pty_session.h"

namespace zewp::bench {

struct ScreenMark {
  int row;
  std::string_view text;  // UTF-8, somewhere on the row
};

// Throws std::invalid_argument for a program the benchmark does not know.
std::span<const ScreenMark> FirstScreen(std::string_view program);

bool Shows(const e2e::PtySession& session, std::span<const ScreenMark> marks);

}  // namespace zewp::bench
