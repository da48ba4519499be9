#include "arrival_states.h"

namespace zewp::bench {
namespace {

// What tutor leaves after a yes to the colour-monitor question.
toolkit::SharedState AfterTutor() {
  toolkit::SharedState state;
  state.ColorMonitor = 1;
  state.TutorFlag = 1;
  return state;
}

// What LSN1X leaves: the lesson values and the adapter check on a colour terminal.
toolkit::SharedState AfterLsn1x() {
  toolkit::SharedState state = AfterTutor();
  state.LessonFlag = 1;
  state.PacingFactor = 1;
  state.LessonValue = 5;
  state.ColorAdapter = 1;
  return state;
}

toolkit::SharedState From(toolkit::SharedState state, std::string_view program) {
  state.ProgramName = std::string(program);
  return state;
}

}  // namespace

std::optional<toolkit::SharedState> ArrivalState(std::string_view program) {
  if (program == "logo") return From(AfterTutor(), "tutor");
  if (program == "menu") return From(AfterTutor(), "logo");
  if (program == "LSN1X") return From(AfterTutor(), "menu");
  if (program == "LSN1B") return From(AfterLsn1x(), "logo");
  return std::nullopt;
}

toolkit::SharedState LogoArrivalFromLsn1x() { return From(AfterLsn1x(), "LSN1X"); }

}  // namespace zewp::bench
