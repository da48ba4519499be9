// The state block each program of the set is started with in the benchmark: what the program
// before it hands over in the walk of Lesson One, in the order tutor, logo, menu, LSN1X, logo, LSN1B.
#pragma once

#include <optional>
#include <string_view>

#include "toolkit/shared_state.h"

namespace zewp::bench {

// The block of the walk's first stay in the program; none for tutor, which the learner starts
// from the shell.
std::optional<toolkit::SharedState> ArrivalState(std::string_view program);

// The block logo is handed by LSN1X, after which it goes on to LSN1B.
toolkit::SharedState LogoArrivalFromLsn1x();

}  // namespace zewp::bench
