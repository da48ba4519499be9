// The time of a hand-over: from the key that ends a program to the next program's first full
// screen, with the next program really run from the scratch directory.
#include <array>
#include <stdexcept>

#include "arrival_states.h"
#include "harness/walk_player.h"
#include "measurements.h"
#include "program_run.h"
#include "programs/lesson_one_walk.h"

namespace zewp::bench {
namespace {

constexpr e2e::Timeout kSettle{100};

struct HandOver {
  std::string_view from;
  std::string_view to;
  // Brings the program to the wait where the ending key goes; then sends that key.
  void (*prepare)(e2e::PtySession&, const programs::Walk&);
  void (*send_ending_key)(e2e::PtySession&, const programs::Walk&);
};

// The walk of the part but its last key, and then that key.
void PlayAllButTheLastKey(e2e::PtySession& session, const programs::Walk& part) {
  e2e::PlayWalkSteps(session, part.steps.first(part.steps.size() - 1));
}
void PressTheLastKey(e2e::PtySession& session, const programs::Walk& part) { session.Press(part.steps.back().key); }

// LSN1B by its shortest road: Yes in the end-lesson prompt at its first pause, not the whole walk.
void AskToEndTheLesson(e2e::PtySession& session, const programs::Walk&) {
  session.Press(e2e::keys::kEscape);
  AwaitScreen(session, std::array{ScreenMark{1, "Do you want to end this lesson?"}});
}
void PressReturn(e2e::PtySession& session, const programs::Walk&) { session.Press(e2e::keys::kReturn); }

constexpr HandOver kHandOvers[] = {
    {"tutor", "logo", PlayAllButTheLastKey, PressTheLastKey}, {"LSN1X", "logo", PlayAllButTheLastKey, PressTheLastKey},
    {"logo", "LSN1B", PlayAllButTheLastKey, PressTheLastKey}, {"LSN1B", "menu", AskToEndTheLesson, PressReturn},
    {"menu", "LSN1X", PlayAllButTheLastKey, PressTheLastKey},
};

const HandOver& FindHandOver(std::string_view from) {
  for (const HandOver& hand_over : kHandOvers) {
    if (hand_over.from == from) return hand_over;
  }
  throw std::invalid_argument("no hand-over from " + std::string(from));
}

// The stay in the program that the walk ends with that hand-over.
const programs::Walk& PartHandingOver(const HandOver& hand_over) {
  for (const programs::Walk& part : programs::LessonOneWalks()) {
    if (part.program == hand_over.from && part.hands_over_to == hand_over.to) return part;
  }
  throw std::invalid_argument("the walk has no hand-over from " + std::string(hand_over.from) + " to " +
                              std::string(hand_over.to));
}

}  // namespace

std::vector<double> HandOverTimes(std::string_view from, int runs, const SoundSetting& sound) {
  const HandOver& hand_over = FindHandOver(from);
  const programs::Walk& part = PartHandingOver(hand_over);
  // logo goes on to LSN1B only after LSN1X.
  const std::optional<toolkit::SharedState> state = from == "logo" ? LogoArrivalFromLsn1x() : ArrivalState(from);
  std::vector<double> times;
  for (int run_number = 0; run_number < runs; ++run_number) {
    ProgramRun run(from, {.state = state, .real = {hand_over.to}, .sound = sound});
    e2e::PtySession& session = run.session();
    AwaitScreen(session, FirstScreen(from));
    hand_over.prepare(session, part);
    session.WaitUntilQuiet(kSettle);
    const Clock::time_point sent = Clock::now();
    hand_over.send_ending_key(session, part);
    const Clock::time_point shown = AwaitScreen(session, FirstScreen(hand_over.to));
    times.push_back(MsBetween(sent, shown));
  }
  return times;
}

}  // namespace zewp::bench
