// The time of a hand-over: from the key that ends a program to the next program's first full
// screen, with the next program really run from the scratch directory.
#include <array>
#include <stdexcept>

#include "arrival_states.h"
#include "harness/walk_player.h"
#include "measurements.h"
#include "program_run.h"

namespace zewp::bench {
namespace {

constexpr e2e::Timeout kSettle{100};

struct HandOver {
  std::string_view from;
  std::string_view to;
  // Brings the program to the wait where the ending key goes, and sends that key.
  void (*prepare)(e2e::PtySession&);
  void (*send_ending_key)(e2e::PtySession&);
};

void AnswerYes(e2e::PtySession& session) {
  session.Send("y");
  AwaitScreen(session, std::array{ScreenMark{14, "Are you using a color monitor? y"}});
}

void PlayLsn1xToItsLastWait(e2e::PtySession& session) {
  const std::span<const e2e::WalkStep> script = e2e::WalkOf("LSN1X");
  e2e::PlayWalkSteps(session, script.first(script.size() - 1));
}

void AskToEndTheLesson(e2e::PtySession& session) {
  session.Press(e2e::keys::kEscape);
  AwaitScreen(session, std::array{ScreenMark{1, "Do you want to end this lesson?"}});
}

void Nothing(e2e::PtySession&) {}

void PressReturn(e2e::PtySession& session) { session.Press(e2e::keys::kReturn); }
void AnyKey(e2e::PtySession& session) { session.Send("x"); }
void ChooseLessonOne(e2e::PtySession& session) { session.Send("1"); }

constexpr HandOver kHandOvers[] = {
    {"tutor", "logo", AnswerYes, PressReturn},
    {"LSN1X", "logo", PlayLsn1xToItsLastWait, PressReturn},
    // Any key cuts the card short.
    {"logo", "LSN1B", Nothing, AnyKey},
    {"LSN1B", "menu", AskToEndTheLesson, PressReturn},
    {"menu", "LSN1X", Nothing, ChooseLessonOne},
};

const HandOver& FindHandOver(std::string_view from) {
  for (const HandOver& hand_over : kHandOvers) {
    if (hand_over.from == from) return hand_over;
  }
  throw std::invalid_argument("no hand-over from " + std::string(from));
}

}  // namespace

std::vector<double> HandOverTimes(std::string_view from, int runs, const SoundSetting& sound) {
  const HandOver& hand_over = FindHandOver(from);
  // logo goes on to LSN1B only after LSN1X.
  const std::optional<toolkit::SharedState> state = from == "logo" ? LogoArrivalFromLsn1x() : ArrivalState(from);
  std::vector<double> times;
  for (int run_number = 0; run_number < runs; ++run_number) {
    ProgramRun run(from, {.state = state, .real = {hand_over.to}, .sound = sound});
    e2e::PtySession& session = run.session();
    AwaitScreen(session, FirstScreen(from));
    hand_over.prepare(session);
    session.WaitUntilQuiet(kSettle);
    const Clock::time_point sent = Clock::now();
    hand_over.send_ending_key(session);
    const Clock::time_point shown = AwaitScreen(session, FirstScreen(hand_over.to));
    times.push_back(MsBetween(sent, shown));
  }
  return times;
}

}  // namespace zewp::bench
