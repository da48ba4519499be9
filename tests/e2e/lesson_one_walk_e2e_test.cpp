// The walk of Lesson One, part by part, on the built programs in a pseudo-terminal: each program,
// started with the block the parts before it handed on, waits at the screen the walk says; after
// each key the terminal shows what the walk says; the last key hands the block the walk says to
// the program it names (a stand-in here), or ends the tutorial.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "harness/pty_session.h"
#include "harness/received_block.h"
#include "harness/scratch_bin.h"
#include "harness/walk_player.h"
#include "toolkit/shared_state.h"

namespace zewp::e2e {
namespace {

TEST(LessonOneWalkE2e, EveryKeyOfTheWalkShowsItsAnswerOnTheTerminalAndTheBlockGoesOn) {
  toolkit::SharedState arrived;  // the set started from the shell, with no block
  for (const Walk& part : programs::LessonOneWalks()) {
    SCOPED_TRACE(std::string(part.program) + ", arrived from " + arrived.ProgramName);
    ScratchBin bin;
    if (!part.hands_over_to.empty()) bin.AddStandIn(part.hands_over_to);
    PtyOptions options{.program = bin.CopyProgram(part.program)};
    options.environment[toolkit::kStateVariable] = toolkit::EncodeState(arrived);
    options.environment["ZEWP_TUTORIAL_SOUND"] = "off";
    PtySession session(options);
    try {
      PlayWalk(session, std::span(&part, 1));
    } catch (const std::runtime_error& fault) {
      ADD_FAILURE() << fault.what();
      return;
    }
    // PlayWalk saw the process end with status 0: the stand-in's, or the tutorial's own end.
    if (part.hands_over_to.empty()) continue;
    const toolkit::SharedState handed = programs::BlockHandedOn(part, arrived);
    EXPECT_TRUE(ReceivedBlock(bin, part.hands_over_to, handed));
    arrived = handed;
  }
}

}  // namespace
}  // namespace zewp::e2e
