// The speech on the walk's own screens: each part of the walk played on the scripted device, keys
// typed ahead, and what the console announced at each wait read as words: screen in, words out.
// Drawing, rulers and runs of a symbol left out; key labels as words; the symbols to type as
// words; columns one after the other; what the learner must do last; the selected item alone
// called selected; the end-lesson question with its keys; wrong and refused keys in words; the
// end; and nothing of what the learner types. And where the focus is on those screens.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "programs/lesson_one_walk.h"
#include "programs/program_table.h"
#include "scripted/scripted_device.h"
#include "support/test_program.h"
#include "toolkit/speech/characters.h"
#include "toolkit/speech/speech_view.h"

namespace zewp::programs {
namespace {

using toolkit::CellPlace;
using toolkit::Key;
namespace keys = toolkit::keys;
namespace speech = toolkit::speech;

constexpr std::string_view kArrival = "arrival";

// What was said as a program came to a wait of the walk: at its arrival or after a step's key.
struct SaidAt {
  std::string_view program;
  std::string_view shows;  // the step's, or kArrival
  std::string said;        // the announcements there, one line each
};

// Every part played with its keys typed ahead, as a learner who knows the way.
std::vector<SaidAt> SayTheWalk(bool pauses_hold = false) {
  std::vector<SaidAt> walk;
  toolkit::SharedState block;
  for (const Walk& part : LessonOneWalks()) {
    scripted::ScriptedDevice device;
    device.set_programs(AllPrograms());
    device.set_pauses_hold(pauses_hold);
    device.TypeAhead(part.steps);
    toolkit::Lesson lesson(device, block, ProgramNamed(part.program));
    testing::PlayWholeProgram(lesson);
    const std::size_t first = walk.size();
    walk.push_back({part.program, kArrival, {}});
    for (const WalkStep& step : part.steps) walk.push_back({part.program, step.shows, {}});
    for (const scripted::AnnouncementRecord& record : device.announcements()) {
      std::string& said = walk[first + record.keys_read].said;
      said += (said.empty() ? "" : "\n") + record.words;
    }
    if (device.hand_over() && !device.hand_over()->program.empty()) block = device.hand_over()->state;
  }
  return walk;
}

const std::vector<SaidAt>& TheWalkSaid() {
  static const std::vector<SaidAt> walk = SayTheWalk();
  return walk;
}

std::string SaidAtStep(std::string_view program, std::string_view shows) {
  for (const SaidAt& at : TheWalkSaid()) {
    if (at.program == program && at.shows == shows) return at.said;
  }
  ADD_FAILURE() << "the walk has no wait of " << program << " showing " << shows;
  return {};
}

std::string Lines(std::initializer_list<std::string_view> lines) {
  std::string text;
  for (const std::string_view line : lines) text += (text.empty() ? "" : "\n") + std::string(line);
  return text;
}

TEST(SpeechOfTheWalk, SaysWhatIsNewOnEachScreenAsWords) {
  struct Case {
    std::string_view name;
    std::string_view program;
    std::string_view shows;
    std::string says;
  };
  const Case cases[] = {
      {"the Document Directory: no rulers, the date and the time as words", "LSN1B", kArrival,
       Lines({"3 pm October 3, 1986 ZU RUZE VERADIDAZU Version 1.3a, September 30, 1986",
              "CURRENT FOLDER, INITIAL DOCUMENT FOLDER CURRENT DRAWER, B",
              "The Document Directory has appeared. It lists information about every document you write."})},
      {"the title line lit to point it out: said, not called selected", "LSN1B", "Title Line",
       Lines({"3 pm October 3, 1986 ZU RUZE VERADIDAZU Version 1.3a, September 30, 1986",
              "The Title Line shows the time, the date and the version of ZEWP that you are using."})},
      {"a highlighted column heading alone", "LSN1B", "The number of pages in each document.",
       Lines({"Pages", "The number of pages in each document."})},
      {"the selected document", "LSN1B", "Standard Document",
       Lines({"Standard Document 1 October 3, 1986 3 pm October 1, 1986 3 pm, selected",
              "The Standard Document is the first document in the directory. It is always listed, whatever other "
              "documents you create.",
              "Press any key to continue."})},
      {"the gauge: its percent said, not called selected", "LSN1B", "2% FULL",
       Lines({"2 percent FULL", "Press any key to continue."})},
      {"the editing screen: no ruler \"L····R\", no line of hyphens, no frame, no marks", "LSN1B",
       "You have just created a document.",
       Lines({"Editing, DEMO Overtype Mode 3 31 pm October 3, 1986 Page 1 Line 1 slash 53 Position 1",
              "You have just created a document. In ZEWP you would start typing at this point, anything from a few "
              "sentences to a whole book.",
              "Press any key to continue."})},
      {"a title set letter by letter, as its words", "LSN1B", "C L O S I N G  D O C U M E N T", "CLOSING DOCUMENT"},
      {"RETURN (◄─┘) as Return", "LSN1X", "2. Press the RETURN (◄─┘) key.", "2. Press the Return key."},
      {"RIGHT ARROW (→) as Right Arrow, the instruction after the text before it", "LSN1B",
       "Now that you know the Document Directory",
       Lines({"Now that you know the Document Directory and the Main Menu, you are ready to create your first "
              "document.",
              "Press the Right Arrow key to move the selector to Create."})},
      {"EXECUTE (+) with the plus key, its \"key\" on the next row; the question last", "LSN1B", "Return to DOS?",
       Lines({"The message in the upper right corner of the screen asks you a question, Return to DOS? 2. Press the "
              "Return or Execute key, the plus key, to say Yes.",
              "Return to DOS?"})},
      {"the recap's two columns, one after the other; the prompt C> and the backslash said", "LSN1X",
       "When you started the Tutorial, you",
       Lines({"When you started the Tutorial, you",
              "1. Turned on your system. 2. Typed the time and date. 3. At the C greater than, typed cd backslash "
              "zewp. 4. At the C greater than, typed zestart"})},
      {"a column growing: only its new line", "LSN1X", "1. Turn on your system.", "1. Turn on your system."},
      {"the DOS prompt named, the command to type said whole", "LSN1X", "1. Type cd\\zewp",
       Lines({"This lesson simulates loading ZEWP.", "When you see the DOS prompt C greater than,",
              "Follow the instructions in the box.", "C greater than", "1. Type cd backslash zewp"})},
      {"a list's items and cases set apart where their lines do not end a sentence", "tutor", kArrival,
       Lines({"NOTE", "During any lesson, a beep sounds whenever you press a wrong key.",
              "If you are sure you pressed the right key and still hear beeps",
              "Press the CAPS LOCK key once and try again. or Press the NUM LOCK key once and try again.",
              "Are you using a color monitor?",
              "1. If yes, type y. If no, type n. 2. Press Return on the right side of the keyboard."})},
      {"a table's rows read across, the prompt last", "menu", kArrival,
       Lines({"TUTORIAL DIRECTORY", "Choose a lesson, or leave the tutorial",
              "1 Lesson One Creating a Document about 8 minutes",
              "3 Lesson One from the Document Directory about 6 minutes", "2 Leave the tutorial, or press ESCAPE.",
              "Press the number of your choice."})},
      {"the whole Main Menu lit to point it out: no item selected; the prompt after the menu below the box", "LSN1B",
       "Main Menu",
       Lines({"The Main Menu always appears at the bottom of the screen with the Document Directory. You use it to "
              "choose word processing operations such as Edit, Print, Create, Delete and Copy.",
              "Edit Print Create Delete Copy Rename Move Archive Folder Utilities", "Edit a document.",
              "Press any key to continue."})},
      {"the selector put on Edit", "LSN1B", "band called the selector.",
       Lines({"Edit, selected",
              "Whenever the Document Directory and the Main Menu are shown, Edit is preselected, it carries a bright "
              "band called the selector.",
              "Below Edit is its message, Edit a document, which tells you what the item does."})},
      {"the prompt to type a name after its note; the characters a name refuses", "LSN1B", "Enter Document Name:",
       Lines({"Enter Document Name",
              "Type a name for your new document, up to 30 characters long. Any characters except asterisk and "
              "question mark will do, for instance demo document or just your initials. Don't worry about typing "
              "errors.",
              "When the name is complete, press the Return or Execute key, the plus key."})},
      {"the selector's move: the item, selected, and its message", "LSN1B", " Create a document.",
       Lines({"Create, selected", "Create a document."})},
      {"the selector's move with the note that comes with it", "LSN1B", "EXECUTE (+) key on the",
       Lines({"Create, selected", "Create a document.",
              "Press the Return or Execute key, the plus key, on the right side of the keyboard."})},
      {"no echo: the monitor answer", "tutor", "Are you using a color monitor? y", ""},
      {"no echo: the DOS prompt", "LSN1X", "C>cd\\ze", ""},
      {"no echo: a blank at the DOS prompt", "LSN1X", "C>ze ", ""},
      {"no echo: the document's name", "LSN1B", "Name: dem", ""},
      {"no echo: the editing screen and its position", "LSN1B", "An■", ""},
      {"the end", "menu", "the end of the tutorial", std::string(toolkit::speech::kEndWords)},
  };
  for (const Case& c : cases) EXPECT_EQ(SaidAtStep(c.program, c.shows), c.says) << c.name;
}

TEST(SpeechOfTheWalk, CallsTheSelectedItemAloneSelected) {
  // Every "…, selected" names a Main Menu item or a document's row.
  const std::vector<std::string_view> selectable = {"Edit",
                                                    "Print",
                                                    "Create",
                                                    "Delete",
                                                    "Copy",
                                                    "Rename",
                                                    "Move",
                                                    "Archive",
                                                    "Folder",
                                                    "Utilities",
                                                    "Standard Document 1 October 3, 1986 3 pm October 1, 1986 3 pm",
                                                    "DEMO 1 October 3, 1986 3 31 pm October 3, 1986 3 03 pm"};
  std::vector<std::string> selected;
  for (const SaidAt& at : TheWalkSaid()) {
    for (std::size_t end = at.said.find(", selected"); end != std::string::npos;
         end = at.said.find(", selected", end + 1)) {
      const std::size_t line = at.said.rfind('\n', end);
      const std::size_t start = line == std::string::npos ? 0 : line + 1;
      selected.push_back(at.said.substr(start, end - start));
    }
  }
  for (const std::string& item : selected) {
    EXPECT_NE(std::find(selectable.begin(), selectable.end(), item), selectable.end()) << item;
  }
  // The tour's ten moves, the two on the way to Create, Edit at the selector's note, the Standard
  // Document, and the new document with Edit on the closing directory.
  EXPECT_EQ(selected.size(), 16u);
}

TEST(SpeechOfTheWalk, SaysNoDrawingNoRunOfASymbolNoKeyCapAndNoSymbolToTypeAsItself) {
  for (const SaidAt& at : TheWalkSaid()) {
    const std::u32string said = speech::Unicode(at.said);
    for (std::size_t i = 0; i < said.size(); ++i) {
      const char32_t ch = said[i];
      const bool drawing = ch >= 0x2500 && ch <= 0x25FF;
      const bool symbol_to_type = std::u32string_view(U"\\>/%*+").find(ch) != std::u32string_view::npos;
      const bool run = i >= 2 && ch == said[i - 1] && ch == said[i - 2] && !speech::IsLetterOrDigit(ch);
      EXPECT_FALSE(drawing || symbol_to_type || run) << at.shows << ": " << at.said;
    }
  }
}

TEST(SpeechOfTheWalk, SaysNothingWhereTheLearnerOnlyTypes) {
  int typing = 0;
  for (const SaidAt& at : TheWalkSaid()) {
    const bool types = (at.shows.starts_with("C>") && at.shows.size() > 2) || at.shows.starts_with("Name: ") ||
                       at.shows.ends_with("■") || at.shows == "Are you using a color monitor? y";
    if (!types) continue;
    ++typing;
    EXPECT_EQ(at.said, "") << at.shows;
  }
  EXPECT_EQ(typing, 19);  // the walk's typing steps
}

// What the typing wrote, part by part: every character the learner types into the screen, the
// blanks of "ze c c" too; nothing of the keys that only answer.
TEST(SpeechOfTheWalk, GivesWhatTheTypingWroteAsItsEcho) {
  std::vector<std::string> echoes;
  toolkit::SharedState block;
  for (const Walk& part : LessonOneWalks()) {
    scripted::ScriptedDevice device;
    device.set_programs(AllPrograms());
    device.TypeAhead(part.steps);
    toolkit::Lesson lesson(device, block, ProgramNamed(part.program));
    testing::PlayWholeProgram(lesson);
    std::string echo;
    for (const scripted::AnnouncementRecord& record : device.typing_echoes()) echo += record.words;
    echoes.push_back(echo);
    if (device.hand_over() && !device.hand_over()->program.empty()) block = device.hand_over()->state;
  }
  EXPECT_EQ(echoes, (std::vector<std::string>{"y", "", "", "cd\\zewpze c c", "", "demoAnn", ""}));
}

TEST(SpeechOfTheWalk, SaysWhatToDoLast) {
  constexpr std::string_view kPrompt = "Press any key to continue.";
  int prompts = 0;
  for (const SaidAt& at : TheWalkSaid()) {
    if (at.said.find(kPrompt) == std::string::npos) continue;
    ++prompts;
    EXPECT_TRUE(at.said.ends_with(kPrompt)) << at.shows << ": " << at.said;
  }
  EXPECT_GT(prompts, 10);
}

// With Hold pauses the walk says the same, and each timed pause's wait ends with its words: the
// waits that the walk answers with Space outside the typing.
TEST(SpeechOfTheWalk, SaysAtEachHeldPauseThatSpaceGoesOn) {
  const std::vector<SaidAt> held = SayTheWalk(true);
  const std::vector<SaidAt>& timed = TheWalkSaid();
  ASSERT_EQ(held.size(), timed.size());
  const std::string held_words(speech::kHeldPauseWords);
  int pauses = 0;
  for (std::size_t i = 0; i + 1 < held.size(); ++i) {
    if (held[i].said == timed[i].said) continue;
    ++pauses;
    EXPECT_EQ(held[i].said, timed[i].said.empty() ? held_words : timed[i].said + "\n" + held_words) << held[i].shows;
    const Walk& part = WalkPart(held[i + 1].program);
    EXPECT_EQ(held[i + 1].program, held[i].program) << "the next key is the same program's";
    const auto step = std::find_if(part.steps.begin(), part.steps.end(),
                                   [&](const WalkStep& s) { return s.shows == held[i + 1].shows; });
    ASSERT_NE(step, part.steps.end());
    EXPECT_EQ(step->key, keys::kSpace) << held[i + 1].shows;
  }
  // The recap's five, the directory tour's six, the editing screen's five, and the title card's
  // two: held, it waits for a key as a held pause does, and a listener is told so.
  EXPECT_EQ(pauses, 18);
}

// A few screens off the walk: its first steps, then keys of their own; what is said last.
TEST(SpeechOfTheWalk, SaysWrongAndRefusedKeysAndTheEndLessonQuestionWithItsKeys) {
  struct Case {
    std::string_view program;
    std::string_view after;
    std::vector<Key> keys;
    std::string says;
  };
  const Case cases[] = {
      {"LSN1X",
       "When you started the Tutorial, you",
       {keys::kEscape},
       "Do you want to end this lesson? Return or Execute for Yes, Escape for No"},
      {"LSN1X",
       "When you started the Tutorial, you",
       {keys::kEscape, Key::Char('x')},
       Lines({speech::kRefusedKeyWords, "Return or Execute for Yes, Escape for No"})},
      {"LSN1X", "1. Type cd\\zewp", {Key::Char('x')}, std::string(speech::kWrongKeyWords)},
      {"LSN1X", "1. Type cd\\zewp", {Key::Char('x'), Key::Char('y')}, std::string(speech::kWrongKeyWords)},
      {"LSN1B", "Enter Document Name:", {Key::Char('*')}, std::string(speech::kRefusedKeyWords)},
      {"LSN1X", "When you started the Tutorial, you", {keys::kEscape, keys::kReturn}, std::string(speech::kEndWords)},
  };
  for (const Case& c : cases) {
    scripted::ScriptedDevice device;
    device.set_programs(AllPrograms());
    device.TypeAhead(WalkUntil(c.program, c.after));
    for (const Key key : c.keys) device.Press(key);
    toolkit::Lesson lesson(device, BlockArrivingAt(WalkPart(c.program)), ProgramNamed(c.program));
    testing::PlayWholeProgram(lesson);
    ASSERT_FALSE(device.announcements().empty());
    EXPECT_EQ(device.announcements().back().words, c.says) << c.after << " + " << c.keys.size() << " keys";
  }
}

// The screen at the walk's wait, with its focus.
CellPlace FocusAt(std::string_view program, std::string_view shows) {
  scripted::ScriptedDevice device;
  device.set_stop_at_any_wait(true);
  device.set_programs(AllPrograms());
  if (shows != kArrival) device.TypeAhead(WalkUntil(program, shows));
  toolkit::Lesson lesson(device, BlockArrivingAt(WalkPart(program)), ProgramNamed(program));
  testing::PlayWholeProgram(lesson);
  return lesson.screen().focus();
}

TEST(SpeechOfTheWalk, PutsTheFocusWhereTheWordsTakeTheListener) {
  struct Case {
    std::string_view program;
    std::string_view shows;
    CellPlace focus;
    std::string_view where;
  };
  const Case cases[] = {
      {"tutor", kArrival, {14, 32}, "the cursor the learner sees, after the question"},
      {"LSN1X", "C>cd", {21, 5}, "the typing at the DOS prompt"},
      {"LSN1X", "When you started the Tutorial, you", {15, 1}, "no instruction: where the lesson left the cursor"},
      {"LSN1B", "Status Line", {20, 26}, "the continue prompt on the box's edge"},
      {"LSN1B", " Create a document.", {21, 15}, "the item just selected"},
      {"LSN1B", "Enter Document Name:", {16, 13}, "the instruction said last, not the menu's selection"},
      {"LSN1B", "Name: dem", {16, 13}, "still there while the learner types"},
      {"LSN1B", "Return to DOS?", {1, 60}, "the question"},
      {"LSN1B", "More of the disk is in use now", {19, 26}, "the continue prompt, said after the selected items"},
      {"LSN1B", " Edit a document.", {21, 2}, "back on Edit, with the line that ends the tour on screen"},
      {"LSN1B", "An■", {5, 3}, "the typing on the editing screen"},
  };
  for (const Case& c : cases) EXPECT_EQ(FocusAt(c.program, c.shows), c.focus) << c.shows << ": " << c.where;

  // The end-lesson question, asked over the recap.
  scripted::ScriptedDevice device;
  device.set_stop_at_any_wait(true);
  device.TypeAhead(WalkUntil("LSN1X", "When you started the Tutorial, you")).Press(keys::kEscape);
  toolkit::Lesson lesson(device, BlockArrivingAt(WalkPart("LSN1X")), ProgramNamed("LSN1X"));
  testing::PlayWholeProgram(lesson);
  EXPECT_EQ(lesson.screen().focus(), (CellPlace{1, 50}));
}

}  // namespace
}  // namespace zewp::programs
