// The walk of Lesson One on the built LSN1X and LSN1B in a pseudo-terminal: after each key the
// terminal shows what the walk says, and the last key hands over to the program's next one.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "harness/pty_session.h"
#include "harness/scratch_bin.h"
#include "harness/walk_player.h"
#include "programs/program_table.h"
#include "toolkit/shared_state.h"

namespace zewp::e2e {
namespace {

TEST(LessonOneWalkE2e, EveryKeyOfTheWalkShowsItsAnswerOnTheTerminal) {
  for (const scripted::Walk& walk : scripted::LessonOneWalks()) {
    SCOPED_TRACE(std::string(walk.program));
    ScratchBin bin;
    try {
      PlayWalkSteps(*StartWalk(bin, walk), walk.steps);
    } catch (const std::runtime_error& fault) {
      ADD_FAILURE() << fault.what();
    }
    EXPECT_TRUE(bin.ReceivedState(programs::ProgramNamed(walk.program).next).has_value());
  }
}

}  // namespace
}  // namespace zewp::e2e
