// Whether a program that has ended gave its pseudo-terminal back as it found it: the modes the
// terminal had before the program started, the alternate screen left, the cursor shown again and
// the attributes reset.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "pty_session.h"

namespace zewp::e2e {

::testing::AssertionResult TerminalGivenBack(const PtySession& session);

// The cursor's visibility as xterm-256color's entry sets it (civis, and the end of cnorm).
inline constexpr std::string_view kHideCursor = "\x1b[?25l";
inline constexpr std::string_view kShowCursor = "\x1b[?25h";

// The parameters of the last SGR sequence (ESC [ ... m) in the bytes; empty with none at all.
std::string LastSgrParameters(std::string_view bytes);

}  // namespace zewp::e2e
