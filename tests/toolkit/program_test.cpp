// The entries of a set as the toolkit reads them: a program found by its exact name, and the way
// on at the end of a script chosen by where the learner came from.
#include "toolkit/program.h"

#include <gtest/gtest.h>

#include "support/test_program.h"

namespace zewp::toolkit {
namespace {

constexpr Route kRoutes[] = {{"opening", "main part"}, {"other", "elsewhere"}};
constexpr Program kSet[] = {
    testing::kEndingLesson,
    {"card", "a card between lessons", "directory", {}, testing::NoStartUp, testing::NoScenes, kRoutes},
    testing::kHandingOverLesson,
};

TEST(FindProgram, FindsTheEntryOfExactlyThatName) {
  EXPECT_EQ(FindProgram(kSet, "card"), &kSet[1]);
  EXPECT_EQ(FindProgram(kSet, testing::kHandingOverLesson.name), &kSet[2]);
  for (const std::string_view name : {"", "Card", "card ", "car", "cards"}) {
    EXPECT_EQ(FindProgram(kSet, name), nullptr) << '"' << name << '"';
  }
  EXPECT_EQ(FindProgram({}, "card"), nullptr);
}

TEST(NextProgram, TheRouteFromWhereTheLearnerCameOtherwiseTheNext) {
  const struct {
    std::string_view arrived_from;
    std::string_view next;
  } cases[] = {
      {"opening", "main part"}, {"other", "elsewhere"}, {"", "directory"},
      {"Opening", "directory"}, {"card", "directory"},
  };
  for (const auto& c : cases) EXPECT_EQ(NextProgram(kSet[1], c.arrived_from), c.next) << '"' << c.arrived_from << '"';
  // A program without routes always goes on to its next.
  EXPECT_EQ(NextProgram(testing::kEndingLesson, "opening"), testing::kEndingLesson.next);
}

}  // namespace
}  // namespace zewp::toolkit
