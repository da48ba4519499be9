// The time from starting a program, of the set or one it is measured against, to its first full screen.
#include "arrival_states.h"
#include "measurements.h"
#include "program_run.h"

namespace zewp::bench {

std::vector<double> StartUpTimes(std::string_view program, int starts, const SoundSetting& sound) {
  std::vector<double> times;
  for (int start = 0; start < starts; ++start) {
    ProgramRun run(program, {.state = ArrivalState(program), .sound = sound});
    const Clock::time_point shown = AwaitScreen(run.session(), FirstScreen(program));
    times.push_back(MsBetween(run.started(), shown));
  }
  return times;
}

std::vector<double> PeerStartUpTimes(const Peer& peer, int starts) {
  std::vector<double> times;
  for (int start = 0; start < starts; ++start) {
    PeerRun run(peer);
    const Clock::time_point shown = AwaitScreen(run.session(), peer.first_screen);
    times.push_back(MsBetween(run.started(), shown));
  }
  return times;
}

}  // namespace zewp::bench
