#include "programs/lesson_one_walk.h"

#include <stdexcept>
#include <string>

#include "programs/program_names.h"

namespace zewp::programs {
namespace {

using toolkit::Key;
using toolkit::SharedState;
using namespace toolkit::keys;

constexpr Key kAnyKey = Key::Char('x');

constexpr WalkStep kTutor[] = {
    // The colour-monitor question: y, then Return.
    {Key::Char('y'), 14, "Are you using a color monitor? y"},
    {kReturn, 0, "the hand-over to logo"},
};

// The title card, cut short with a key.
constexpr WalkStep kLogo[] = {{kSpace, 0, "the hand-over to the next program"}};

constexpr WalkStep kMenuToLessonOne[] = {{Key::Char('1'), 0, "the hand-over to LSN1X"}};
constexpr WalkStep kMenuOut[] = {{Key::Char('2'), 0, "the end of the tutorial"}};

constexpr WalkStep kLsn1x[] = {
    // The title: any key; the recap's five timed pauses; its any-key wait.
    {kAnyKey, 9, "When you started the Tutorial, you"},
    {kSpace, 9, "To start ZEWP, you will"},
    {kSpace, 11, "1. Turn on your system."},
    {kSpace, 12, "2. Type the time and date."},
    {kSpace, 13, "3. At the C>, type cd\\zewp"},
    {kSpace, 20, "Press any key to continue."},
    // The simulated start of ZEWP at the DOS prompt.
    {kAnyKey, 8, "1. Type cd\\zewp"},
    {Key::Char('c'), 21, "C>c"},
    {Key::Char('d'), 21, "C>cd"},
    {Key::Char('\\'), 21, "C>cd\\"},
    {Key::Char('z'), 21, "C>cd\\z"},
    {Key::Char('e'), 21, "C>cd\\ze"},
    {Key::Char('w'), 21, "C>cd\\zew"},
    {Key::Char('p'), 10, "2. Press the RETURN (◄─┘) key."},
    {kReturn, 12, "3. Type ze c c"},
    {Key::Char('z'), 23, "C>z"},
    {Key::Char('e'), 23, "C>ze"},
    {Key::Char(' '), 23, "C>ze "},
    {Key::Char('c'), 23, "C>ze c"},
    {Key::Char(' '), 23, "C>ze c "},
    {Key::Char('c'), 14, "4. Press the RETURN (◄─┘) key."},
    {kReturn, 0, "the hand-over to logo"},
};

constexpr WalkStep kLsn1b[] = {
    // The Document Directory tour.
    {kSpace, 13, "Title Line"},
    {kSpace, 16, "Status Line"},
    {kAnyKey, 12, "The names of your documents."},
    {kSpace, 14, "The number of pages in each document."},
    {kSpace, 16, "The date and time each document was last edited."},
    {kSpace, 18, "The date and time each document was created."},
    {kAnyKey, 15, "Standard Document"},
    {kAnyKey, 14, "also shows how much of the"},
    {kSpace, 4, "2% FULL"},
    // The Main Menu tour: once round the items and back to Edit, then another key.
    {kAnyKey, 13, "Main Menu"},
    {kAnyKey, 14, "band called the selector."},
    {kAnyKey, 19, "Press any other key when you've finished."},
    {kRight, 23, " Print a document."},
    {kRight, 23, " Create a document."},
    {kRight, 23, " Delete a document."},
    {kRight, 23, " Copy a document."},
    {kRight, 23, " Rename a document."},
    {kRight, 23, " Move a document to another folder or drawer."},
    {kRight, 23, " Copy a document to another folder or drawer."},
    {kRight, 23, " Change directories."},
    {kRight, 23, " File utility routines."},
    {kRight, 23, " Edit a document."},
    {kAnyKey, 13, "This is the complete Document Directory"},
    // Creating the document and naming it.
    {kAnyKey, 10, "Now that you know the Document Directory"},
    {kRight, 23, " Print a document."},
    {kRight, 17, "EXECUTE (+) key on the"},
    {kReturn, 23, "Enter Document Name:"},
    {Key::Char('d'), 23, "Name: d"},
    {Key::Char('e'), 23, "Name: de"},
    {Key::Char('m'), 23, "Name: dem"},
    {Key::Char('o'), 23, "Name: demo"},
    {kReturn, 1, "Opening document"},
    // The editing screen.
    {kAnyKey, 12, "You have just created a document."},
    {kAnyKey, 21, "THE KEYBOARD"},
    {kSpace, 21, "Type your name and press"},
    {Key::Char('A'), 5, "A■"},
    {Key::Char('n'), 5, "An■"},
    {Key::Char('n'), 5, "Ann■"},
    {kReturn, 12, "The top three lines of the screen"},
    {kAnyKey, 11, "The name of your document."},
    {kSpace, 13, "Screen messages."},
    {kSpace, 15, "The time, date, and your current page"},
    {kSpace, 17, "Left and right margins."},
    // Closing the document and leaving ZEWP.
    {kAnyKey, 14, "ESCAPE (Esc)"},
    {kEscape, 1, "End Edit?"},
    {kReturn, 10, "C L O S I N G  D O C U M E N T"},
    {kSpace, 17, "More of the disk is in use now"},
    {kAnyKey, 14, "how to leave ZEWP."},
    {kAnyKey, 12, "This is a two-step process:"},
    {kEscape, 1, "Return to DOS?"},
    {kReturn, 12, "With the DOS prompt on the screen"},
    {kAnyKey, 10, "This completes Lesson One."},
    {kAnyKey, 0, "the hand-over to menu"},
};

// tutor records the answer and that it ran; LSN1X its lesson's values, the pacing factor back
// to 1 and the adapter check (the terminal, the page and the scripted device all show colours).
constexpr BlockField kTutorSets[] = {{&SharedState::TutorFlag, 1}, {&SharedState::ColorMonitor, 1}};
constexpr BlockField kLsn1xSets[] = {{&SharedState::LessonFlag, 1},
                                     {&SharedState::PacingFactor, 1},
                                     {&SharedState::LessonValue, 5},
                                     {&SharedState::ColorAdapter, 1}};

constexpr ScreenMark kLogoCard{9, "Z E W P"};
constexpr ScreenMark kDirectory{19, "Press the number of your choice."};

constexpr Walk kWalks[] = {
    {names::kTutor, {14, "Are you using a color monitor? "}, kTutor, names::kLogo, kTutorSets},
    {names::kLogo, kLogoCard, kLogo, names::kMenu, {}},
    {names::kMenu, kDirectory, kMenuToLessonOne, names::kLsn1x, {}},
    {names::kLsn1x, {23, "Press any key to continue."}, kLsn1x, names::kLogo, kLsn1xSets},
    {names::kLogo, kLogoCard, kLogo, names::kLsn1b, {}},
    {names::kLsn1b,
     {2, " 3:00pm   10-3-86                ZU RUZE VERADIDAZU      Version 1.3a (9/30/86)"},
     kLsn1b,
     names::kMenu,
     {}},
    {names::kMenu, kDirectory, kMenuOut, {}, {}},
};

struct NamedField {
  std::int16_t SharedState::*field;
  std::string_view name;
};

constexpr NamedField kFieldNames[] = {
    {&SharedState::LessonFlag, "LessonFlag"},     {&SharedState::PacingFactor, "PacingFactor"},
    {&SharedState::LessonValue, "LessonValue"},   {&SharedState::ColorMonitor, "ColorMonitor"},
    {&SharedState::ColorAdapter, "ColorAdapter"}, {&SharedState::TutorFlag, "TutorFlag"},
};

}  // namespace

std::span<const Walk> LessonOneWalks() { return kWalks; }

const Walk& WalkPart(std::string_view program) {
  for (const Walk& part : kWalks) {
    if (part.program == program) return part;
  }
  throw std::invalid_argument("the walk does not reach " + std::string(program));
}

std::span<const WalkStep> WalkOf(std::string_view program) { return WalkPart(program).steps; }

std::span<const WalkStep> WalkUntil(std::string_view program, std::string_view shows) {
  const std::span<const WalkStep> steps = WalkOf(program);
  for (std::size_t i = 0; i < steps.size(); ++i) {
    if (steps[i].shows == shows) return steps.first(i + 1);
  }
  throw std::invalid_argument("no step of " + std::string(program) + "'s walk shows " + std::string(shows));
}

SharedState BlockHandedOn(const Walk& part, SharedState arrived) {
  arrived.ProgramName = std::string(part.program);
  for (const BlockField& set : part.sets) arrived.*set.field = set.value;
  return arrived;
}

SharedState BlockArrivingAt(const Walk& part, SharedState start) {
  for (const Walk& before : kWalks) {
    if (&before == &part) return start;
    start = BlockHandedOn(before, std::move(start));
  }
  throw std::invalid_argument("not a part of the walk: " + std::string(part.program));
}

std::string_view BlockFieldName(std::int16_t SharedState::*field) {
  for (const NamedField& named : kFieldNames) {
    if (named.field == field) return named.name;
  }
  return {};
}

}  // namespace zewp::programs
