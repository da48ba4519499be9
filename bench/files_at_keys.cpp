// Whether a program reads any file while it answers the learner's keys: the program runs under
// strace, and every call that names a file from its first key on is counted, through its part of
// the walk of Lesson One up to its hand-over. Whatever a program needs from a file it reads before
// the learner's first key.
#include <time.h>

#include <fstream>
#include <stdexcept>
#include <string>

#include "arrival_states.h"
#include "harness/walk_player.h"
#include "measurements.h"
#include "program_run.h"
#include "programs/lesson_one_walk.h"

namespace zewp::bench {
namespace {

double WallSeconds() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

}  // namespace

FilesAtKeys MeasureFilesAtKeys(std::string_view program, const std::string& programs_directory) {
  e2e::ScratchBin logs;
  const std::string log = (logs.directory() / "strace.log").string();
  ProgramRun run(program, {.state = ArrivalState(program),
                           .sound = "bell",
                           .from = programs_directory,
                           .run_under = {"/usr/bin/strace", "-f", "-qq", "-ttt", "-e", "trace=%file", "-o", log}});
  e2e::PtySession& session = run.session();
  AwaitScreen(session, FirstScreen(program), e2e::Timeout(10000));
  // At its first wait, with its start behind it.
  session.WaitUntilQuiet();
  const double first_key = WallSeconds();

  // The program's steps, all but the one that hands over.
  std::span<const scripted::WalkStep> steps = programs::WalkOf(program);
  while (!steps.empty() && steps.back().row == 0) steps = steps.first(steps.size() - 1);
  e2e::PlayWalkSteps(session, steps);
  session.Signal(SIGTERM);
  session.WaitForExit();

  FilesAtKeys files{.keys = static_cast<int>(steps.size())};
  std::ifstream in(log);
  if (!in) throw std::runtime_error("strace wrote nothing (apt-get install strace)");
  // "PID SECONDS.MICROS call(...)": only the calls after the first key count.
  for (std::string line; std::getline(in, line);) {
    const std::size_t space = line.find(' ');
    if (space == std::string::npos || std::stod(line.substr(space + 1)) < first_key) continue;
    if (files.calls++ == 0) files.first = line;
  }
  return files;
}

}  // namespace zewp::bench
