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

}  // namespace

std::span<const WalkStep> WalkOf(std::string_view program) {
  for (const scripted::Walk& walk : scripted::LessonOneWalks()) {
    if (walk.program == program) return walk.steps;
  }
  throw std::invalid_argument("no walk for " + std::string(program));
}

std::unique_ptr<PtySession> StartWalk(ScratchBin& bin, const scripted::Walk& walk, const Environment& variables) {
  bin.AddStandIn(programs::ProgramNamed(walk.program).next);
  const toolkit::SharedState arriving{.ProgramName = "logo", .ColorMonitor = 1, .ColorAdapter = 1};
  PtyOptions options{.program = bin.CopyProgram(walk.program)};
  options.environment[toolkit::kStateVariable] = toolkit::EncodeState(arriving);
  options.environment["ZEWP_TUTORIAL_SOUND"] = "off";
  for (const auto& [name, value] : variables) options.environment[name] = value;
  auto session = std::make_unique<PtySession>(options);
  if (!session->WaitUntilQuiet(Timeout{100}, Timeout{5000})) FailWithScreen(*session, "no first screen");
  return session;
}

std::span<const WalkStep> WalkUntil(std::string_view program, std::string_view shows) {
  const std::span<const WalkStep> walk = WalkOf(program);
  for (std::size_t i = 0; i < walk.size(); ++i) {
    if (walk[i].shows == shows) return walk.first(i + 1);
  }
  throw std::invalid_argument("no step of " + std::string(program) + "'s walk shows " + std::string(shows));
}

bool WaitForWholeAnswer(PtySession& session, std::size_t bytes_before, Timeout timeout) {
  if (!session.WaitUntil([&] { return session.Output().size() > bytes_before; }, timeout)) return false;
  return static_cast<bool>(session.WaitUntilQuiet(kAnswerQuiet, timeout));
}

void PlayWalkSteps(PtySession& session, std::span<const WalkStep> steps,
                   const std::function<void(const WalkStep&)>& after) {
  for (const WalkStep& step : steps) {
    const std::size_t bytes_before = session.Output().size();
    session.Press(step.key);
    if (step.row == 0) {
      const ExitStatus status = session.WaitForExit(kHandOverTimeout);
      if (status != ExitStatus::Exited(0)) Fail(session, step, "no hand-over: " + status.Describe());
    } else {
      // An answer of no bytes at all is possible in principle; the screen check decides then.
      WaitForWholeAnswer(session, bytes_before, kAnswerTimeout);
      if (session.Text(step.row, 1, session.columns()).find(step.shows) == std::string::npos) {
        Fail(session, step, "row " + std::to_string(step.row) + " does not show the answer");
      }
    }
    if (after) after(step);
  }
}

void FailWithScreen(const PtySession& session, const std::string& what) {
  std::string message = what + "\nThe screen, rows numbered:\n";
  for (int row = 1; row <= session.rows(); ++row) {
    message += (row < 10 ? " " : "") + std::to_string(row) + "|" + session.RowText(row) + "\n";
  }
  throw std::runtime_error(message);
}

}  // namespace zewp::e2e
