// Which program the page starts, and with which block, from its address: ?program=NAME&state=HEX.
// The block is read by exactly the rules of ZEWP_TUTORIAL_STATE, so what the terminal programs
// refuse, the page refuses.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "toolkit/program.h"
#include "toolkit/shared_state.h"

namespace zewp::browser {

struct PageStart {
  const toolkit::Program* program = nullptr;  // nullptr: nothing runs, and error says why
  toolkit::SharedState state;
  std::string error;  // one line for the page
};

// No program named: the first of the set, as the DOS prompt would start it; no state: all zero.
PageStart ReadPageStart(std::span<const toolkit::Program> set, std::optional<std::string_view> program,
                        std::optional<std::string_view> state);

}  // namespace zewp::browser
