// One start of a built program for the benchmark: a scratch copy in a pseudo-terminal, beside
// stand-ins for the other programs of the set (or copies of those that should really run), so
// that a hand-over never reaches a program outside the scratch directory.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "harness/pty_session.h"
#include "harness/scratch_bin.h"
#include "toolkit/shared_state.h"

namespace zewp::bench {

using Clock = std::chrono::steady_clock;

struct RunOptions {
  std::optional<toolkit::SharedState> state;  // none: started without a block, as from the shell
  std::vector<std::string_view> real;         // other programs of the set to copy instead of stand-ins
  std::optional<std::string> sound;           // ZEWP_TUTORIAL_SOUND; none: the programs' own default
};

class ProgramRun {
 public:
  ProgramRun(std::string_view program, const RunOptions& options);

  e2e::PtySession& session() { return *session_; }
  e2e::ScratchBin& bin() { return bin_; }
  // Just before the program was started.
  Clock::time_point started() const { return started_; }

 private:
  e2e::ScratchBin bin_;
  Clock::time_point started_;
  std::unique_ptr<e2e::PtySession> session_;
};

// Milliseconds and microseconds between two moments.
double MsBetween(Clock::time_point from, Clock::time_point to);
double UsBetween(Clock::time_point from, Clock::time_point to);

}  // namespace zewp::bench
