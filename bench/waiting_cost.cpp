// What a program costs while it waits for the learner: CPU time and wake-ups over a window in
// which nothing is sent to it.
#include "arrival_states.h"
#include "measurements.h"
#include "program_run.h"

namespace zewp::bench {
namespace {

using namespace std::chrono_literals;

// Settling after the screen has come, so that the window opens with the program asleep.
constexpr e2e::Timeout kSettle{100};
// A timed pause ends on a whole second of the clock, so it may be up to a second short; the
// window closes before that, with a margin.
constexpr auto kPauseMargin = 1300ms;

}  // namespace

WaitingCost MeasureWaiting(const WaitingPlace& place, double seconds, const SoundSetting& sound) {
  const bool timed = place.pause_seconds > 0;
  WaitingCost cost;
  do {
    ProgramRun run(place.program, {.state = ArrivalState(place.program), .sound = sound});
    e2e::PtySession& session = run.session();
    AwaitScreen(session, FirstScreen(place.program));
    if (!place.keys.empty()) session.Send(place.keys);
    const Clock::time_point there = AwaitScreen(session, {&place.there, 1});
    session.WaitUntilQuiet(kSettle);
    const Clock::time_point window_end =
        timed ? there + std::chrono::seconds(place.pause_seconds) - kPauseMargin
              : Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    if (Clock::now() >= window_end) FailWithScreen(session, std::string(place.name) + ": no time left in the pause");

    const Counters before = ReadCounters(session.pid());
    const std::size_t bytes_before = session.Output().size();
    const Clock::time_point opened = Clock::now();
    session.ReadFor(std::chrono::ceil<e2e::Timeout>(window_end - opened));
    const Counters after = ReadCounters(session.pid());
    const Clock::time_point closed = Clock::now();

    const std::size_t written = session.Output().size() - bytes_before;
    if (written != 0) {
      FailWithScreen(session,
                     std::string(place.name) + ": wrote " + std::to_string(written) + " bytes while it waited");
    }
    if (!session.WaitForExit(e2e::Timeout(0)).running() || run.ReachedAStandIn()) {
      FailWithScreen(session, std::string(place.name) + ": the program moved on while it should have waited");
    }
    cost.seconds += std::chrono::duration<double>(closed - opened).count();
    cost.cpu_ms += after.cpu_ms - before.cpu_ms;
    cost.wakeups += after.wakeups - before.wakeups;
    ++cost.windows;
  } while (timed && cost.seconds < seconds);
  return cost;
}

}  // namespace zewp::bench
