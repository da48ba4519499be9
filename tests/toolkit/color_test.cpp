#include <gtest/gtest.h>

#include "scripted/scripted_device.h"
#include "support/test_program.h"
#include "toolkit/lesson.h"

namespace zewp::toolkit {
namespace {

Attribute Shown(int monitor, int adapter, int foreground, int background) {
  scripted::ScriptedDevice device;
  SharedState state;
  state.ColorMonitor = static_cast<std::int16_t>(monitor);
  state.ColorAdapter = static_cast<std::int16_t>(adapter);
  Lesson lesson(device, state, testing::AnyLessonProgram());
  lesson.SetColor(foreground, background);
  return lesson.screen().attribute();
}

TEST(SetColor, ShowsTheRequestUnchangedOnlyWhenMonitorAndAdapterAreBothOne) {
  EXPECT_EQ(Shown(1, 1, 14, 0), Attribute::From(14, 0));
  EXPECT_EQ(Shown(1, 1, 0, 6), Attribute::From(0, 6));
  EXPECT_EQ(Shown(1, 1, 16, 6), Attribute::From(16, 6));
  // Any other value of either switch means the mapping.
  EXPECT_EQ(Shown(1, 0, 14, 0), Attribute::From(15, 0));
  EXPECT_EQ(Shown(0, 1, 14, 0), Attribute::From(15, 0));
  EXPECT_EQ(Shown(2, 1, 14, 0), Attribute::From(15, 0));
  EXPECT_EQ(Shown(1, -1, 14, 0), Attribute::From(15, 0));
}

TEST(SetColor, MonochromeMappingTable) {
  struct Case {
    int foreground, background;
    int shown_foreground, shown_background;
  } cases[] = {
      {0, 0, 7, 0},   {3, 0, 7, 0},   {6, 0, 7, 0},   {7, 0, 7, 0},   {-5, 0, 7, 0},  {8, 0, 15, 0},
      {14, 0, 15, 0}, {15, 0, 15, 0}, {16, 0, 23, 0}, {23, 0, 23, 0}, {24, 0, 26, 0}, {31, 0, 26, 0},
      {0, 6, 0, 7},   {6, 6, 0, 7},   {16, 6, 0, 7},  {14, 1, 0, 7},  {7, -1, 0, 7},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Shown(0, 0, c.foreground, c.background), Attribute::From(c.shown_foreground, c.shown_background))
        << c.foreground << " on " << c.background;
  }
}

}  // namespace
}  // namespace zewp::toolkit
