// Plays the walk of Lesson One on the built programs in a pseudo-terminal, as the end-to-end tests
// and the bench do: each key pressed on the terminal's keyboard, then the whole answer awaited and
// checked.
#pragma once

#include <functional>
#include <memory>
#include <span>

#include "programs/lesson_one_walk.h"
#include "pty_session.h"
#include "scratch_bin.h"
#include "toolkit/key.h"

namespace zewp::e2e {

using programs::Walk;
using programs::WalkOf;
using programs::WalkUntil;
using scripted::WalkStep;

// Plays the steps one at a time: sends the key, waits for the whole answer (output that then
// stops for a moment) and checks that it shows what the step says; a step of row 0 waits for the
// hand-over instead. Throws std::runtime_error, with the screen, when an answer does not come or
// is not the step's. `after` runs after each step.
void PlayWalkSteps(PtySession& session, std::span<const WalkStep> steps,
                   const std::function<void(const WalkStep&)>& after = {});

// Plays the parts one after the other in the one terminal where the first part's program runs:
// each part's first screen awaited, then its steps as PlayWalkSteps plays them, but a hand-over
// is awaited as the next part's first screen and the last part's end as the end of the process.
// `at` runs at each part's first screen (no step) and after each of its steps.
void PlayWalk(PtySession& session, std::span<const Walk> parts,
              const std::function<void(const Walk&, const WalkStep*)>& at = {});

// The steps' keys pressed one after the other, without waiting for their answers: what a learner
// who knows the way types ahead.
void TypeAhead(PtySession& session, std::span<const WalkStep> steps);

// Starts the walk's program at its first screen, as logo hands it over on a colour monitor, with
// a stand-in in `bin` for the program it hands over to; the variables are added to the
// environment. Throws std::runtime_error when the first screen does not come.
std::unique_ptr<PtySession> StartWalk(ScratchBin& bin, const programs::Walk& walk, const Environment& variables = {});

// Waits for output that then stops for a moment: the whole of one screen's answer. False when
// nothing came within the timeout.
bool WaitForWholeAnswer(PtySession& session, std::size_t bytes_before, Timeout timeout);

// Throws std::runtime_error with the message and the screen as it is.
[[noreturn]] void FailWithScreen(const PtySession& session, const std::string& what);

}  // namespace zewp::e2e
