// The time from a key press to the screen's answer, for keys that the program answers without
// moving on, so that one start gives many presses.
#include <stdexcept>

#include "arrival_states.h"
#include "harness/walk_player.h"
#include "measurements.h"
#include "program_run.h"
#include "programs/lesson_one_walk.h"

namespace zewp::bench {
namespace {

constexpr e2e::Timeout kAnswerTimeout{1000};

// The Main Menu tour's items: RIGHT ARROW from Edit to Print, ... Utilities and back to Edit.
constexpr std::size_t kTourItems = 10;

// The type-along answers a wrong key with the wrong-key tone, here the bell: one BEL, nothing else.
KeyAnswers WrongKeysInTheTypeAlong(int presses, e2e::Timeout gap) {
  ProgramRun run("LSN1X", {.state = ArrivalState("LSN1X"), .sound = "bell"});
  e2e::PtySession& session = run.session();
  AwaitScreen(session, FirstScreen("LSN1X"));
  // The walk up to the type-along of "cd\zewp".
  e2e::PlayWalkSteps(session, programs::WalkUntil("LSN1X", "1. Type cd\\zewp"));

  KeyAnswers answers{.key = "a wrong key in LSN1X's type-along (the bell)"};
  const std::size_t start = session.Output().size();
  for (int press = 0; press < presses; ++press) {
    session.ReadFor(gap);  // the program is asleep in its wait again
    answers.first_byte_us.push_back(UsToFirstByte(
        session, [&] { session.Send("q"); }, kAnswerTimeout, "no answer to a wrong key in the type-along"));
  }
  session.ReadFor(gap);
  if (session.Output().substr(start) != std::string(static_cast<std::size_t>(presses), '\a')) {
    FailWithScreen(session, "the answers to the wrong keys were not one bell each");
  }
  return answers;
}

// The tour answers RIGHT ARROW by moving the selector and showing the item's message.
KeyAnswers RightArrowsInTheTour(int presses, e2e::Timeout gap) {
  ProgramRun run("LSN1B", {.state = ArrivalState("LSN1B"), .sound = "off"});
  e2e::PtySession& session = run.session();
  AwaitScreen(session, FirstScreen("LSN1B"));
  // The walk up to the Main Menu tour with the selector on Edit.
  const std::span<const scripted::WalkStep> to_the_tour =
      programs::WalkUntil("LSN1B", "Press any other key when you've finished.");
  e2e::PlayWalkSteps(session, to_the_tour);
  // The messages of Print, Create, ... Utilities and Edit, as the walk's tour steps show them.
  const std::span<const scripted::WalkStep> tour = programs::WalkOf("LSN1B").subspan(to_the_tour.size(), kTourItems);

  KeyAnswers answers{.key = "RIGHT ARROW in LSN1B's Main Menu tour (the selector moves)"};
  for (int press = 0; press < presses; ++press) {
    const std::string_view message = tour[static_cast<std::size_t>(press) % kTourItems].shows;
    session.ReadFor(gap);
    const std::size_t before = session.Output().size();
    const Clock::time_point sent = Clock::now();
    session.Press(e2e::keys::kRight);
    Clock::time_point first_byte;
    Clock::time_point whole;
    bool got_first = false;
    if (!session.WaitUntil(
            [&] {
              if (!got_first && session.Output().size() > before) {
                first_byte = Clock::now();
                got_first = true;
              }
              if (!got_first || session.RowText(23) != message) return false;
              whole = Clock::now();
              return true;
            },
            kAnswerTimeout)) {
      FailWithScreen(session, "RIGHT ARROW did not bring \"" + std::string(message) + "\"");
    }
    answers.first_byte_us.push_back(UsBetween(sent, first_byte));
    answers.whole_answer_us.push_back(UsBetween(sent, whole));
  }
  return answers;
}

}  // namespace

KeyAnswers MeasureKeyAnswers(std::string_view which, int presses, e2e::Timeout gap) {
  if (which == "lsn1x-wrong-key") return WrongKeysInTheTypeAlong(presses, gap);
  if (which == "lsn1b-right-arrow") return RightArrowsInTheTour(presses, gap);
  throw std::invalid_argument("no key answer named " + std::string(which));
}

}  // namespace zewp::bench
