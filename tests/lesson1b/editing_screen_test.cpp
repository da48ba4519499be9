// The editing screen on the scripted device: its top lines, the keyboard picture, the typing
// and the explanation of the top three lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lesson1b/keyboard_picture.h"
#include "lesson1b/scenes.h"
#include "lesson1b_fixture.h"
#include "scripted/scripted_device.h"
#include "support/screen_expect.h"
#include "support/test_keys.h"

namespace zewp::lesson1b {
namespace {

using scripted::ScriptedDevice;
using scripted::Stop;
using toolkit::Key;
namespace keys = toolkit::keys;

const std::string kPageLine = "3:31pm   10-3-86                     Page    1    Line   1 /   53   Position 1";
const std::string kPageLineUpToPosition =
    "3:31pm   10-3-86                     Page    1    Line   1 /   53   Position";
// The time and date stand one column further right than in kPageLine, and the gap after the date
// is one blank shorter, so Page stays at column 38.
const std::string kRestoredPageLine = " 3:31pm   10-3-86                    Page    1    Line   1 /   53   Position";

// L, 77 dots and R make 79 columns. The dot takes more than one byte in UTF-8, so it is appended
// as a string and the length in bytes is not the width.
const std::string kRuler = [] {
  std::string ruler = "L";
  for (int i = 0; i < 77; ++i) ruler += "·";
  return ruler + "R";
}();

// The first note's wait, then Space to cut the keyboard picture's pause short.
const testing::KeyList kToTyping = {Key::Char('x'), keys::kSpace};
// After the typing: the wait under the first note about the top lines.
const testing::KeyList kToNameLine = {Key::Char('x')};

// Keeps the screen as the learner saw it at each timed pause (the pause waits for a key or the
// next second), so that a test can read what a highlight showed before it was restored.
class PauseWatchingDevice : public ScriptedDevice {
 public:
  // The screen is copied because the lesson goes on painting; ReadKey files this copy when a pause
  // begins.
  void Show(const toolkit::TextScreen& screen) override {
    ScriptedDevice::Show(screen);
    last_shown_ = screen;
  }
  std::optional<Key> ReadKey(std::optional<toolkit::Milliseconds> deadline) override {
    // A wait with a deadline ahead is a timed pause's wait for the next second.
    if (deadline && *deadline > Now() && (pauses.empty() || !(pauses.back() == last_shown_))) {
      pauses.push_back(last_shown_);
    }
    return ScriptedDevice::ReadKey(deadline);
  }
  // Kept in the order the scene reaches them, so the values of Pause serve as indexes once the
  // tests have checked the size.
  std::vector<toolkit::TextScreen> pauses;

 private:
  toolkit::TextScreen last_shown_;
};

// The scene's timed pauses in order.
enum Pause { kKeyboardPause, kNameLinePause, kMessageAreaPause, kPageLinePause, kPauses };

struct EditingFixture : SceneLesson<PauseWatchingDevice> {
  explicit EditingFixture(std::string name = "DEMO DOCUMENT") : doc_name(std::move(name)) {
    // Left over from the scene before: the editing screen starts by clearing it.
    lesson.Locate(23, 2);
    // The first test expects row 23 to be blank, which proves something only because this text was
    // there before.
    lesson.PrintLine("Enter Document Name: ");
  }
  Stop Play(const testing::KeyList& keys) {
    return SceneLesson::Play(keys, [this](toolkit::Lesson& l) { EditingScreen(l, doc_name); });
  }

  std::string doc_name;
};

// The empty name and the one of thirty characters are the two extremes, and the message area must
// start at column 60 with both.
TEST(EditingScreen, TopLinesShowTheNameThePageLineAndTheRuler) {
  for (const std::string& name : {std::string(), kThirtyCharacterName}) {
    SCOPED_TRACE("DocName \"" + name + "\"");
    EditingFixture fixture(name);
    ASSERT_EQ(fixture.Play({}), Stop::kWaitingForKey);
    const auto& screen = fixture.screen();
    const std::string name_line = name.empty() ? "Editing:" : "Editing:  " + name;
    ExpectRow(screen, 1, name_line + std::string(59 - name_line.size(), ' ') + "Overtype Mode");
    // The colour covers "Editing:" with its two blanks and the name, but at least 11 columns: 11
    // for an empty name and 40 for thirty characters.
    ExpectColors(screen, 1, 1, std::max<int>(11, 10 + static_cast<int>(name.size())), 6, 0);
    ExpectColors(screen, 1, 60, 13, 14, 0);
    ExpectRow(screen, 2, kPageLine);
    ExpectColors(screen, 2, 1, 78, 6, 0);
    ExpectRow(screen, 3, kRuler);
    ExpectColors(screen, 3, 1, 79, 7, 0);
    EXPECT_TRUE(screen.RowIsBlank(4));
    ExpectRow(screen, 5, "■");
    ExpectColors(screen, 5, 1, 1, 7, 0);
    ExpectRow(screen, 6, std::string(79, '-'));
    ExpectColors(screen, 6, 1, 79, 7, 0);
    // The first note and nothing left of the previous scene.
    ExpectText(screen, 10, 10, "╔");
    // The box of the first note ends at row 17; the notes about the top lines use a taller one
    // that ends at row 19.
    ExpectText(screen, 17, 10, "╚═══════════════Press any key to continue.");
    ExpectText(screen, 12, 14, "You have just created a document.");
    EXPECT_TRUE(screen.RowIsBlank(23));
  }
}

// The whole scene with the position at 4 ("Kim" typed); Space cuts every pause short.
testing::KeyList WholeScene() {
  // In order: the first note, the keyboard pause, the typing ended by +, the note on the top
  // lines, the three highlight pauses and the wait at the ruler. Three printed letters move the
  // position from 1 to 4.
  return Keys({kToTyping,
               Typed("Kim"),
               {Key::Char('+')},
               kToNameLine,
               {keys::kSpace, keys::kSpace, keys::kSpace, Key::Char('x')}});
}

TEST(EditingScreen, KeyboardPictureThenTheTypewriterKeysAndTheInstructions) {
  EditingFixture picture;
  // The keyboard picture without highlights is visible only during its pause, so the scene is
  // played to its end and the picture is read from the kept screens.
  ASSERT_EQ(picture.Play(WholeScene()), Stop::kReturned);
  ASSERT_EQ(picture.device.pauses.size(), static_cast<std::size_t>(kPauses));
  const auto& plain = picture.device.pauses[kKeyboardPause];
  for (int row = kKeyboardTopRow; row <= kKeyboardBottomRow; ++row) {
    // The picture is 73 columns wide and is compared byte for byte; the colour check after it
    // covers all 80 columns.
    EXPECT_EQ(plain.RowBytes(row).substr(0, 73), KeyboardPictureRow(row)) << "row " << row;
    ExpectColors(plain, row, 1, 80, 7, 0);
  }
  ExpectRow(plain, 21, std::string(33, ' ') + "THE KEYBOARD");
  ExpectColors(plain, 21, 34, 12, 3, 0);
  EXPECT_TRUE(plain.RowIsBlank(20));
  EXPECT_EQ(plain.cursor_row(), 3);
  EXPECT_EQ(plain.cursor_column(), 1);

  // A second run stops at the typing, when the highlights and instructions have been added to the
  // picture.
  EditingFixture typing;
  ASSERT_EQ(typing.Play(kToTyping), Stop::kWaitingForKey);
  const auto& screen = typing.screen();
  ExpectColors(screen, 10, 19, 1, 7, 0);
  // Highlighting starts inside the row: column 19 keeps the resting colour and columns 20 to 55
  // are lit.
  ExpectColors(screen, 10, 20, 36, 11, 0);
  ExpectColors(screen, 16, 17, 42, 11, 0);
  EXPECT_TRUE(screen.RowIsBlank(20));
  ExpectRow(screen, 21, "         Type your name and press RETURN (◄─┘) or EXECUTE (+).");
  // The sentence opens with 25 characters from column 10, the key names with their "or" fill
  // columns 35 to 61, and the full stop stands at 62.
  ExpectColors(screen, 21, 10, 25, 3, 0);
  ExpectReturnOrExecuteColors(screen, 21, 35);
  ExpectColors(screen, 21, 62, 1, 3, 0);
  ExpectRow(screen, 22, "         Use the highlighted keys that work like the keys on a typewriter.");
  ExpectRow(screen, 23, "         Don't worry if you make a mistake.");
  ExpectColors(screen, 23, 10, 34, 3, 0);
  // The typing cursor on the end mark.
  EXPECT_EQ(screen.cursor_row(), 5);
  EXPECT_EQ(screen.cursor_column(), 1);
  EXPECT_EQ(screen.cursor_shape(), toolkit::kTypingCursor);
}

TEST(EditingScreen, TypingShowsPrintableKeysAndCountsEveryKey) {
  // Escape is among them: during the typing it beeps like the others and does not open the
  // end-lesson prompt.
  const testing::KeyList ten_beeping = {keys::kLeft,       keys::kRight,     keys::kUp,     keys::kDown,
                                        keys::kBackspace,  keys::kTab,       keys::kEscape, keys::FunctionKey(1),
                                        Key::Char('\x7f'), Key::Char('\xe9')};
  const std::string letters79 = [] {
    std::string text;
    for (int i = 0; i < 79; ++i) text += static_cast<char>('a' + i % 26);
    return text;
  }();
  struct Case {
    const char* what;
    testing::KeyList keys;  // without Return where the typing ends by itself
    std::string row5;
    std::string number;  // from row 2, column 77
    std::size_t beeps;
    // The number is written with a blank on both sides from column 77, so one digit ends the
    // coloured part at 79 and two digits end it at 80. Before any key there is no closing blank,
    // hence 78.
    int page_line_end;  // the last column of the page line in its colour
  };
  // The limit counts keys, while the position counts shown characters. Ten beeping keys and 69
  // letters use up the 79, so the Q ends the typing at position 70, not 80. Backspace only beeps:
  // the nine digits stay and the position is 10.
  const std::vector<Case> cases = {
      // The number is only written again after a key, so the first painting stays as it was.
      {"Return first", {keys::kReturn}, "■", " 1", 0, 78},
      {"EXECUTE ends it too, case is kept", Typed("aB c~+"), "aB c~■", " 6", 0, 79},
      {"79 printable keys; the 80th ends the typing unshown", Typed(letters79 + "Q"), letters79 + "■", " 80", 0, 80},
      {"beeping keys count towards the 79", Keys({ten_beeping, Typed(letters79.substr(0, 69) + "Q")}),
       letters79.substr(0, 69) + "■", " 70", 10, 80},
      {"two-digit position", Keys({Typed("123456789"), {keys::kBackspace, keys::kReturn}}), "123456789■", " 10", 1, 80},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EditingFixture fixture;
    // The scene stops at the wait under the next note; keys left over would show a wrong count.
    ASSERT_EQ(fixture.Play(Keys({kToTyping, c.keys})), Stop::kWaitingForKey);
    // If the typing ended a key too early, the last key would answer the wait under the next note
    // and the scene would run on.
    EXPECT_EQ(fixture.device.keys_left(), 0u);
    const auto& screen = fixture.screen();
    ExpectText(screen, 10, 10, "╔");
    EXPECT_EQ(screen.cursor_shape(), toolkit::kHiddenCursor);
    ExpectRow(screen, 5, c.row5);
    ExpectColors(screen, 5, 1, 80, 7, 0);
    ExpectRow(screen, 2, kPageLineUpToPosition + c.number);
    ExpectColors(screen, 2, 1, c.page_line_end, 6, 0);
    EXPECT_EQ(fixture.device.beeps().size(), c.beeps);
    // A refused key gives the beep here and not the tone.
    EXPECT_TRUE(fixture.device.tones().empty());
    // The keyboard and the instructions are gone, the box of the next note is there.
    EXPECT_TRUE(screen.RowIsBlank(20));
    EXPECT_TRUE(screen.RowIsBlank(21));
    EXPECT_TRUE(screen.RowIsBlank(23));
  }
}

TEST(EditingScreen, CursorFollowsTheEndMarkWhileTyping) {
  EditingFixture fixture;
  // Return is left out so that the scene stops in the middle of the typing. The Tab beeps, but it
  // moves neither the end mark nor the position, both at 6 after five letters.
  ASSERT_EQ(fixture.Play(Keys({kToTyping, Typed("Hello"), {keys::kTab}})), Stop::kWaitingForKey);
  const auto& screen = fixture.screen();
  ExpectRow(screen, 5, "Hello■");
  ExpectText(screen, 2, 77, " 6 ");
  EXPECT_EQ(screen.cursor_row(), 5);
  EXPECT_EQ(screen.cursor_column(), 6);
  EXPECT_EQ(screen.cursor_shape(), toolkit::kTypingCursor);
  EXPECT_EQ(fixture.device.beeps().size(), 1u);
}

TEST(EditingScreen, TopLinesAreHighlightedOneAtATime) {
  for (const std::string& name : {std::string(), kThirtyCharacterName}) {
    SCOPED_TRACE("DocName \"" + name + "\"");
    // The same width as at rest: the highlight must cover exactly the coloured part, 11 columns
    // for an empty name and 40 for thirty characters.
    const int name_end = std::max<int>(11, 10 + static_cast<int>(name.size()));
    EditingFixture fixture(name);
    ASSERT_EQ(fixture.Play(WholeScene()), Stop::kReturned);
    ASSERT_EQ(fixture.device.pauses.size(), static_cast<std::size_t>(kPauses));

    const auto& name_line = fixture.device.pauses[kNameLinePause];
    ExpectColors(name_line, 1, 1, name_end, 0, 6);
    // The gap up to column 59 stays out of the highlight: 48 columns for the empty name and 19 for
    // the long one.
    ExpectColors(name_line, 1, name_end + 1, 59 - name_end, 7, 0);
    ExpectColors(name_line, 1, 60, 13, 14, 0);
    ExpectColors(name_line, 2, 1, 78, 6, 0);
    ExpectText(name_line, 11, 14, "The name of your document.");
    ExpectText(name_line, 19, 10, "╚═══════════════════════════════════");
    // Captions are added one at a time, so the one for the message area must not be there while
    // the name line is lit.
    EXPECT_EQ(name_line.RowText(13).find("Screen"), std::string::npos);

    const auto& message = fixture.device.pauses[kMessageAreaPause];
    // The name line must be back at rest before the next element lights up, while its caption
    // stays in the box.
    ExpectColors(message, 1, 1, name_end, 6, 0);
    ExpectText(message, 1, 60, "Overtype Mode");
    ExpectColors(message, 1, 60, 13, 0, 6);
    ExpectColors(message, 1, 73, 8, 7, 0);
    ExpectText(message, 11, 14, "The name of your document.");
    ExpectText(message, 13, 14, "Screen messages.");
  }
}

TEST(EditingScreen, PageLineShiftsTheTimeAndDateOneColumnAfterItsHighlight) {
  struct Case {
    std::string typed;
    std::string number;
  };
  // The position is the number of typed letters plus one. Eleven letters give 12, the case in
  // which the number grows by a digit.
  for (const Case& c : {Case{"", " 1 "}, Case{"ab", " 3 "}, Case{"abcdefghijk", " 12 "}}) {
    SCOPED_TRACE("typed \"" + c.typed + "\"");
    EditingFixture fixture;
    ASSERT_EQ(
        fixture.Play(Keys(
            {kToTyping, Typed(c.typed), {keys::kReturn}, kToNameLine, {keys::kSpace, keys::kSpace, keys::kSpace}})),
        Stop::kWaitingForKey);
    ASSERT_EQ(fixture.device.pauses.size(), static_cast<std::size_t>(kPauses));
    // The line ends at column 79 for " 1 " and at column 80 for " 12 ".
    const int line_end = 76 + static_cast<int>(c.number.size());

    const auto& highlighted = fixture.device.pauses[kPageLinePause];
    // While it is highlighted the line still has its first layout; the shift by one column comes
    // with the repainting afterwards.
    ExpectText(highlighted, 2, 1, kPageLineUpToPosition + c.number);
    ExpectColors(highlighted, 2, 1, line_end, 0, 6);
    // With a two-digit number the highlight reaches the edge of the screen and no column is left
    // to check.
    if (line_end < 80) {
      ExpectColors(highlighted, 2, line_end + 1, 80 - line_end, 7, 0);
    }
    ExpectColors(highlighted, 1, 60, 13, 14, 0);  // the message area is back at rest
    ExpectText(highlighted, 15, 14, "The time, date, and your current page and line number.");

    // Stopped at the ruler's wait.
    const auto& screen = fixture.screen();
    ExpectText(screen, 2, 1, kRestoredPageLine + c.number);
    ExpectColors(screen, 2, 1, line_end, 6, 0);
    ExpectText(screen, 2, 2, "3:31pm");
    ExpectText(screen, 2, 11, "10-3-86");
    ExpectText(screen, 2, 38, "Page    1    Line   1 /   53   Position");
    // Only the margin letters L and R are lit; the 77 dots between them keep their colour.
    ExpectColors(screen, 3, 1, 1, 0, 6);
    ExpectColors(screen, 3, 2, 77, 7, 0);
    ExpectColors(screen, 3, 79, 1, 0, 6);
    ExpectText(screen, 17, 14, "Left and right margins.");
    ExpectText(screen, 19, 10, "╚═══════════════Press any key to continue.");
  }
}

TEST(EditingScreen, SceneEndsWithTheTypedTextTheCaptionsAndThePlainRuler) {
  EditingFixture fixture;
  ASSERT_EQ(fixture.Play(WholeScene()), Stop::kReturned);
  const auto& screen = fixture.screen();
  // The heading and the name take 23 columns, so 36 blanks bring the message area to column 60.
  ExpectRow(screen, 1, "Editing:  DEMO DOCUMENT" + std::string(36, ' ') + "Overtype Mode");
  ExpectColors(screen, 1, 1, 23, 6, 0);
  ExpectColors(screen, 1, 60, 13, 14, 0);
  ExpectRow(screen, 2, kRestoredPageLine + " 4");
  // The margin letters have lost their highlight, so the ruler is in one colour again over its 79
  // columns.
  ExpectColors(screen, 3, 1, 79, 7, 0);
  ExpectRow(screen, 5, "Kim■");
  ExpectText(screen, 11, 14, "The name of your document.");
  ExpectText(screen, 13, 14, "Screen messages.");
  ExpectText(screen, 15, 14, "The time, date, and your current page and line number.");
  ExpectText(screen, 17, 14, "Left and right margins.");
  ExpectBoxSides(screen, 10, 19);
  EXPECT_EQ(screen.cursor_shape(), toolkit::kHiddenCursor);
}

TEST(EditingScreen, NoteOnTheTopLinesStaysInsideTheBoxAndEndsWithAColon) {
  EditingFixture fixture;
  // Return straight away ends the typing with nothing typed, which is the shortest way to the note
  // on the top lines.
  ASSERT_EQ(fixture.Play(Keys({kToTyping, {keys::kReturn}})), Stop::kWaitingForKey);
  const auto& screen = fixture.screen();
  ExpectBoxSides(screen, 10, 19);
  for (int row = 12; row <= 15; ++row) {
    // A character at column 14 and a blank at 13 show that the line starts at the margin of the
    // note.
    EXPECT_NE(screen.at(row, 14).character, ' ') << "row " << row;
    EXPECT_EQ(screen.at(row, 13).character, ' ') << "row " << row;
  }
  // The search begins at the last column inside the box and moves left over the blanks. The limit
  // at column 14 ends it even if the row is blank, and the check for the colon then fails.
  int last = 67;
  while (last > 14 && screen.at(15, last).character == ' ') --last;
  EXPECT_EQ(screen.at(15, last).character, ':');
  ExpectText(screen, 19, 10, "╚═══════════════Press any key to continue.");
}

}  // namespace
}  // namespace zewp::lesson1b
