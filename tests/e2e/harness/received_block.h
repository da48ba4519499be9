// The block a stand-in was handed, read back from the text it wrote and compared whole, for the
// tests that follow a program to its hand-over.
#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "scratch_bin.h"
#include "toolkit/shared_state.h"

namespace zewp::e2e {

// The stand-in of that name ran and was handed exactly the expected block; the failure names
// which of the three it was not: started, a block that decodes, the same block.
::testing::AssertionResult ReceivedBlock(const ScratchBin& bin, std::string_view name,
                                         const toolkit::SharedState& expected);

}  // namespace zewp::e2e
