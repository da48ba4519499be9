// Creating a document on the scripted device: the moves to Create, the name prompt and the name
// entry with its rules, "Opening document".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lesson1b/scenes.h"
#include "lesson1b/wpscreen.h"
#include "lesson1b_fixture.h"
#include "scripted/scripted_device.h"
#include "support/screen_expect.h"
#include "support/test_keys.h"

namespace zewp::lesson1b {
namespace {

using scripted::Stop;
using toolkit::Key;
namespace keys = toolkit::keys;

// The scene played on the directory and menu as the Main Menu tour leaves them.
struct CreatingFixture : SceneLesson<> {
  // The base class is constructed before this body runs, so lesson is ready to be painted on. The
  // scene takes over a screen that is already filled, and the tests later look for the selected
  // row 8 and the menu on row 21.
  CreatingFixture() {
    PaintDirectoryRow(lesson, 8, StandardDocumentRow(), true);
    PaintRuleLine(lesson, 20, 14);
    PaintMenuBar(lesson, false);
    PaintItemMessage(lesson, 1, 75);
  }

  // The assignment happens only when CreatingDocument returns. A script that runs out of keys
  // stops inside the call with kWaitingForKey, and doc_name then keeps its initial text.
  Stop Play(const testing::KeyList& keys) {
    return SceneLesson::Play(keys, [this](toolkit::Lesson& l) { doc_name = CreatingDocument(l); });
  }

  // An empty name is a valid result, so "" could not stand for a scene that did not finish. The
  // scene returns letters as capitals, so this text with its small letters cannot be mistaken for
  // a typed name.
  std::string doc_name = "(not returned)";
};

// The keys that bring the scene to the name entry.
const testing::KeyList kToNameEntry = {keys::kRight, keys::kRight, keys::kReturn};

// Two runs are compared at the same wait: one went straight there, the other also pressed wrong
// keys. Equal screens show that the wrong keys moved nothing, and the stop at kWaitingForKey shows
// that the wait still holds.
TEST(CreatingDocument, WrongKeysAtTheBeepWaitsSoundTheToneAndChangeNothing) {
  struct Case {
    const char* wait;
    testing::KeyList to_wait;
    testing::KeyList wrong;
  };
  // Whether a key is wrong depends on the wait: Return is refused before the selector has moved,
  // and RIGHT ARROW is refused once Create is selected.
  const std::vector<Case> cases = {
      {"first RIGHT ARROW", {}, {keys::kReturn, Key::Char('M'), keys::kEscape, keys::kLeft}},
      {"second RIGHT ARROW", {keys::kRight}, {Key::Char('+'), keys::kSpace, keys::kEscape}},
      {"EXECUTE on Create", {keys::kRight, keys::kRight}, {keys::kRight, keys::kEscape, Key::Char('x')}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wait);
    CreatingFixture plain;
    ASSERT_EQ(plain.Play(c.to_wait), Stop::kWaitingForKey);
    CreatingFixture wrong;
    ASSERT_EQ(wrong.Play(Keys({c.to_wait, c.wrong})), Stop::kWaitingForKey);
    EXPECT_EQ(wrong.screen(), plain.screen());
    // The keys leading to the wait must be silent too: in the second case four keys are played but
    // only three tones are expected.
    ASSERT_EQ(wrong.device.tones().size(), c.wrong.size());
    for (const auto& tone : wrong.device.tones()) {
      EXPECT_EQ(tone.frequency, 220);
      EXPECT_EQ(tone.ticks, 2);
    }
    // Tones and beeps are recorded separately. These waits answer with the tone, whereas the name
    // entry answers a refused key with a beep.
    EXPECT_TRUE(wrong.device.beeps().empty());
  }
}

TEST(CreatingDocument, SelectorMovesOneItemPerArrowThenTheNamePromptAppears) {
  CreatingFixture fixture;
  // One arrow only, to catch the selector half way: Edit is back in its resting colours, Print has
  // the selector, and row 23 describes Print.
  ASSERT_EQ(fixture.Play({keys::kRight}), Stop::kWaitingForKey);
  ExpectColors(fixture.screen(), 21, 2, 4, 6, 0);  // Edit
  ExpectColors(fixture.screen(), 21, 8, 5, 0, 6);  // Print
  ExpectRow(fixture.screen(), 23, " Print a document.");

  for (const Key& execute : {keys::kReturn, Key::Char('+')}) {
    CreatingFixture chosen;
    ASSERT_EQ(chosen.Play({keys::kRight, keys::kRight, execute}), Stop::kWaitingForKey);
    const auto& screen = chosen.screen();
    ExpectColors(screen, 21, 8, 5, 6, 0);
    ExpectColors(screen, 21, 15, 6, 0, 6);  // Create
    // The leading blank is column 1 and the 21 characters of the prompt fill columns 2 to 22, so
    // the marker of an empty entry stands at column 23.
    ExpectRow(screen, 23, " Enter Document Name: █");
    ExpectColors(screen, 23, 2, 21, 14, 0);
    ExpectColors(screen, 23, 23, 1, 6, 0);
    // The prompt's note replaced the notes of the moves.
    ExpectText(screen, 13, 13, "will do, for instance demo document");
    // The text before the example name is 22 characters long and starts at column 13, hence column
    // 35.
    ExpectColors(screen, 13, 35, 13, 11, 0);
    ExpectText(screen, 17, 13, "RETURN (◄─┘) or EXECUTE (+) key.");
    ExpectColors(screen, 17, 13, 12, 14, 0);
    ExpectColors(screen, 17, 29, 11, 14, 0);
    ExpectRow(screen, 18, std::string(9, ' ') + "║" + std::string(57, ' ') + "║");
    ExpectBoxSides(screen, 9, 19);
    // Still on the directory: the Standard Document row stays selected.
    ExpectColors(screen, 8, 1, 79, 0, 6);
  }
}

TEST(CreatingDocument, NotesOfTheMovesNameTheKeysInTheirColors) {
  CreatingFixture fixture;
  ASSERT_EQ(fixture.Play({keys::kRight, keys::kRight}), Stop::kWaitingForKey);
  const auto& screen = fixture.screen();
  ExpectText(screen, 14, 13, "Press the RIGHT ARROW (→) key to move the selector");
  // The three runs of colour join without a gap: 10 characters from column 13, 15 from column 23
  // and 25 from column 38.
  ExpectColors(screen, 14, 13, 10, 3, 0);
  ExpectColors(screen, 14, 23, 15, 14, 0);
  ExpectColors(screen, 14, 38, 25, 3, 0);
  ExpectText(screen, 15, 13, "to Create.");
  ExpectColors(screen, 15, 16, 6, 0, 6);
  ExpectColors(screen, 15, 22, 1, 3, 0);
  ExpectText(screen, 17, 13, "Press the RETURN (◄─┘) or EXECUTE (+) key on the");
  ExpectReturnOrExecuteColors(screen, 17, 23);
  ExpectRow(screen, 23, " Create a document.");
  ExpectBoxSides(screen, 9, 19);
}

TEST(CreatingDocument, NameEntryTakesOnlyNameCharactersAndAtMostThirtyKeys) {
  const std::string thirty = "abcdefghijklmnopqrstuvwxyz0123";
  // These keys are refused for different reasons: wildcards, keys without a character to store,
  // and characters outside the range from blank to tilde. Ten of them plus twenty letters make
  // exactly thirty keys.
  const testing::KeyList ten_refused = {Key::Char('*'),    Key::Char('?'), keys::kRight,         keys::kBackspace,
                                        keys::kTab,        keys::kEscape,  keys::FunctionKey(1), Key::Char('\x7f'),
                                        Key::Char('\xe9'), keys::kUp};
  struct Case {
    const char* what;
    testing::KeyList keys;  // without a Return where the entry ends by itself
    std::string doc_name;
    std::size_t beeps;
  };
  // Letters come back as capitals, and the + that finishes the entry is not part of the name. The
  // limit counts keys, not stored characters: after 10 refused keys and 20 letters, the X is key
  // 31, which ends the entry without being stored and without a beep.
  const std::vector<Case> cases = {
      {"Return at once gives an empty name", {keys::kReturn}, "", 0},
      {"the note's example", Keys({Typed("demo document"), {keys::kReturn}}), "DEMO DOCUMENT", 0},
      {"both ends of the range, EXECUTE to finish", Typed(" az~AZ09!@#$+"), " AZ~AZ09!@#$", 0},
      {"a name of blanks only", Keys({Typed("   "), {keys::kReturn}}), "   ", 0},
      {"the wildcards are refused", Keys({Typed("a*b?c"), {keys::kReturn}}), "ABC", 2},
      {"the 31st key ends the entry unstored", Typed(thirty + "Q"), "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123", 0},
      {"refused keys count towards the thirty", Keys({ten_refused, Typed("klmnopqrstuvwxyzabcdX")}),
       "KLMNOPQRSTUVWXYZABCD", 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CreatingFixture fixture;
    // One more key for the wait under "Opening document": if the entry did not end where it should,
    // that key is taken as part of the name and the scene is still waiting at the end.
    EXPECT_EQ(fixture.Play(Keys({kToNameEntry, c.keys, {keys::kSpace}})), Stop::kReturned);
    // This catches an entry that ends too early. If the thirtieth key ended it, the Q would answer
    // the wait under "Opening document" and the final Space would be left over.
    EXPECT_EQ(fixture.device.keys_left(), 0u);
    EXPECT_EQ(fixture.doc_name, c.doc_name);
    EXPECT_EQ(fixture.device.beeps().size(), c.beeps);
    EXPECT_TRUE(fixture.device.tones().empty());
    // Escape among the refused keys did not open the end-lesson prompt.
    ExpectText(fixture.screen(), 1, 50, "             Opening document");
  }
}

TEST(CreatingDocument, TypedNameShowsAsTypedWithTheMarkerAfterIt) {
  struct Case {
    std::string typed;
    std::string shown;
    int marker_column;
  };
  // The marker column is 23 plus the number of characters shown: 13 characters give 36, 30 give 53
  // and none gives 23. Refused keys do not move it, so "ab" followed by three of them gives 25.
  const std::vector<Case> cases = {
      {"demo document", "demo document", 36},
      {"abcdefghijklmnopqrstuvwxyz0123", "abcdefghijklmnopqrstuvwxyz0123", 53},
      {"ab*?\x1b", "ab", 25},
      {"", "", 23},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    CreatingFixture fixture;
    ASSERT_EQ(fixture.Play(Keys({kToNameEntry, Typed(c.typed)})), Stop::kWaitingForKey);
    const auto& screen = fixture.screen();
    ExpectRow(screen, 23, " Enter Document Name: " + c.shown + "█");
    ExpectColors(screen, 23, 23, static_cast<int>(c.shown.size()), 14, 0);
    ExpectText(screen, 23, c.marker_column, "█");
    ExpectColors(screen, 23, c.marker_column, 1, 6, 0);
    // An empty row 1 shows two things: Escape did not bring up the end-lesson prompt, and thirty
    // keys alone do not end the entry, since "Opening document" would be there.
    EXPECT_EQ(screen.RowText(1), "");
  }
}

TEST(CreatingDocument, OpeningDocumentClearsThePromptAndExplainsTheMessage) {
  CreatingFixture fixture;
  ASSERT_EQ(fixture.Play(Keys({kToNameEntry, Typed("My letter"), {Key::Char('+')}})), Stop::kWaitingForKey);
  const auto& screen = fixture.screen();
  ExpectRow(screen, 1, std::string(62, ' ') + "Opening document");
  ExpectColors(screen, 1, 63, 16, 14, 0);
  ExpectRow(screen, 23, " Create a document.");
  // The description of Create has replaced the prompt and the typed name, in one colour up to
  // column 78.
  ExpectColors(screen, 23, 1, 78, 14, 0);
  ExpectText(screen, 13, 13, "The message Opening document is shown in the");
  // The words before the quoted message take 12 columns from column 13, so it is lit from 25 to 40
  // and the resting colour resumes at 41.
  ExpectColors(screen, 13, 25, 16, 14, 0);
  ExpectColors(screen, 13, 41, 16, 3, 0);
  ExpectText(screen, 19, 10, "╚═══════════════Press any key to continue.");
  ExpectBoxSides(screen, 9, 19);
  ExpectColors(screen, 21, 15, 6, 0, 6);

  // Escape at this wait is the end-lesson prompt's, and No lets the scene return.
  CreatingFixture declined;
  // The first Escape opens the prompt and the second one declines. No further key is supplied, so
  // declining must also satisfy the wait for the scene to return.
  EXPECT_EQ(declined.Play(Keys({kToNameEntry, Typed("ok"), {keys::kReturn, keys::kEscape, keys::kEscape}})),
            Stop::kReturned);
  EXPECT_EQ(declined.doc_name, "OK");
}

}  // namespace
}  // namespace zewp::lesson1b
