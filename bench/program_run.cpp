#include "program_run.h"

#include <algorithm>
#include <stdexcept>

#include "programs/program_table.h"

namespace zewp::bench {

ProgramRun::ProgramRun(std::string_view program, const RunOptions& options) {
  e2e::PtyOptions pty{.program = options.from.empty() ? bin_.CopyProgram(program)
                                                      : bin_.CopyProgramFrom(options.from, program)};
  for (const toolkit::Program& each : programs::AllPrograms()) {
    const std::string_view other = each.name;
    if (other == program) continue;
    if (std::find(options.real.begin(), options.real.end(), other) != options.real.end()) {
      bin_.CopyProgram(other);
    } else {
      bin_.AddStandIn(other);
      stand_ins_.push_back(other);
    }
  }
  if (!options.run_under.empty()) {
    pty.arguments.assign(options.run_under.begin() + 1, options.run_under.end());
    pty.arguments.push_back(pty.program);
    pty.program = options.run_under.front();
  }
  if (options.state) pty.environment[toolkit::kStateVariable] = toolkit::EncodeState(*options.state);
  pty.environment.erase("ZEWP_TUTORIAL_SOUND");
  if (options.sound) pty.environment["ZEWP_TUTORIAL_SOUND"] = *options.sound;
  if (options.colors) pty.environment["ZEWP_TUTORIAL_COLORS"] = *options.colors;
  started_ = Clock::now();
  session_ = std::make_unique<e2e::PtySession>(std::move(pty));
}

bool ProgramRun::ReachedAStandIn() const {
  return std::any_of(stand_ins_.begin(), stand_ins_.end(),
                     [&](std::string_view name) { return bin_.ReceivedState(name).has_value(); });
}

PeerRun::PeerRun(const Peer& peer) {
  e2e::PtyOptions pty{.program = PeerExecutable(peer)};
  if (pty.program.empty()) throw std::runtime_error(std::string(peer.program) + " is not built or not installed");
  pty.environment["HOME"] = home_.directory().string();
  started_ = Clock::now();
  session_ = std::make_unique<e2e::PtySession>(std::move(pty));
}

Clock::time_point AwaitScreen(e2e::PtySession& session, std::span<const ScreenMark> marks, e2e::Timeout timeout) {
  Clock::time_point shown;
  const bool seen = session.WaitUntil(
      [&] {
        if (!Shows(session, marks)) return false;
        shown = Clock::now();
        return true;
      },
      timeout);
  if (!seen) {
    std::string wanted;
    for (const ScreenMark& mark : marks)
      wanted += " row " + std::to_string(mark.row) + " \"" + std::string(mark.text) + "\"";
    FailWithScreen(session, "the screen did not show" + wanted);
  }
  return shown;
}

double MsBetween(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

double UsBetween(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::micro>(to - from).count();
}

double UsToFirstByte(e2e::PtySession& session, const std::function<void()>& press, e2e::Timeout timeout,
                     const std::string& nothing_came) {
  const std::size_t before = session.Output().size();
  const Clock::time_point sent = Clock::now();
  press();
  Clock::time_point answered;
  if (!session.WaitUntil(
          [&] {
            if (session.Output().size() == before) return false;
            answered = Clock::now();
            return true;
          },
          timeout)) {
    FailWithScreen(session, nothing_came);
  }
  return UsBetween(sent, answered);
}

}  // namespace zewp::bench
