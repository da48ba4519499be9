// The programs the fault tests play on (tutor, LSN1X, LSN1B), and how a test brings each to its
// waits: a key wait, past it, a timed pause, the hand-over.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pty_session.h"
#include "toolkit/shared_state.h"

namespace zewp::e2e {

struct Program {
  std::string name;
  std::string next;  // the program it hands over to
  std::optional<toolkit::SharedState> state;
  // From the start to a wait for a key (the answer or any key), then past it to the next screen.
  std::function<::testing::AssertionResult(PtySession&)> to_key_wait;
  std::function<::testing::AssertionResult(PtySession&)> past_key_wait;
  // From the start into a timed pause; none for a program without one.
  std::function<::testing::AssertionResult(PtySession&)> to_timed_pause;
};

Program Tutor();
Program Lsn1x();
Program Lsn1b();
std::vector<Program> AllPrograms();
bool IsBuilt(const Program& program);
// The programs a test plays on, each one that is not built counted as a failure of the test.
std::vector<Program> BuiltPrograms();

// The block the program before hands over on a colour monitor, from the program named.
toolkit::SharedState ColorBlock(std::string_view from);
// Where the walk of Lesson One finds the program first waiting for a key.
::testing::AssertionResult AtFirstScreen(PtySession& s, std::string_view program);
// LSN1X's title, and past it to the recap.
::testing::AssertionResult Lsn1xTitle(PtySession& s);
::testing::AssertionResult Lsn1xPastTitle(PtySession& s);
// From LSN1X's title to its first DOS prompt: the walk of Lesson One through the title and recap.
void LSN1XToTheDosPrompt(PtySession& s);
// From LSN1B's start up to the first wait of the Create scene (RIGHT ARROW to Create): the walk
// of Lesson One through the Document Directory tour and the Main Menu tour.
void LSN1BToTheCreateScene(PtySession& s);
// The way from the start to each program's hand-over, with Space for every pause.
void ToTheHandOver(const Program& program, PtySession& s);

}  // namespace zewp::e2e
