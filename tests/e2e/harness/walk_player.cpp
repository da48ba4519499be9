#include "walk_player.h"

#include <stdexcept>
#include <string>

#include "exit_status.h"
#include "programs/program_table.h"
#include "toolkit/shared_state.h"

namespace zewp::e2e {
namespace {

// Each screen of an answer arrives in one piece; this long without output means it is complete.
constexpr Timeout kAnswerQuiet{25};
constexpr Timeout kAnswerTimeout{3000};
constexpr Timeout kHandOverTimeout{5000};

[[noreturn]] void Fail(const PtySession& session, const WalkStep& step, const std::string& what) {
  FailWithScreen(session, what + " (the step for \"" + std::string(step.shows) + "\")");
}

// Sends the step's key and waits for its answer; true when the step was the hand-over or the end,
// whose key is only sent.
bool PlayStep(PtySession& session, const WalkStep& step) {
  const std::size_t bytes_before = session.Output().size();
  session.Press(step.key);
  if (step.row == 0) return true;
  // An answer of no bytes at all is possible in principle; the screen check decides then.
  WaitForWholeAnswer(session, bytes_before, kAnswerTimeout);
  if (session.Text(step.row, 1, session.columns()).find(step.shows) == std::string::npos) {
    Fail(session, step, "row " + std::to_string(step.row) + " does not show the answer");
  }
  return false;
}

void AwaitExit(PtySession& session, const WalkStep& step) {
  const ExitStatus status = session.WaitForExit(kHandOverTimeout);
  if (status != ExitStatus::Exited(0)) Fail(session, step, "no hand-over: " + status.Describe());
}

}  // namespace

std::unique_ptr<PtySession> StartWalk(ScratchBin& bin, const programs::Walk& walk, const Environment& variables) {
  bin.AddStandIn(walk.hands_over_to);
  const toolkit::SharedState arriving{.ProgramName = "logo", .ColorMonitor = 1, .ColorAdapter = 1};
  PtyOptions options{.program = bin.CopyProgram(walk.program)};
  options.environment[toolkit::kStateVariable] = toolkit::EncodeState(arriving);
  options.environment["ZEWP_TUTORIAL_SOUND"] = "off";
  for (const auto& [name, value] : variables) options.environment[name] = value;
  auto session = std::make_unique<PtySession>(options);
  if (!session->WaitUntilQuiet(Timeout{100}, Timeout{5000})) FailWithScreen(*session, "no first screen");
  return session;
}

bool WaitForWholeAnswer(PtySession& session, std::size_t bytes_before, Timeout timeout) {
  if (!session.WaitUntil([&] { return session.Output().size() > bytes_before; }, timeout)) return false;
  return static_cast<bool>(session.WaitUntilQuiet(kAnswerQuiet, timeout));
}

void PlayWalkSteps(PtySession& session, std::span<const WalkStep> steps,
                   const std::function<void(const WalkStep&)>& after) {
  for (const WalkStep& step : steps) {
    if (PlayStep(session, step)) AwaitExit(session, step);
    if (after) after(step);
  }
}

void PlayWalk(PtySession& session, std::span<const Walk> parts,
              const std::function<void(const Walk&, const WalkStep*)>& at) {
  for (std::size_t p = 0; p < parts.size(); ++p) {
    const Walk& part = parts[p];
    if (!session.WaitForRow(part.arrival.row, std::string(part.arrival.shows), kHandOverTimeout)) {
      FailWithScreen(session, std::string(part.program) + " did not show its first screen: row " +
                                  std::to_string(part.arrival.row) + " \"" + std::string(part.arrival.shows) + "\"");
    }
    // The first screen whole, so that the answer to the first key is not mistaken for the rest of it.
    session.WaitUntilQuiet(kAnswerQuiet, kAnswerTimeout);
    if (at) at(part, nullptr);
    for (const WalkStep& step : part.steps) {
      // A hand-over keeps the process: the next part's first screen shows it. The end ends it.
      if (PlayStep(session, step) && p + 1 == parts.size()) AwaitExit(session, step);
      if (at) at(part, &step);
    }
  }
}

void TypeAhead(PtySession& session, std::span<const WalkStep> steps) {
  for (const WalkStep& step : steps) session.Press(step.key);
}

void FailWithScreen(const PtySession& session, const std::string& what) {
  std::string message = what + "\nThe screen, rows numbered:\n";
  for (int row = 1; row <= session.rows(); ++row) {
    message += (row < 10 ? " " : "") + std::to_string(row) + "|" + session.RowText(row) + "\n";
  }
  throw std::runtime_error(message);
}

}  // namespace zewp::e2e
