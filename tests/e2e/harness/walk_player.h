// Plays the walk of Lesson One on a built program in a pseudo-terminal, as the end-to-end tests
// and the bench do: each key pressed on the terminal's keyboard, then the whole answer awaited and
// checked.
#pragma once

#include <functional>
#include <memory>
#include <span>

#include "pty_session.h"
#include "scratch_bin.h"
#include "scripted/lesson_one_walk.h"
#include "toolkit/key.h"

namespace zewp::e2e {

using scripted::WalkStep;

// The walk's steps for the program of that name (LSN1X or LSN1B).
std::span<const WalkStep> WalkOf(std::string_view program);
// The program's walk up to and including the step whose answer shows that text: the keys that
// take a learner there.
std::span<const WalkStep> WalkUntil(std::string_view program, std::string_view shows);

// Plays the steps one at a time: sends the key, waits for the whole answer (output that then
// stops for a moment) and checks that it shows what the step says; a step of row 0 waits for the
// hand-over instead. Throws std::runtime_error, with the screen, when an answer does not come or
// is not the step's. `after` runs after each step.
void PlayWalkSteps(PtySession& session, std::span<const WalkStep> steps,
                   const std::function<void(const WalkStep&)>& after = {});

// Starts the walk's program at its first screen, as logo hands it over on a colour monitor, with
// a stand-in in `bin` for the program it hands over to; the variables are added to the
// environment. Throws std::runtime_error when the first screen does not come.
std::unique_ptr<PtySession> StartWalk(ScratchBin& bin, const scripted::Walk& walk, const Environment& variables = {});

// Waits for output that then stops for a moment: the whole of one screen's answer. False when
// nothing came within the timeout.
bool WaitForWholeAnswer(PtySession& session, std::size_t bytes_before, Timeout timeout);

// Throws std::runtime_error with the message and the screen as it is.
[[noreturn]] void FailWithScreen(const PtySession& session, const std::string& what);

}  // namespace zewp::e2e
