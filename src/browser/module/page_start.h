// Which program the page starts, and with which block, from its address: ?program=NAME&state=HEX.
// The block is read by exactly the rules of ZEWP_TUTORIAL_STATE, so what the terminal programs
// refuse, the page refuses. An address can be of any length; the page copies at most
// kLongestAddressPart + 1 bytes of each part into the module, and a part longer than that is
// refused before it is read.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "toolkit/program.h"
#include "toolkit/shared_state.h"

namespace zewp::browser {

// Far more than any name of the set or block: a part longer than this is no address of the tutorial.
inline constexpr std::size_t kLongestAddressPart = 4096;

struct PageStart {
  const toolkit::Program* program = nullptr;  // nullptr: nothing runs, and error says why
  toolkit::SharedState state;
  std::string error;  // one line for the page
};

// No program named: the first of the set, as the DOS prompt would start it; no state: all zero.
PageStart ReadPageStart(std::span<const toolkit::Program> set, std::optional<std::string_view> program,
                        std::optional<std::string_view> state);

}  // namespace zewp::browser
