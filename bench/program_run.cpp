#include "program_run.h"

#include <algorithm>

namespace zewp::bench {
namespace {

constexpr std::string_view kProgramsOfTheSet[] = {"tutor", "LSN1X", "LSN1B", "logo", "menu"};

}  // namespace

ProgramRun::ProgramRun(std::string_view program, const RunOptions& options) {
  e2e::PtyOptions pty{.program = bin_.CopyProgram(program)};
  for (std::string_view other : kProgramsOfTheSet) {
    if (other == program) continue;
    if (std::find(options.real.begin(), options.real.end(), other) != options.real.end()) {
      bin_.CopyProgram(other);
    } else {
      bin_.AddStandIn(other);
    }
  }
  if (options.state) pty.environment[toolkit::kStateVariable] = toolkit::EncodeState(*options.state);
  pty.environment.erase("ZEWP_TUTORIAL_SOUND");
  if (options.sound) pty.environment["ZEWP_TUTORIAL_SOUND"] = *options.sound;
  started_ = Clock::now();
  session_ = std::make_unique<e2e::PtySession>(std::move(pty));
}

double MsBetween(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

double UsBetween(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::micro>(to - from).count();
}

}  // namespace zewp::bench
