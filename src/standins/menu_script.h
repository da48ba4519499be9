// Our own Tutorial Directory: the lessons of the set and the way out, chosen with a key.
#pragma once

#include <array>
#include <string_view>

#include "programs/program_names.h"
#include "toolkit/lesson.h"

namespace zewp::standins {

// A choice of the directory: the key that makes it, its text, and the program it starts (none
// for the choice that leaves the tutorial).
struct DirectoryChoice {
  char key;
  std::string_view title;
  std::string_view subject;
  std::string_view program;
};

inline constexpr std::array<DirectoryChoice, 2> kDirectoryChoices{{
    {'1', "Lesson One", "Creating a Document", programs::names::kLsn1x},
    {'2', "Leave the tutorial", "", ""},
}};

void PlayMenu(toolkit::Lesson& lesson);

}  // namespace zewp::standins
