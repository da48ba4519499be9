/*
 * Plays two lessons from fixed tables of key, row and expected text. PlaySteps takes a table in
 * order: it notes the output size, sends the key, waits for the answer to finish and looks for the
 * text on its row. The lesson's progress lives in the running program, so a step makes sense only
 * after the ones before it. A step with row 0 waits for the program to exit instead.
 */
#include "lesson_one_script.h"

#include <stdexcept>
#include <string>

#include "harness/exit_status.h"
#include "program_run.h"

namespace zewp::bench {
namespace {

using e2e::Key;

// Leaves pressed empty, which is how SendKey knows to send the character itself.
constexpr ScriptKey Typed(char ch) { return ScriptKey{ch, std::nullopt}; }
// The 0 is a filler: SendKey tests pressed first and does not send typed when it is set.
constexpr ScriptKey Pressed(Key key) { return ScriptKey{0, key}; }

const ScriptKey kSpace = Typed(' ');
const ScriptKey kAnyKey = Typed('x');
const ScriptKey kRight = Pressed(Key::kRight);
const ScriptKey kReturn = Pressed(Key::kEnter);
const ScriptKey kEscape = Pressed(Key::kEscape);

// Each screen of an answer arrives in one piece; this long without output means it is complete.
constexpr e2e::Timeout kAnswerQuiet{25};
// In milliseconds. WaitForWholeAnswer applies it to the first byte and again to the quiet that
// follows, so one step can wait about twice as long.
constexpr e2e::Timeout kAnswerTimeout{3000};
constexpr e2e::Timeout kHandOverTimeout{5000};

// While a command is being typed, the expected text is the prompt line so far; the character that
// completes it is checked by the next instruction instead. After the w, row 21 must hold C>cd\zew,
// but the p is answered by instruction 2 on row 10.
const ScriptStep kLsn1x[] = {
    // The title: any key; the recap's five timed pauses; its any-key wait.
    {kAnyKey, 9, "When you started the Tutorial, you"},
    {kSpace, 9, "To start ZEWP, you will"},
    {kSpace, 11, "1. Turn on your system."},
    {kSpace, 12, "2. Type the time and date."},
    {kSpace, 13, "3. At the C>, type cd\\zewp"},
    {kSpace, 20, "Press any key to continue."},
    // The simulated start of ZEWP at the DOS prompt.
    {kAnyKey, 8, "1. Type cd\\zewp"},
    {Typed('c'), 21, "C>c"},
    {Typed('d'), 21, "C>cd"},
    {Typed('\\'), 21, "C>cd\\"},
    {Typed('z'), 21, "C>cd\\z"},
    {Typed('e'), 21, "C>cd\\ze"},
    {Typed('w'), 21, "C>cd\\zew"},
    {Typed('p'), 10, "2. Press the RETURN (◄─┘) key."},
    {kReturn, 12, "3. Type ze c c"},
    {Typed('z'), 23, "C>z"},
    {Typed('e'), 23, "C>ze"},
    {Typed(' '), 23, "C>ze "},
    {Typed('c'), 23, "C>ze c"},
    {Typed(' '), 23, "C>ze c "},
    {Typed('c'), 14, "4. Press the RETURN (◄─┘) key."},
    {kReturn, 0, "the hand-over to logo"},
};

// The tour's ten RIGHT presses start from Edit and end on it, so the later press, when the
// document is created, expects Print again. One tour step more or less would shift that.
const ScriptStep kLsn1b[] = {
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
    {Typed('d'), 23, "Name: d"},
    {Typed('e'), 23, "Name: de"},
    {Typed('m'), 23, "Name: dem"},
    {Typed('o'), 23, "Name: demo"},
    {kReturn, 1, "Opening document"},
    // The editing screen.
    {kAnyKey, 12, "You have just created a document."},
    {kAnyKey, 21, "THE KEYBOARD"},
    {kSpace, 21, "Type your name and press"},
    {Typed('A'), 5, "A■"},
    {Typed('n'), 5, "An■"},
    {Typed('n'), 5, "Ann■"},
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

[[noreturn]] void Fail(const e2e::PtySession& session, const ScriptStep& step, const std::string& what) {
  FailWithScreen(session, what + " (the step for \"" + std::string(step.text) + "\")");
}

}  // namespace

std::span<const ScriptStep> Lsn1xScript() { return kLsn1x; }
std::span<const ScriptStep> Lsn1bScript() { return kLsn1b; }

void SendKey(e2e::PtySession& session, const ScriptKey& key) {
  if (key.pressed) {
    session.Press(*key.pressed);
  } else {
    // The length is given because typed is a lone char with no terminating zero after it.
    session.Send(std::string_view(&key.typed, 1));
  }
}

// bytes_before has to be the output size from before the key was sent; taken later, it could
// already include the answer, and the first wait would time out. The result is also false when the
// output does not fall quiet in time.
bool WaitForWholeAnswer(e2e::PtySession& session, std::size_t bytes_before, e2e::Timeout timeout) {
  if (!session.WaitUntil([&] { return session.Output().size() > bytes_before; }, timeout)) return false;
  return static_cast<bool>(session.WaitUntilQuiet(kAnswerQuiet, timeout));
}

void PlaySteps(e2e::PtySession& session, std::span<const ScriptStep> steps,
               const std::function<void(const ScriptStep&)>& after) {
  for (const ScriptStep& step : steps) {
    const std::size_t bytes_before = session.Output().size();
    SendKey(session, step.key);
    // Here the text serves only the failure message. Exit status 0 counts as the hand-over, and no
    // step can follow because the program is gone.
    if (step.row == 0) {
      const e2e::ExitStatus status = session.WaitForExit(kHandOverTimeout);
      if (status != e2e::ExitStatus::Exited(0)) Fail(session, step, "no hand-over: " + status.Describe());
    } else {
      // An answer of no bytes at all is possible in principle; the screen check decides then.
      WaitForWholeAnswer(session, bytes_before, kAnswerTimeout);
      // Finding the text anywhere on the row is enough: C>c would also match C>cd.
      if (session.Text(step.row, 1, session.columns()).find(step.text) == std::string::npos) {
        Fail(session, step, "row " + std::to_string(step.row) + " does not show the answer");
      }
    }
    // Calling an empty std::function would throw. The callback runs after the row 0 step too, when
    // the program has already exited.
    if (after) after(step);
  }
}

}  // namespace zewp::bench
