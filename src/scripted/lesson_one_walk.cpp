#include "lesson_one_walk.h"

#include "programs/program_names.h"

namespace zewp::scripted {
namespace {

using toolkit::Key;
using namespace toolkit::keys;

constexpr Key kAnyKey = Key::Char('x');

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

constexpr Walk kWalks[] = {{programs::names::kLsn1x, kLsn1x}, {programs::names::kLsn1b, kLsn1b}};

}  // namespace

std::span<const Walk> LessonOneWalks() { return kWalks; }

}  // namespace zewp::scripted
