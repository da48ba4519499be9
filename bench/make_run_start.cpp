// The time from typing `make run` in a built tree to the start program's first full screen, and
// beside it the start program started directly: what the set-up costs before the first screen.
#include <chrono>
#include <memory>
#include <string>

#include "harness/program_environment.h"
#include "measurements.h"
#include "program_run.h"

namespace zewp::bench {
namespace {

std::vector<double> FirstScreenTimes(const e2e::PtyOptions& options, int starts) {
  std::vector<double> times;
  for (int start = 0; start < starts; ++start) {
    const Clock::time_point started = Clock::now();
    e2e::PtySession session(options);
    times.push_back(MsBetween(started, AwaitScreen(session, FirstScreen("tutor"))));
  }
  return times;
}

}  // namespace

MakeRunTimes MeasureMakeRun(int starts, const std::string& tree) {
  // This build's own tree, or another with its build in build/ (another commit, to compare).
  const std::string source = tree.empty() ? ZEWP_SOURCE_DIR : tree;
  const std::string build = tree.empty() ? ZEWP_BUILD_DIR : tree + "/build";
  e2e::PtyOptions make{
      .program = "/usr/bin/make", .arguments = {"-s", "BUILD_DIR=" + build, "run"}, .working_directory = source};
  e2e::PtyOptions direct{.program = build + "/bin/tutor"};
  // The first `make run` may still build or check the packages; the figures are of a built tree.
  FirstScreenTimes(make, 1);
  return {FirstScreenTimes(make, starts), FirstScreenTimes(direct, starts)};
}

}  // namespace zewp::bench
