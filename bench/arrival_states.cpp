#include "arrival_states.h"

#include <stdexcept>

#include "programs/lesson_one_walk.h"

namespace zewp::bench {

std::optional<toolkit::SharedState> ArrivalState(std::string_view program) {
  const programs::Walk& part = programs::WalkPart(program);
  if (&part == &programs::LessonOneWalks().front()) return std::nullopt;
  return programs::BlockArrivingAt(part);
}

toolkit::SharedState LogoArrivalFromLsn1x() {
  const std::span<const programs::Walk> parts = programs::LessonOneWalks();
  for (std::size_t i = 1; i < parts.size(); ++i) {
    if (parts[i].program == "logo" && parts[i - 1].program == "LSN1X") return programs::BlockArrivingAt(parts[i]);
  }
  throw std::logic_error("the walk has no logo after LSN1X");
}

}  // namespace zewp::bench
