// The walk of Lesson One on the scripted device: after each key of the walk, the screen shows
// what the walk says, and the last key of each program hands over.
#include "scripted/lesson_one_walk.h"

#include <gtest/gtest.h>

#include <string>

#include "programs/program_names.h"
#include "programs/program_table.h"
#include "scripted/scripted_device.h"
#include "support/screen_expect.h"
#include "support/test_program.h"

namespace zewp::programs {
namespace {

using scripted::Stop;
using scripted::WalkStep;

// The block as logo hands it on after tutor's yes (and, for LSN1B, after LSN1X's adapter check).
toolkit::SharedState ArrivingBlock(std::string_view program) {
  toolkit::SharedState state;
  state.ProgramName = "logo";
  state.ColorMonitor = 1;
  state.ColorAdapter = program == names::kLsn1b ? 1 : 0;
  state.TutorFlag = 1;
  return state;
}

struct StepRun {
  Stop stop;
  toolkit::TextScreen screen;
  std::string handed_to;
};

// The program played from its start with the walk's keys up to and including the step.
StepRun PlayThrough(const scripted::Walk& walk, std::size_t last_step) {
  scripted::ScriptedDevice device;
  device.set_stop_at_any_wait(true);
  for (std::size_t i = 0; i <= last_step; ++i) device.Press(walk.steps[i].key);
  toolkit::Lesson lesson(device, ArrivingBlock(walk.program), ProgramNamed(walk.program));
  const Stop stop = testing::PlayWholeProgram(lesson);
  return {stop, lesson.screen(), device.hand_over() ? device.hand_over()->program : std::string()};
}

TEST(LessonOneWalk, EachKeyShowsItsAnswerAndTheLastHandsOver) {
  for (const scripted::Walk& walk : scripted::LessonOneWalks()) {
    ASSERT_FALSE(walk.steps.empty());
    for (std::size_t i = 0; i < walk.steps.size(); ++i) {
      const WalkStep& step = walk.steps[i];
      SCOPED_TRACE(std::string(walk.program) + " step " + std::to_string(i + 1) + ": " + std::string(step.shows));
      const StepRun run = PlayThrough(walk, i);
      if (step.row == 0) {
        EXPECT_EQ(run.stop, Stop::kHandedOver);
        EXPECT_EQ(run.handed_to, walk.program == "LSN1X" ? "logo" : "menu");
        EXPECT_EQ(i + 1, walk.steps.size());  // only the last key hands over
      } else {
        ASSERT_EQ(run.stop, Stop::kWaitingForKey);
        // RowText leaves out the blanks at the end of the row, so the text is looked for without its own.
        std::string_view shows = step.shows;
        while (shows.ends_with(' ')) shows.remove_suffix(1);
        EXPECT_NE(run.screen.RowText(step.row).find(shows), std::string::npos)
            << "row " << step.row << ": " << run.screen.RowText(step.row);
      }
    }
  }
}

}  // namespace
}  // namespace zewp::programs
