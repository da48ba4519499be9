// The walk of Lesson One through the whole set on the scripted device: each part's program,
// started with the block the parts before it handed on, first waits at the screen the walk says;
// after each key the screen shows what the walk says; the last key hands over to the program the
// walk names with the block it says, or ends the tutorial.
#include "programs/lesson_one_walk.h"

#include <gtest/gtest.h>

#include <string>

#include "programs/program_table.h"
#include "scripted/scripted_device.h"
#include "support/screen_expect.h"
#include "support/test_program.h"

namespace zewp::programs {
namespace {

using programs::Walk;
using scripted::Stop;
using scripted::WalkStep;

struct StepRun {
  Stop stop;
  toolkit::TextScreen screen;
  std::optional<scripted::HandOverRecord> hand_over;
};

// The part's program played from its start with the part's first keys, up to the wait after them.
StepRun PlayThrough(const Walk& part, const toolkit::SharedState& arrived, std::size_t keys) {
  scripted::ScriptedDevice device;
  device.set_stop_at_any_wait(true);
  device.set_programs(AllPrograms());
  for (std::size_t i = 0; i < keys; ++i) device.Press(part.steps[i].key);
  toolkit::Lesson lesson(device, arrived, ProgramNamed(part.program));
  const Stop stop = testing::PlayWholeProgram(lesson);
  return {stop, lesson.screen(), device.hand_over()};
}

// RowText leaves out the blanks at the end of the row, so the text is looked for without its own.
bool RowShows(const toolkit::TextScreen& screen, int row, std::string_view shows) {
  while (shows.ends_with(' ')) shows.remove_suffix(1);
  return screen.RowText(row).find(shows) != std::string::npos;
}

TEST(LessonOneWalk, EachPartWaitsAtItsScreenShowsEachAnswerAndHandsOnTheBlock) {
  const std::span<const Walk> parts = programs::LessonOneWalks();
  ASSERT_EQ(parts.front().program, AllPrograms().front().name);  // the walk starts where the set does
  toolkit::SharedState block;
  for (std::size_t p = 0; p < parts.size(); ++p) {
    const Walk& part = parts[p];
    SCOPED_TRACE("part " + std::to_string(p + 1) + ", " + std::string(part.program));
    ASSERT_FALSE(part.steps.empty());
    const StepRun first = PlayThrough(part, block, 0);
    ASSERT_EQ(first.stop, Stop::kWaitingForKey);
    EXPECT_TRUE(RowShows(first.screen, part.arrival.row, part.arrival.shows))
        << "row " << part.arrival.row << ": " << first.screen.RowText(part.arrival.row);
    for (std::size_t i = 0; i < part.steps.size(); ++i) {
      const WalkStep& step = part.steps[i];
      SCOPED_TRACE("step " + std::to_string(i + 1) + ": " + std::string(step.shows));
      const StepRun run = PlayThrough(part, block, i + 1);
      if (step.row != 0) {
        ASSERT_EQ(run.stop, Stop::kWaitingForKey);
        EXPECT_TRUE(RowShows(run.screen, step.row, step.shows))
            << "row " << step.row << ": " << run.screen.RowText(step.row);
        continue;
      }
      EXPECT_EQ(i + 1, part.steps.size());  // only the last key hands over or ends
      if (part.hands_over_to.empty()) {
        EXPECT_EQ(run.stop, Stop::kEnded);
        EXPECT_EQ(p + 1, parts.size());  // only the last part ends the tutorial
      } else {
        ASSERT_EQ(run.stop, Stop::kHandedOver);
        EXPECT_EQ(run.hand_over->program, part.hands_over_to);
        EXPECT_EQ(run.hand_over->state, programs::BlockHandedOn(part, block));
        ASSERT_LT(p + 1, parts.size());
        EXPECT_EQ(parts[p + 1].program, part.hands_over_to);
        block = run.hand_over->state;
      }
    }
  }
}

TEST(LessonOneWalk, FindsAProgramsFirstPartAndTheStepsUpToAnAnswer) {
  EXPECT_EQ(programs::WalkPart("menu").hands_over_to, "LSN1X");
  EXPECT_EQ(programs::WalkOf("LSN1B").data(), programs::WalkPart("LSN1B").steps.data());
  const std::span<const WalkStep> to_the_prompt = programs::WalkUntil("LSN1X", "1. Type cd\\zewp");
  EXPECT_EQ(to_the_prompt.size(), 7u);
  EXPECT_EQ(to_the_prompt.back().row, 8);
  EXPECT_THROW(programs::WalkPart("LSN2X"), std::invalid_argument);
  EXPECT_THROW(programs::WalkUntil("LSN1X", "no such text"), std::invalid_argument);
  EXPECT_EQ(programs::BlockFieldName(&toolkit::SharedState::TutorFlag), "TutorFlag");
}

}  // namespace
}  // namespace zewp::programs
