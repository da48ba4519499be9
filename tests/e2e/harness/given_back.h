// Whether a program that has ended gave its pseudo-terminal back as it found it: the modes the
// terminal had before the program started, the alternate screen left, the cursor shown again and
// the attributes reset.
#pragma once

#include <gtest/gtest.h>

#include "pty_session.h"

namespace zewp::e2e {

::testing::AssertionResult TerminalGivenBack(const PtySession& session);

}  // namespace zewp::e2e
