// Closing the document and leaving, played on the editing screen that the scene before leaves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lesson1b/scenes.h"
#include "lesson1b_fixture.h"
#include "scripted/scripted_device.h"
#include "support/screen_expect.h"
#include "support/test_keys.h"

namespace zewp::lesson1b {
namespace {

using scripted::Stop;
using toolkit::Key;
namespace keys = toolkit::keys;

// Continues the new document's row from column 39, after a name padded to 38 columns, which puts
// the page count "1" in column 40, under the one of "Standard Document".
const std::string kTail = " 1     10-3-86   3:31p    10-3-86   3:03p";

// More in the block than the colours, so that the hand-over to menu shows it passed on whole.
toolkit::SharedState ColorState() {
  toolkit::SharedState state = SceneState();
  // The last test compares the state handed over with a fresh ColorState(), so a field changed or
  // dropped on the way fails there.
  state.Reserved1 = {1, 2, 3, 4};
  state.LessonFlag = 1;
  state.LessonValue = 5;
  state.ProgramName = "LSN1B";
  state.TutorFlag = 1;
  return state;
}

// The editing scene from start to end with "Hi" typed.
const testing::KeyList kEditing = {Key::Char('x'), keys::kSpace, Key::Char('H'), Key::Char('i'), keys::kReturn,
                                   Key::Char('x'), keys::kSpace, keys::kSpace,   keys::kSpace,   Key::Char('x')};
// Escape and Return close the document; Space cuts the closing screen's pause short.
const testing::KeyList kToDirectory = {keys::kEscape, keys::kReturn, keys::kSpace};
// The notes on what has changed and how to leave.
const testing::KeyList kToEscapeInDirectory = Keys({kToDirectory, {Key::Char('x'), Key::Char('x')}});
// These lists build on one another and are initialized in the order they are defined, so each must
// stay below the ones it uses. This one answers "Return to DOS?" with "+", while kToDirectory
// answers "End Edit?" with Return.
const testing::KeyList kToDosPrompt = Keys({kToEscapeInDirectory, {keys::kEscape, Key::Char('+')}});
const testing::KeyList kToEnd = Keys({kToDosPrompt, {Key::Char('x')}});

// The scene played on the editing screen that the scene before leaves, with "Hi" typed.
struct ClosingFixture : SceneLesson<> {
  // The name can be changed because both the editing screen's title and the directory's new row
  // show it.
  explicit ClosingFixture(std::string name = "DEMO DOCUMENT") : SceneLesson(ColorState()), doc_name(std::move(name)) {}

  // Puts the editing keys in front, so a test lists only the keys of the closing scene. Both
  // scenes run on one lesson, and the closing one starts on the screen the editing one really
  // left. When the keys run out the result is kWaitingForKey, so an empty list stops at the
  // closing scene's first wait.
  Stop Play(const testing::KeyList& keys) {
    return SceneLesson::Play(Keys({kEditing, keys}), [this](toolkit::Lesson& l) {
      EditingScreen(l, doc_name);
      ClosingDocument(l, doc_name);
    });
  }

  std::string doc_name;
};

TEST(ClosingDocument, BeepWaitsTakeOnlyTheirKeysAndChangeNothingElse) {
  struct Case {
    const char* wait;
    testing::KeyList to_wait;
    testing::KeyList wrong;
  };
  // The keys in to_wait lead up to a wait; those in wrong must all be refused there. Return is
  // wrong while Escape is asked for, and Escape is wrong once a question stands.
  const std::vector<Case> cases = {
      {"Escape on the editing screen", {}, {keys::kReturn, Key::Char('+'), Key::Char('x'), keys::FunctionKey(1)}},
      {"End Edit?", {keys::kEscape}, {keys::kEscape, keys::kSpace, keys::kRight}},
      {"Escape in the directory", kToEscapeInDirectory, {keys::kReturn, Key::Char('q')}},
      {"Return to DOS?", Keys({kToEscapeInDirectory, {keys::kEscape}}), {keys::kEscape, Key::Char('y')}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wait);
    ClosingFixture plain;
    ASSERT_EQ(plain.Play(c.to_wait), Stop::kWaitingForKey);
    // A second run takes the same path and then presses the wrong keys. It must still be waiting
    // on the same screen as the plain run, with one tone for each refused key: four in the first
    // case, three in the second.
    ClosingFixture wrong;
    ASSERT_EQ(wrong.Play(Keys({c.to_wait, c.wrong})), Stop::kWaitingForKey);
    EXPECT_EQ(wrong.screen(), plain.screen());
    EXPECT_TRUE(plain.device.tones().empty());
    EXPECT_EQ(wrong.device.tones().size(), c.wrong.size());
  }
}

TEST(ClosingDocument, EscapeThenEndEditOnTheEditingScreen) {
  ClosingFixture escape;
  ASSERT_EQ(escape.Play({}), Stop::kWaitingForKey);
  ExpectText(escape.screen(), 14, 14, "Press the ESCAPE (Esc) key in the top left");
  // The arguments are row, column, length, foreground and background. "Press the " fills columns
  // 14 to 23, so "ESCAPE (Esc)" is the 12 cells from 24, and the 20 cells of " key in the top
  // left" follow from 36.
  ExpectColors(escape.screen(), 14, 24, 12, 14, 0);
  ExpectColors(escape.screen(), 14, 36, 20, 3, 0);
  ExpectText(escape.screen(), 15, 14, "corner of the keyboard.");
  ExpectBoxSides(escape.screen(), 10, 19);
  ExpectRow(escape.screen(), 5, "Hi■");

  ClosingFixture question;
  ASSERT_EQ(question.Play({keys::kEscape}), Stop::kWaitingForKey);
  const auto& screen = question.screen();
  // The title takes 10 + 13 = 23 columns and 36 blanks follow, so the question starts in column
  // 60.
  ExpectRow(screen, 1, "Editing:  DEMO DOCUMENT" + std::string(36, ' ') + "End Edit?");
  // The message area is 14 cells wide, the length of "Return to DOS?", so the shorter "End Edit?"
  // is followed by five blanks in the same colour.
  ExpectText(screen, 1, 60, "End Edit?     ");
  ExpectColors(screen, 1, 60, 14, 14, 0);
  ExpectText(screen, 16, 14, "Press the RETURN (◄─┘) or EXECUTE (+) key on");
  ExpectReturnOrExecuteColors(screen, 16, 24);
  ExpectText(screen, 17, 14, "the right side of the keyboard to say Yes.");
  ExpectBoxSides(screen, 10, 19);
  // The question in the note is written as it stands in the message area, in its colour.
  ExpectText(screen, 14, 14, "screen asks you a question: End Edit?");
  ExpectColors(screen, 14, 14, 28, 3, 0);
  ExpectColors(screen, 14, 42, 9, 14, 0);
}

TEST(ClosingDocument, ClosingScreenStandsAloneDuringItsPause) {
  // Escape at the pause opens the end-lesson prompt on row 1 and holds the screen.
  ClosingFixture fixture;
  // Escape and "+" close the document; the second Escape falls in the pause.
  ASSERT_EQ(fixture.Play({keys::kEscape, Key::Char('+'), keys::kEscape}), Stop::kWaitingForKey);
  const auto& screen = fixture.screen();
  ExpectRow(screen, 10, std::string(25, ' ') + "C L O S I N G  D O C U M E N T");
  ExpectColors(screen, 10, 26, 30, 14, 0);
  // Row 1 is left out because the end-lesson prompt stands there.
  for (int row = 2; row <= 25; ++row) {
    if (row != 10) {
      EXPECT_TRUE(screen.RowIsBlank(row)) << "row " << row;
    }
  }
  ExpectText(screen, 1, 50, "Do you want to end this lesson?");
}

TEST(ClosingDocument, DirectoryListsTheNewDocumentUnderTheStandardDocument) {
  // The empty name shows that the columns after it keep their place without any text before them.
  for (const std::string& name : {std::string(), std::string("DEMO DOCUMENT"), kThirtyCharacterName}) {
    SCOPED_TRACE("DocName \"" + name + "\"");
    ClosingFixture fixture(name);
    ASSERT_EQ(fixture.Play(kToDirectory), Stop::kWaitingForKey);
    const auto& screen = fixture.screen();
    ExpectRow(screen, 2, " 3:31pm   10-3-86                ZU RUZE VERADIDAZU      Version 1.3a (9/30/86)");
    ExpectColors(screen, 2, 1, 79, 6, 0);
    for (int rule : {3, 5, 20}) {
      ExpectRow(screen, rule, kRule);
      ExpectColors(screen, rule, 1, 79, 6, 0);
    }
    ExpectRow(screen, 4, "CURRENT FOLDER: INITIAL DOCUMENT FOLDER              CURRENT DRAWER: B  4% FULL");
    ExpectColors(screen, 4, 1, 72, 14, 0);
    // The indicator is dark on colour 6 only while the first note stands; the next test sees it
    // turn to 14 on 0.
    ExpectColors(screen, 4, 73, 7, 0, 6);  // not blinking
    ExpectRow(screen, 6, "         Document Name               Pages  Last Date  Time   Create Date  Time");
    ExpectColors(screen, 6, 1, 79, 6, 0);
    ExpectRow(screen, 8, "Standard Document                      1     10-3-86   3:00p    10-1-86   3:00p");
    ExpectColors(screen, 8, 1, 79, 6, 0);
    // The padding is an unsigned subtraction, so a name tried here must not be longer than 38
    // characters. "DEMO DOCUMENT" has 13 and gets 25 blanks.
    ExpectRow(screen, 10, name + std::string(38 - name.size(), ' ') + kTail);
    ExpectColors(screen, 10, 1, 79, 0, 6);
    // The highlighted bar ends at column 79, like the other rows of the directory.
    EXPECT_EQ(screen.at(10, 80).attribute.background(), 0);
    ExpectRow(screen, 21, " Edit  Print  Create  Delete  Copy  Rename  Move  Archive  Folder  Utilities");
    // Only the word "Edit", columns 2 to 5, is highlighted as the current choice; the blank before
    // it is not.
    ExpectColors(screen, 21, 2, 4, 0, 6);
    ExpectColors(screen, 21, 6, 71, 6, 0);
    ExpectRow(screen, 23, " Edit a document.");
    ExpectColors(screen, 23, 1, 17, 14, 0);
    for (int row : {1, 7, 9, 22, 24, 25}) EXPECT_TRUE(screen.RowIsBlank(row)) << "row " << row;
    // The first note, just under the new row.
    ExpectText(screen, 11, 10, "╔");
    ExpectText(screen, 19, 10, "╚═══════════════Press any key to continue.");
    ExpectBoxSides(screen, 11, 19);
    // These rows are checked only for having text at the note's left edge, not for its wording.
    for (int row : {13, 14, 15, 17}) EXPECT_NE(screen.at(row, 13).character, ' ') << "row " << row;
  }
}

TEST(ClosingDocument, IndicatorReturnsToStatusColorAndTheNoteNamesTheDosPrompts) {
  ClosingFixture fixture;
  ASSERT_EQ(fixture.Play(Keys({kToDirectory, {Key::Char('x')}})), Stop::kWaitingForKey);
  const auto& screen = fixture.screen();
  ExpectText(screen, 4, 73, "4% FULL");
  ExpectColors(screen, 4, 73, 7, 14, 0);
  ExpectBoxSides(screen, 11, 19);
  EXPECT_NE(screen.at(14, 13).character, ' ');
  // The prompts stand at the end of the row, nothing after them.
  ExpectText(screen, 16, 13, "Always go back to the DOS prompt, A> or C>");
  // The note's text area runs from column 13 to 67; the prompts end at 54, which leaves 13 cells
  // to be blank.
  ExpectText(screen, 16, 55, std::string(13, ' '));
  ExpectColors(screen, 16, 13, 34, 3, 0);
  ExpectColors(screen, 16, 47, 2, 15, 0);
  ExpectColors(screen, 16, 49, 4, 3, 0);
  ExpectColors(screen, 16, 53, 2, 15, 0);
  EXPECT_NE(screen.at(17, 13).character, ' ');
}

TEST(ClosingDocument, LeavingTakesEscapeThenReturnToDos) {
  ClosingFixture escape;
  ASSERT_EQ(escape.Play(kToEscapeInDirectory), Stop::kWaitingForKey);
  ExpectText(escape.screen(), 12, 13, "This is a two-step process:");
  ExpectText(escape.screen(), 13, 13, "     1.  Press the Escape (Esc) key in the top");
  ExpectColors(escape.screen(), 13, 32, 12, 14, 0);
  ExpectColors(escape.screen(), 13, 44, 15, 3, 0);
  ExpectText(escape.screen(), 14, 13, "         left corner of the keyboard. ");
  ExpectBoxSides(escape.screen(), 11, 19);

  ClosingFixture question;
  ASSERT_EQ(question.Play(Keys({kToEscapeInDirectory, {keys::kEscape}})), Stop::kWaitingForKey);
  const auto& screen = question.screen();
  ExpectRow(screen, 1, std::string(59, ' ') + "Return to DOS?");
  ExpectColors(screen, 1, 60, 14, 14, 0);
  ExpectText(screen, 16, 13, "         ");
  // The 14 letters end in column 67, the last of the text area.
  ExpectText(screen, 16, 54, "Return to DOS?");
  ExpectColors(screen, 16, 54, 14, 14, 0);
  ExpectText(screen, 17, 13, "     2.  Press the RETURN (◄─┘) or EXECUTE (+)");
  ExpectReturnOrExecuteColors(screen, 17, 32);
  ExpectText(screen, 18, 22, "key to say Yes.");
  ExpectText(screen, 15, 13, "         ");
  EXPECT_NE(screen.at(15, 22).character, ' ');
  ExpectBoxSides(screen, 11, 19);
}

TEST(ClosingDocument, ReturnAndBothPlusKeysAnswerTheQuestions) {
  // The keypad's "+" reaches the lesson as the character "+", like the main one.
  for (const Key& yes : {keys::kReturn, Key::Char('+')}) {
    SCOPED_TRACE(yes == keys::kReturn ? "Return" : "+");
    ClosingFixture fixture;
    // This is the path of kToDosPrompt with the same key answering both questions, so each key is
    // tried on each of them. A refused answer would sound a tone, which the check at the end
    // excludes.
    ASSERT_EQ(fixture.Play({keys::kEscape, yes, keys::kSpace, Key::Char('x'), Key::Char('x'), keys::kEscape, yes}),
              Stop::kWaitingForKey);
    const auto& screen = fixture.screen();
    // At the DOS prompt: only the last note is on the screen.
    for (int row : {1, 2, 3, 4, 10, 20, 21, 23}) EXPECT_TRUE(screen.RowIsBlank(row)) << "row " << row;
    ExpectText(screen, 11, 10, "╔");
    ExpectText(screen, 19, 10, "╚═══════════════Press any key to continue.");
    ExpectBoxSides(screen, 11, 19);
    EXPECT_TRUE(fixture.device.tones().empty());
  }
}

TEST(ClosingDocument, DosPromptNoteListsTheTwoSteps) {
  ClosingFixture fixture;
  ASSERT_EQ(fixture.Play(kToDosPrompt), Stop::kWaitingForKey);
  const auto& screen = fixture.screen();
  // "would" is the last word of the line, in light cyan.
  int last = 67;
  while (screen.at(12, last).character == ' ') --last;
  // With last on the final letter, the five-letter word starts at last - 4. Were last 60, the word
  // would fill 56 to 60 and the text before it 43 cells, 13 to 55.
  ExpectText(screen, 12, last - 4, "would");
  ExpectColors(screen, 12, last - 4, 5, 11, 0);
  ExpectColors(screen, 12, 13, last - 4 - 13, 3, 0);
  ExpectText(screen, 13, 13, "         1. ");
  ExpectText(screen, 14, 13, "            ");
  ExpectText(screen, 15, 13, "         2. ");
  // The numbers and their indent take 12 cells from column 13, so the steps' text starts in column
  // 25.
  for (int row : {13, 14, 15}) EXPECT_NE(screen.at(row, 25).character, ' ') << "row " << row;
  EXPECT_NE(screen.at(17, 13).character, ' ');
  ExpectBoxSides(screen, 11, 19);
}

TEST(ClosingDocument, LessonEndsByHandingTheBlockToMenuOnAPlainScreen) {
  struct Case {
    const char* what;
    testing::KeyList last_keys;
  };
  // Every way out of the last screen ends the lesson, even answering No to the end-lesson prompt.
  const std::vector<Case> cases = {
      {"any key", {Key::Char('x')}},
      {"Escape, then No", {keys::kEscape, keys::kEscape}},
      {"Escape, then Yes", {keys::kEscape, keys::kReturn}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClosingFixture fixture;
    ASSERT_EQ(fixture.Play(Keys({kToEnd, c.last_keys})), Stop::kHandedOver);
    // Had Escape alone ended the lesson, the key answering the prompt would be left over.
    EXPECT_EQ(fixture.device.keys_left(), 0u);
    const auto& record = fixture.device.hand_over();
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->program, "menu");
    EXPECT_EQ(record->state, ColorState());
    for (int row = 1; row <= 25; ++row) EXPECT_TRUE(record->screen.RowIsBlank(row)) << "row " << row;
    ExpectColors(record->screen, 1, 1, 80, 7, 0);
    ExpectColors(record->screen, 25, 1, 80, 7, 0);
    // The current attribute is handed over too, apart from the colours of the cells already on the
    // screen.
    EXPECT_EQ(record->screen.attribute(), toolkit::Attribute::From(7, 0));
  }

  // Without a further key the lesson stays on its last screen, which can be read before the
  // hand-over clears it.
  ClosingFixture last;
  ASSERT_EQ(last.Play(kToEnd), Stop::kWaitingForKey);
  ExpectRow(last.screen(), 10, std::string(26, ' ') + "This completes Lesson One.");
  ExpectColors(last.screen(), 10, 27, 26, 3, 0);
  ExpectRow(last.screen(), 13, std::string(14, ' ') + "Press any key to return to the Tutorial Directory.");
  ExpectColors(last.screen(), 13, 15, 50, 14, 0);
  for (int row : {1, 2, 9, 11, 12, 14, 25}) EXPECT_TRUE(last.screen().RowIsBlank(row)) << "row " << row;
}

}  // namespace
}  // namespace zewp::lesson1b
