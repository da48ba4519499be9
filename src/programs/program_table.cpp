#include "program_table.h"

#include <array>
#include <cstdlib>

#include "lesson1b/scenes.h"
#include "lesson1x/scenes.h"
#include "program_names.h"
#include "standins/card_painting.h"
#include "standins/logo_script.h"
#include "standins/menu_script.h"
#include "tutor/tutor_script.h"

namespace zewp::programs {
namespace {

using toolkit::Choice;
using toolkit::EndLessonSettings;
using toolkit::Program;
using toolkit::Route;

// logo goes on to Lesson One's main part after its opening; otherwise to its next, the directory.
constexpr Route kLogoRoutes[] = {{names::kLsn1x, names::kLsn1b}};

// The Tutorial Directory's choices: Lesson One from its opening or from its main part, and the
// way out. The main part started here gets the adapter check that the opening would have made.
// How long each takes is the walk of the set at the lesson's own pace, rounded to whole minutes
// (src/programs/lesson_length.h); a test keeps the two alike.
constexpr Choice kDirectoryChoices[] = {
    {'1', "Lesson One", "Creating a Document", names::kLsn1x, "about 8 minutes"},
    {'3', "Lesson One", "from the Document Directory", names::kLsn1b, "about 6 minutes", lesson1x::CheckColorAdapter},
    {'2', "Leave the tutorial", "", ""},
};

// Yes in LSN1X's end-lesson prompt ends the program; in LSN1B's it hands over to the directory.
// No blanks as much of row 1 as each program's prompt covers: 39 cells in LSN1X, 37 in LSN1B.
constexpr std::array<Program, 5> kPrograms{{
    {names::kTutor, "the start program of the ZEWP tutorial: the note about beeps and the colour-monitor question",
     names::kLogo, EndLessonSettings{}, tutor::StartTutor, tutor::PlayTutor},
    {names::kLsn1x,
     "the opening of Lesson One of the ZEWP tutorial: the title, a recap and starting ZEWP at the DOS prompt",
     names::kLogo, EndLessonSettings{.yes_hands_over_to = {}, .blanks_on_no = 39}, lesson1x::StartLesson1X,
     lesson1x::PlayLesson1X},
    {names::kLsn1b, "Lesson One of the ZEWP tutorial: the Document Directory, the Main Menu and a first document",
     names::kMenu, EndLessonSettings{.yes_hands_over_to = names::kMenu, .blanks_on_no = 37}, lesson1b::StartLesson1B,
     lesson1b::PlayLesson1B},
    {names::kLogo, "the title card of the ZEWP tutorial, shown between its programs", names::kMenu, EndLessonSettings{},
     standins::StartStandIn, standins::PlayLogo, kLogoRoutes},
    {names::kMenu,
     "the Tutorial Directory of the ZEWP tutorial: choose a lesson or leave",
     {},
     EndLessonSettings{},
     standins::StartStandIn,
     standins::PlayMenu,
     {},
     kDirectoryChoices},
}};

}  // namespace

std::span<const Program> AllPrograms() { return kPrograms; }

const Program* FindProgram(std::string_view name) { return toolkit::FindProgram(kPrograms, name); }

const Program& ProgramNamed(std::string_view name) {
  const Program* program = FindProgram(name);
  if (program == nullptr) std::abort();
  return *program;
}

}  // namespace zewp::programs
