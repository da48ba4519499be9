// The fixed key script of Lesson One that the benchmark plays: LSN1X from its title to the
// hand-over to logo, and LSN1B from the Document Directory to the hand-over to menu, as a learner
// who cuts every timed pause short with Space, types every command right the first time, tours
// the whole Main Menu once, names the document "demo" and types "Ann" on the editing screen.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "harness/pty_session.h"

namespace zewp::bench {

// A character typed, or a key whose bytes the terminal chooses.
struct ScriptKey {
  char typed = 0;
  std::optional<e2e::Key> pressed;
};

struct ScriptStep {
  ScriptKey key;
  // Where the answer to the key shows; row 0 for the key that ends the program.
  int row = 0;
  std::string_view text;  // UTF-8
};

std::span<const ScriptStep> Lsn1xScript();
std::span<const ScriptStep> Lsn1bScript();

void SendKey(e2e::PtySession& session, const ScriptKey& key);

// Plays the steps one at a time: sends the key, waits for the whole answer (output that then
// stops for a moment) and checks that it shows what the step says; the last step of a script
// waits for the hand-over instead. Throws std::runtime_error, with the screen, when an answer
// does not come or is not the step's. `after` runs after each step.
void PlaySteps(e2e::PtySession& session, std::span<const ScriptStep> steps,
               const std::function<void(const ScriptStep&)>& after = {});

// Waits for output that then stops for a moment: the whole of one screen's answer. False when
// nothing came within the timeout.
bool WaitForWholeAnswer(e2e::PtySession& session, std::size_t bytes_before, e2e::Timeout timeout);

}  // namespace zewp::bench
