#include "arrival_states.h"

#include <stdexcept>

#include "scripted/lesson_one_walk.h"

namespace zewp::bench {

std::optional<toolkit::SharedState> ArrivalState(std::string_view program) {
  const scripted::Walk& part = scripted::WalkPart(program);
  if (&part == &scripted::LessonOneWalks().front()) return std::nullopt;
  return scripted::BlockArrivingAt(part);
}

toolkit::SharedState LogoArrivalFromLsn1x() {
  const std::span<const scripted::Walk> parts = scripted::LessonOneWalks();
  for (std::size_t i = 1; i < parts.size(); ++i) {
    if (parts[i].program == "logo" && parts[i - 1].program == "LSN1X") return scripted::BlockArrivingAt(parts[i]);
  }
  throw std::logic_error("the walk has no logo after LSN1X");
}

}  // namespace zewp::bench
