// The built LSN1B on a pseudo-terminal: the Document Directory tour and the Main Menu tour as a
// learner sees them, in colour and through the monochrome mapping, a document created, typed in
// and closed on the way to the end of the lesson, and the way out to menu.
#include <gtest/gtest.h>

#include <string>

#include "harness/pty_session.h"
#include "harness/received_block.h"
#include "harness/scratch_bin.h"
#include "harness/walk_player.h"
#include "toolkit/shared_state.h"

namespace zewp::e2e {
namespace {

const std::string kTitle(programs::WalkPart("LSN1B").arrival.shows);
const std::string kBar = " Edit  Print  Create  Delete  Copy  Rename  Move  Archive  Folder  Utilities";
const std::string kStandardRow = "Standard Document                      1     10-3-86   3:00p    10-1-86   3:00p";

struct Lsn1bRun {
  ScratchBin bin;
  std::unique_ptr<PtySession> lsn1b;
  explicit Lsn1bRun(bool color_block, const Environment& settings = {}) {
    bin.AddStandIn("menu");
    PtyOptions options{.program = bin.CopyProgram("LSN1B")};
    for (const auto& [name, value] : settings) options.environment[name] = value;
    if (color_block) {
      toolkit::SharedState state;
      state.ColorMonitor = 1;
      state.ColorAdapter = 1;
      state.TutorFlag = 1;
      state.ProgramName = "menu";
      options.environment[toolkit::kStateVariable] = toolkit::EncodeState(state);
    }
    lsn1b = std::make_unique<PtySession>(options);
  }
  PtySession& operator*() { return *lsn1b; }
  PtySession* operator->() { return lsn1b.get(); }
};

// What menu receives from a run started with the colour block: LSN1B's start-up values on it.
toolkit::SharedState BlockHandedToMenu() {
  toolkit::SharedState expected;
  expected.ProgramName = "LSN1B";
  expected.LessonFlag = 1;
  expected.PacingFactor = 1;
  expected.LessonValue = 5;
  expected.ColorMonitor = 1;
  expected.ColorAdapter = 1;
  expected.TutorFlag = 1;
  return expected;
}

// Waits until the cell shows the colours (PC numbers).
::testing::AssertionResult WaitForColors(PtySession& session, int row, int column, int length, int fg, int bg) {
  const int foreground = TerminalColor(fg);
  const int background = TerminalColor(bg);
  session.WaitUntil([&] { return static_cast<bool>(session.HasColors(row, column, length, foreground, background)); });
  return session.HasColors(row, column, length, foreground, background);
}

TEST(Lsn1bE2e, TheDirectoryTourInColor) {
  Lsn1bRun run(true);
  PtySession& s = *run;
  ASSERT_TRUE(s.WaitForRow(2, kTitle));
  EXPECT_TRUE(s.HasColors(2, 1, 79, TerminalColor(6), 0));
  EXPECT_TRUE(s.HasColors(4, 1, 70, TerminalColor(14), 0));
  EXPECT_TRUE(s.HasColors(9, 10, 59, TerminalColor(3), 0));
  EXPECT_EQ(s.Text(10, 17, 18), "Document Directory");
  EXPECT_TRUE(s.HasColors(10, 17, 18, TerminalColor(14), 0));

  s.Send(" ");  // the title line explained
  ASSERT_TRUE(WaitForColors(s, 2, 1, 79, 0, 6));
  s.Send(" ");  // the status line explained, the title back in frame colour
  ASSERT_TRUE(s.WaitForRow(20, "Press any key to continue."));
  EXPECT_TRUE(s.HasColors(4, 1, 70, TerminalColor(0), TerminalColor(6)));
  EXPECT_TRUE(s.HasColors(2, 1, 79, TerminalColor(6), 0));

  // The column headings, one at a time.
  s.Send("x");
  ASSERT_TRUE(WaitForColors(s, 6, 10, 13, 0, 6));
  EXPECT_TRUE(s.HasColors(4, 1, 70, TerminalColor(14), 0));
  s.Send(" ");
  ASSERT_TRUE(WaitForColors(s, 6, 38, 5, 0, 6));
  EXPECT_TRUE(s.HasColors(6, 10, 28, TerminalColor(6), 0));
  s.Send("  ");
  ASSERT_TRUE(WaitForColors(s, 6, 63, 17, 0, 6));
  EXPECT_TRUE(s.HasColors(6, 1, 62, TerminalColor(6), 0));

  // The Standard Document under the lower box.
  s.Send("x");
  ASSERT_TRUE(s.WaitForRow(8, "Standard Document                      1     10-3-86   3:00p    10-1-86   3:00p"));
  EXPECT_TRUE(s.HasColors(8, 1, 79, TerminalColor(0), TerminalColor(6)));
  EXPECT_TRUE(s.HasColors(6, 1, 79, TerminalColor(6), 0));
  ASSERT_TRUE(s.WaitForRow(21, "Press any key to continue."));
  EXPECT_EQ(s.RowText(9), "");
  EXPECT_EQ(s.RowText(10), "");

  // The disk space, then the blinking indicator.
  s.Send("x");
  ASSERT_TRUE(s.WaitUntil([&] { return s.RowText(21).find("Press") == std::string::npos; }));
  EXPECT_EQ(s.Text(4, 73, 7), "       ");
  s.Send(" ");
  ASSERT_TRUE(s.WaitUntil([&] { return s.Text(4, 73, 7) == "2% FULL"; }));
  ASSERT_TRUE(WaitForColors(s, 4, 73, 7, 0, 6));
  for (int column = 73; column <= 79; ++column) EXPECT_TRUE(s.CellAt(4, column).blink) << column;
}

// Time to listen: the directory's first note outlasts its five seconds, Escape still asks and
// Escape answers No, and Space goes on to the title line.
TEST(Lsn1bE2e, WithPausesHoldAPauseWaitsForSpace) {
  Lsn1bRun run(true, {{"ZEWP_TUTORIAL_PAUSES", "hold"}});
  PtySession& s = *run;
  ASSERT_TRUE(s.WaitForRow(10, "The Document Directory has appeared."));
  s.ReadFor(Timeout(6500));
  EXPECT_EQ(s.Text(13, 13, 14), std::string(14, ' '));
  s.Send("x\x1b");
  ASSERT_TRUE(s.WaitForRow(1, "Do you want to end this lesson?"));
  s.Send("\x1b");
  ASSERT_TRUE(s.WaitUntil([&] { return s.RowText(1).empty(); }));
  s.ReadFor(Timeout(500));
  EXPECT_EQ(s.Text(13, 13, 14), std::string(14, ' '));
  s.Send(" ");
  ASSERT_TRUE(s.WaitForRow(13, "The Title Line shows the time"));
  ASSERT_TRUE(WaitForColors(s, 2, 1, 79, 0, 6));
}

TEST(Lsn1bE2e, TheMainMenuTourInColor) {
  Lsn1bRun run(true);
  PtySession& s = *run;
  ASSERT_TRUE(s.WaitForRow(2, kTitle));
  TypeAhead(s, WalkUntil("LSN1B", "Main Menu"));  // through the Document Directory tour

  ASSERT_TRUE(s.WaitForRow(21, kBar));
  ASSERT_TRUE(WaitForColors(s, 21, 2, 75, 0, 6));
  EXPECT_TRUE(s.HasColors(20, 1, 79, TerminalColor(14), 0));
  EXPECT_TRUE(s.HasColors(3, 1, 79, TerminalColor(6), 0));
  EXPECT_TRUE(s.HasColors(4, 73, 7, TerminalColor(14), 0));
  EXPECT_FALSE(s.CellAt(4, 73).blink);
  EXPECT_EQ(s.RowText(23), " Edit a document.");

  s.Send("x");  // the selector on Edit
  ASSERT_TRUE(WaitForColors(s, 21, 6, 71, 6, 0));
  EXPECT_TRUE(s.HasColors(21, 2, 4, TerminalColor(0), TerminalColor(6)));

  s.Send("x");  // the keypad, and the tour begins
  ASSERT_TRUE(s.WaitForRow(19, "Press any other key when you've finished."));
  EXPECT_EQ(s.Text(13, 60, 3), "┌─┐");
  EXPECT_TRUE(s.HasColors(13, 60, 3, TerminalColor(11), 0));
  EXPECT_TRUE(s.HasColors(14, 60, 3, TerminalColor(11), 0));
  EXPECT_TRUE(s.HasColors(13, 50, 10, TerminalColor(7), 0));

  struct Stop {
    int column, length;
    const char* message;
  } stops[] = {{8, 5, " Print a document."},
               {15, 6, " Create a document."},
               {23, 6, " Delete a document."},
               {31, 4, " Copy a document."},
               {37, 6, " Rename a document."},
               {45, 4, " Move a document to another folder or drawer."},
               {51, 7, " Copy a document to another folder or drawer."},
               {60, 6, " Change directories."},
               {68, 9, " File utility routines."},
               {2, 4, " Edit a document."}};
  for (const Stop& stop : stops) {
    SCOPED_TRACE(stop.message);
    s.Press(keys::kRight);
    ASSERT_TRUE(s.WaitUntil([&] { return s.RowText(23) == stop.message; })) << s.RowText(23);
    ASSERT_TRUE(WaitForColors(s, 21, stop.column, stop.length, 0, 6));
    EXPECT_TRUE(s.HasColors(23, 1, 78, TerminalColor(14), 0));
  }
  EXPECT_TRUE(s.HasColors(21, 6, 71, TerminalColor(6), 0));

  // Another key ends the tour on the complete screen.
  s.Press(keys::kRight);
  ASSERT_TRUE(s.WaitUntil([&] { return s.RowText(23) == " Print a document."; }));
  s.Press(keys::kLeft);
  ASSERT_TRUE(s.WaitForRow(18, "Press any key to continue."));
  EXPECT_EQ(s.RowText(19), "");
  EXPECT_EQ(s.RowText(10), "");
  EXPECT_EQ(s.RowText(23), " Edit a document.");
  EXPECT_TRUE(s.HasColors(21, 2, 4, TerminalColor(0), TerminalColor(6)));
  EXPECT_TRUE(s.HasColors(21, 6, 71, TerminalColor(6), 0));
  EXPECT_EQ(s.RowText(1), "");
}

TEST(Lsn1bE2e, WithoutAColorBlockTheToursAreMappedForMonochrome) {
  Lsn1bRun run(false);
  PtySession& s = *run;
  ASSERT_TRUE(s.WaitForRow(2, kTitle));
  EXPECT_TRUE(s.HasColors(2, 1, 79, 7, 0));
  EXPECT_TRUE(s.HasColors(4, 1, 70, 15, 0));
  EXPECT_TRUE(s.HasColors(10, 17, 18, 15, 0));
  TypeAhead(s, WalkUntil("LSN1B", "2% FULL"));  // the Document Directory tour up to the status line
  ASSERT_TRUE(s.WaitUntil([&] { return s.Text(4, 73, 7) == "2% FULL"; }));
  ASSERT_TRUE(s.WaitUntil([&] { return static_cast<bool>(s.HasColors(4, 73, 7, 0, 7)); }));
  EXPECT_FALSE(s.CellAt(4, 73).blink);
  EXPECT_TRUE(s.HasColors(8, 1, 79, 0, 7));
  s.Send("x");
  ASSERT_TRUE(s.WaitForRow(21, kBar));
  ASSERT_TRUE(s.WaitUntil([&] { return static_cast<bool>(s.HasColors(21, 2, 75, 0, 7)); }));
  EXPECT_TRUE(s.HasColors(20, 1, 79, 15, 0));
  EXPECT_TRUE(s.HasColors(4, 73, 7, 15, 0));
}

TEST(Lsn1bE2e, EscapeAndYesClearTheScreenAndHandTheBlockToMenu) {
  Lsn1bRun run(true);
  PtySession& s = *run;
  ASSERT_TRUE(s.WaitForRow(2, kTitle));
  s.Press(keys::kEscape);
  ASSERT_TRUE(s.WaitForRow(1, "Do you want to end this lesson?"));
  EXPECT_EQ(s.Text(1, 50, 31), "Do you want to end this lesson?");
  s.Press(keys::kReturn);
  EXPECT_EQ(s.WaitForExit(), ExitStatus::Exited(0));
  EXPECT_EQ(s.ScreenText(), std::string(25, '\n'));
  EXPECT_TRUE(ReceivedBlock(run.bin, "menu", BlockHandedToMenu()));
}

// The whole lesson: the tours passed through, "demo document" created, a few characters typed on
// the editing screen, the document closed and ZEWP left, then menu.
TEST(Lsn1bE2e, ADocumentCreatedTypedInAndClosedThenTheBlockGoesToMenu) {
  Lsn1bRun run(true);
  PtySession& s = *run;
  ASSERT_TRUE(s.WaitForRow(2, kTitle));
  TypeAhead(s, WalkUntil("LSN1B", "Main Menu"));  // the Document Directory tour
  ASSERT_TRUE(s.WaitForRow(21, kBar));
  s.Send("xx");
  ASSERT_TRUE(s.WaitForRow(19, "Press any other key when you've finished."));
  s.Send("xx");  // the Main Menu tour ended at once, the complete screen's note

  // Create, chosen with EXECUTE, and the name typed as the note suggests.
  ASSERT_TRUE(s.WaitForRow(15, "to Create."));
  s.Press(keys::kRight);
  ASSERT_TRUE(s.WaitForRow(23, " Print a document."));
  s.Press(keys::kRight);
  ASSERT_TRUE(s.WaitForRow(23, " Create a document."));
  s.Press(KeypadKey::kPlus);
  ASSERT_TRUE(s.WaitForRow(23, "Enter Document Name: "));
  s.Send("demo document");
  ASSERT_TRUE(s.WaitForRow(23, " Enter Document Name: demo document█"));
  EXPECT_EQ(s.Text(23, 36, 1), "█");
  EXPECT_TRUE(s.HasColors(23, 23, 13, TerminalColor(14), 0));
  s.Press(keys::kReturn);
  ASSERT_TRUE(s.WaitForRow(1, "Opening document"));
  EXPECT_EQ(s.Text(1, 63, 16), "Opening document");
  EXPECT_EQ(s.RowText(23), " Create a document.");
  s.Send("x");

  // The editing screen with the name in capitals; typed text keeps its case.
  ASSERT_TRUE(s.WaitForRow(1, "Overtype Mode"));
  EXPECT_EQ(s.Text(1, 1, 23), "Editing:  DEMO DOCUMENT");
  EXPECT_EQ(s.Text(1, 60, 13), "Overtype Mode");
  s.Send("x ");  // the first note, the plain keyboard's pause
  ASSERT_TRUE(s.WaitForRow(21, "Type your name"));
  s.Send("Ab c");
  ASSERT_TRUE(s.WaitForRow(5, "Ab c■"));
  ASSERT_TRUE(s.WaitForRow(2, "Position 5"));
  EXPECT_TRUE(s.WaitUntil([&] { return s.Cursor() == CursorPosition{5, 5}; }));
  s.Press(KeypadKey::kPlus);
  ASSERT_TRUE(s.WaitForRow(15, "following:"));
  s.Send("x   ");  // the note, then the pauses on the name line, the message area, the page line
  ASSERT_TRUE(s.WaitForRow(17, "Left and right margins."));
  EXPECT_EQ(s.RowText(2), " 3:31pm   10-3-86                    Page    1    Line   1 /   53   Position 5");
  EXPECT_EQ(s.RowText(5), "Ab c■");
  s.Send("x");

  // Closing: Escape, then "End Edit?" answered with Return.
  ASSERT_TRUE(s.WaitForRow(14, "ESCAPE (Esc)"));
  s.Press(keys::kEscape);
  ASSERT_TRUE(s.WaitForRow(1, "End Edit?"));
  EXPECT_EQ(s.Text(1, 60, 14), "End Edit?     ");
  s.Press(keys::kReturn);
  ASSERT_TRUE(s.WaitForRow(10, "C L O S I N G  D O C U M E N T"));
  s.Send(" ");

  // The closing directory: the new document listed, selected, under the Standard Document.
  const std::string new_row = "DEMO DOCUMENT" + std::string(25, ' ') + " 1     10-3-86   3:31p    10-3-86   3:03p";
  ASSERT_TRUE(s.WaitForRow(10, new_row));
  EXPECT_EQ(s.RowText(10), new_row);
  EXPECT_TRUE(s.HasColors(10, 1, 79, TerminalColor(0), TerminalColor(6)));
  EXPECT_EQ(s.RowText(8), kStandardRow);
  EXPECT_TRUE(s.HasColors(8, 1, 79, TerminalColor(6), 0));
  EXPECT_EQ(s.RowText(2), " 3:31pm   10-3-86                ZU RUZE VERADIDAZU      Version 1.3a (9/30/86)");
  EXPECT_EQ(s.Text(4, 73, 7), "4% FULL");
  EXPECT_TRUE(s.HasColors(4, 73, 7, TerminalColor(0), TerminalColor(6)));
  EXPECT_EQ(s.RowText(21), kBar);
  EXPECT_TRUE(s.HasColors(21, 2, 4, TerminalColor(0), TerminalColor(6)));
  EXPECT_EQ(s.RowText(23), " Edit a document.");
  s.Send("xx");  // what has changed, how to leave

  // Leaving: Escape, then "Return to DOS?" answered with EXECUTE.
  ASSERT_TRUE(s.WaitForRow(13, "Escape (Esc)"));
  s.Press(keys::kEscape);
  ASSERT_TRUE(s.WaitForRow(1, "Return to DOS?"));
  s.Press(KeypadKey::kPlus);
  // At the DOS prompt: the screen cleared, a note with the continue prompt.
  ASSERT_TRUE(
      s.WaitUntil([&] { return s.RowText(1).empty() && s.RowText(19).find("Press any key") != std::string::npos; }));
  s.Send("x");

  ASSERT_TRUE(s.WaitForRow(10, "This completes Lesson One."));
  EXPECT_EQ(s.Text(10, 27, 26), "This completes Lesson One.");
  EXPECT_EQ(s.Text(13, 15, 50), "Press any key to return to the Tutorial Directory.");
  s.Send("x");
  EXPECT_EQ(s.WaitForExit(), ExitStatus::Exited(0));
  EXPECT_EQ(s.ScreenText(), std::string(25, '\n'));
  EXPECT_TRUE(ReceivedBlock(run.bin, "menu", BlockHandedToMenu()));
}

}  // namespace
}  // namespace zewp::e2e
