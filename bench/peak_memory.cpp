// Peak memory of each program, read at its last wait before the hand-over, where it has done
// everything but hand over.
#include "arrival_states.h"
#include "harness/walk_player.h"
#include "measurements.h"
#include "program_run.h"

namespace zewp::bench {
namespace {

constexpr e2e::Timeout kSettle{100};

}  // namespace

MemoryUse MeasureMemory(std::string_view program, const SoundSetting& sound) {
  ProgramRun run(program, {.state = ArrivalState(program), .sound = sound});
  e2e::PtySession& session = run.session();
  AwaitScreen(session, FirstScreen(program));
  if (program == "LSN1X" || program == "LSN1B") {
    const std::span<const e2e::WalkStep> script = program == "LSN1X" ? e2e::WalkOf("LSN1X") : e2e::WalkOf("LSN1B");
    e2e::PlayWalkSteps(session, script.first(script.size() - 1));
  }
  session.WaitUntilQuiet(kSettle);
  if (!session.WaitForExit(e2e::Timeout(0)).running()) FailWithScreen(session, std::string(program) + " has ended");
  return MemoryUse{PeakResidentKib(session.pid()), ResidentByMapping(session.pid())};
}

}  // namespace zewp::bench
