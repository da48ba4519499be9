// Peak memory of each program, read at its last wait before the hand-over, where it has done
// everything but hand over; around the first tone; and of the programs it is measured against.
#include <stdexcept>

#include "arrival_states.h"
#include "harness/walk_player.h"
#include "measurements.h"
#include "program_run.h"
#include "programs/lesson_one_walk.h"

namespace zewp::bench {
namespace {

constexpr e2e::Timeout kSettle{100};
// Long enough for the sound system to read its configuration and try the card.
constexpr e2e::Timeout kToneSettle{500};

MemoryUse MemoryNow(e2e::PtySession& session, std::string_view program) {
  if (!session.WaitForExit(e2e::Timeout(0)).running()) FailWithScreen(session, std::string(program) + " has ended");
  return MemoryUse{PeakResidentKib(session.pid()), ResidentByMapping(session.pid())};
}

// A key wait where a wrong key sounds the wrong-key tone and the program stays where it is.
struct TonePlace {
  std::string_view program;
  std::string_view reached_at;  // what the walk's step that gets there shows; empty: the first screen
  char wrong_key;
};

constexpr TonePlace kTonePlaces[] = {
    {"menu", "", 'x'},                   // the Tutorial Directory's choice
    {"LSN1X", "1. Type cd\\zewp", 'q'},  // the type-along of "cd\zewp"
};

}  // namespace

MemoryUse MeasureMemory(std::string_view program, const SoundSetting& sound) {
  ProgramRun run(program, {.state = ArrivalState(program), .sound = sound});
  e2e::PtySession& session = run.session();
  AwaitScreen(session, FirstScreen(program));
  if (program == "LSN1X" || program == "LSN1B") {
    const std::span<const scripted::WalkStep> steps = programs::WalkOf(program);
    e2e::PlayWalkSteps(session, steps.first(steps.size() - 1));
  }
  session.WaitUntilQuiet(kSettle);
  return MemoryNow(session, program);
}

FirstToneMemory MeasureMemoryAroundTheFirstTone(std::string_view program, const SoundSetting& sound) {
  const TonePlace* place = nullptr;
  for (const TonePlace& candidate : kTonePlaces) {
    if (candidate.program == program) place = &candidate;
  }
  if (!place) throw std::invalid_argument("no place with a wrong-key tone known in " + std::string(program));
  ProgramRun run(program, {.state = ArrivalState(program), .sound = sound});
  e2e::PtySession& session = run.session();
  AwaitScreen(session, FirstScreen(program));
  if (!place->reached_at.empty()) e2e::PlayWalkSteps(session, programs::WalkUntil(program, place->reached_at));
  session.WaitUntilQuiet(kSettle);
  FirstToneMemory use{.before = MemoryNow(session, program)};
  session.Send(std::string(1, place->wrong_key));
  session.ReadFor(kToneSettle);
  use.after = MemoryNow(session, program);
  return use;
}

MemoryUse MeasurePeerMemory(const Peer& peer) {
  PeerRun run(peer);
  AwaitScreen(run.session(), peer.first_screen);
  run.session().WaitUntilQuiet(kSettle);
  return MemoryNow(run.session(), peer.name);
}

}  // namespace zewp::bench
