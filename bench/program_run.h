// One start of a built program for the benchmark: a scratch copy in a pseudo-terminal, beside
// stand-ins for the other programs of the set (or copies of those that should really run), so
// that a hand-over never reaches a program outside the scratch directory.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "first_screens.h"
#include "harness/pty_session.h"
#include "harness/scratch_bin.h"
#include "harness/walk_player.h"
#include "peers.h"
#include "toolkit/shared_state.h"

namespace zewp::bench {

using Clock = std::chrono::steady_clock;

struct RunOptions {
  std::optional<toolkit::SharedState> state;  // none: started without a block, as from the shell
  std::vector<std::string_view> real;         // other programs of the set to copy instead of stand-ins
  std::optional<std::string> sound;           // ZEWP_TUTORIAL_SOUND; none: the programs' own default
  std::optional<std::string> colors;          // ZEWP_TUTORIAL_COLORS; none: the terminal's own mode (256)
  std::string from;                           // the directory of another build's programs; empty: this build's
  std::vector<std::string> run_under;         // a command the program is started by, e.g. a tracer; empty: none
};

class ProgramRun {
 public:
  ProgramRun(std::string_view program, const RunOptions& options);

  e2e::PtySession& session() { return *session_; }
  e2e::ScratchBin& bin() { return bin_; }
  // Just before the program was started.
  Clock::time_point started() const { return started_; }
  // Whether one of the stand-ins has been started.
  bool ReachedAStandIn() const;

 private:
  e2e::ScratchBin bin_;
  std::vector<std::string_view> stand_ins_;
  Clock::time_point started_;
  std::unique_ptr<e2e::PtySession> session_;
};

// One start of a program the set is measured against, in a pseudo-terminal as the set's own are.
class PeerRun {
 public:
  // Throws std::runtime_error when the peer is not built or not installed.
  explicit PeerRun(const Peer& peer);

  e2e::PtySession& session() { return *session_; }
  Clock::time_point started() const { return started_; }

 private:
  e2e::ScratchBin home_;  // a home of its own, where a peer keeps what it remembers
  Clock::time_point started_;
  std::unique_ptr<e2e::PtySession> session_;
};

inline constexpr e2e::Timeout kScreenTimeout{5000};

// Waits until the screen shows the marks and returns the moment it first did; throws
// std::runtime_error, with the screen, when it does not within the timeout.
Clock::time_point AwaitScreen(e2e::PtySession& session, std::span<const ScreenMark> marks,
                              e2e::Timeout timeout = kScreenTimeout);

using e2e::FailWithScreen;

// Microseconds from `press` to the first byte written after it; throws std::runtime_error with
// the message and the screen when nothing comes within the timeout.
double UsToFirstByte(e2e::PtySession& session, const std::function<void()>& press, e2e::Timeout timeout,
                     const std::string& nothing_came);

// Milliseconds and microseconds between two moments.
double MsBetween(Clock::time_point from, Clock::time_point to);
double UsBetween(Clock::time_point from, Clock::time_point to);

}  // namespace zewp::bench
