// The whole set in one pseudo-terminal, as a learner meets it: tutor, logo, the Tutorial
// Directory, Lesson One's opening, logo again, Lesson One's main part, the Tutorial Directory
// again and out. Every program is started through a wrapper that logs the block it receives, so
// the walk sees the block at each hand-over, and the terminal modes before the first program and
// after the last.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "harness/pty_session.h"
#include "harness/scratch_bin.h"
#include "toolkit/shared_state.h"

namespace zewp::e2e {
namespace {

namespace fs = std::filesystem;

const char* const kSet[] = {"tutor", "logo", "menu", "LSN1X", "LSN1B"};

std::string ShellQuoted(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

std::string ReadWholeFile(const fs::path& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The set in a scratch directory, each real program copied there as ".<name>" and wrapped by a
// script "<name>" that logs "<name> <block>" and then executes the copy under its own name. A
// hand-over runs the sibling beside the running executable, which is the copy, so every hand-over
// goes through a wrapper again. The wrapper of tutor, where the walk begins, runs its program as a
// child instead, to note the terminal modes before it and after the last program of the chain.
class WrappedSet {
 public:
  WrappedSet() {
    for (const std::string name : kSet) {
      const fs::path real = bin_.directory() / ("." + name);
      fs::copy_file(fs::canonical(BuiltProgram(name)), real);
      fs::permissions(real, fs::perms::owner_all);
      const std::string log_line =
          "printf '%s %s\\n' " + name + " \"${ZEWP_TUTORIAL_STATE-(unset)}\" >> " + Quoted(kLog) + "\n";
      const std::string run_real = "exec -a " + name + " " + ShellQuoted(real.string());
      std::string script = "#!/bin/bash\n" + log_line;
      if (name == "tutor") {
        script += "stty -g > " + Quoted(kModesBefore) + "\n";
        script += "(" + run_real + ")\nstatus=$?\n";
        script += "stty -g > " + Quoted(kModesAfter) + "\nexit $status\n";
      } else {
        script += run_real + "\n";
      }
      const fs::path wrapper = bin_.Path(name);
      std::ofstream(wrapper) << script;
      fs::permissions(wrapper, fs::perms::owner_all);
    }
  }

  std::string Path(const std::string& name) const { return bin_.Path(name); }

  struct Start {
    std::string program;
    std::string block;  // the hexadecimal text of ZEWP_TUTORIAL_STATE
  };
  std::vector<Start> Starts() const {
    std::vector<Start> starts;
    std::istringstream lines(ReadWholeFile(bin_.directory() / kLog));
    Start start;
    while (lines >> start.program >> start.block) starts.push_back(start);
    return starts;
  }
  std::string ModesBefore() const { return ReadWholeFile(bin_.directory() / kModesBefore); }
  std::string ModesAfter() const { return ReadWholeFile(bin_.directory() / kModesAfter); }

 private:
  static constexpr const char* kLog = "starts.log";
  static constexpr const char* kModesBefore = "modes-before";
  static constexpr const char* kModesAfter = "modes-after";

  std::string Quoted(const char* file) const { return ShellQuoted((bin_.directory() / file).string()); }

  ScratchBin bin_;
};

const std::string kLsn1bTitle = " 3:00pm   10-3-86                ZU RUZE VERADIDAZU      Version 1.3a (9/30/86)";
const std::string kMenuBar = " Edit  Print  Create  Delete  Copy  Rename  Move  Archive  Folder  Utilities";
const std::string kDirectoryHeading = "T U T O R I A L   D I R E C T O R Y";
const std::string kLogoCard = "Z E W P";

// The block the walk starts tutor with: values in every field that none of the programs writes,
// and a pacing factor that Lesson One must set back to 1.
toolkit::SharedState StartingBlock() {
  toolkit::SharedState state;
  state.Reserved1 = {0x5a, 0xa5, 0x01, 0xfe};
  state.Reserved2 = {0x80, 0x7f, 0xc3, 0x3c};
  state.PacingFactor = 3;
  return state;
}

struct ExpectedStart {
  std::string program;
  toolkit::SharedState block;
};

// Who is started, in order, and the block each one must receive: each program changes only what
// it writes at start-up or on the monitor answer.
std::vector<ExpectedStart> ExpectedStarts() {
  std::vector<ExpectedStart> starts;
  toolkit::SharedState block = StartingBlock();
  starts.push_back({"tutor", block});
  block.ProgramName = "tutor";
  block.TutorFlag = 1;
  block.ColorMonitor = 1;  // the answer y
  starts.push_back({"logo", block});
  block.ProgramName = "logo";
  starts.push_back({"menu", block});
  block.ProgramName = "menu";
  starts.push_back({"LSN1X", block});
  block.ProgramName = "LSN1X";
  block.LessonFlag = 1;
  block.PacingFactor = 1;
  block.LessonValue = 5;
  block.ColorAdapter = 1;  // the terminal shows colours
  starts.push_back({"logo", block});
  block.ProgramName = "logo";
  starts.push_back({"LSN1B", block});
  block.ProgramName = "LSN1B";
  starts.push_back({"menu", block});
  return starts;
}

void AnswerTheMonitorQuestion(PtySession& s) {
  ASSERT_TRUE(s.WaitForRow(14, "Are you using a color monitor? "));
  EXPECT_EQ(s.RowText(18), "1. If yes, type y");
  EXPECT_EQ(s.RowText(20), "2. Press RETURN (◄─┘) on the right side of the keyboard.");
  s.Send("y");
  ASSERT_TRUE(s.WaitForRow(14, "Are you using a color monitor? y"));
  s.Press(keys::kReturn);
}

// The logo card; a key cuts it short.
void SkipTheLogo(PtySession& s) {
  ASSERT_TRUE(s.WaitForRow(9, kLogoCard));
  s.Send(" ");
}

void ChooseFromTheDirectory(PtySession& s, const char* key) {
  ASSERT_TRUE(s.WaitForRow(3, kDirectoryHeading));
  ASSERT_TRUE(s.WaitForRow(19, "Press the number of your choice."));
  s.Send(key);
}

void PlayTheLessonOpening(PtySession& s) {
  ASSERT_TRUE(s.WaitForRow(3, "L E S S O N   O N E"));
  ASSERT_TRUE(s.WaitForRow(23, "Press any key to continue."));
  s.Send("x");
  ASSERT_TRUE(s.WaitForRow(9, "When you started the Tutorial, you"));
  s.Send("     ");  // the recap's five pauses
  ASSERT_TRUE(s.WaitForRow(20, "Press any key to continue."));
  s.Send("x");

  ASSERT_TRUE(s.WaitForRow(21, "C>"));
  s.Send("cd\\zewp");
  ASSERT_TRUE(s.WaitForRow(10, "2. Press the RETURN (◄─┘) key."));
  s.Press(keys::kReturn);
  ASSERT_TRUE(s.WaitForRow(12, "3. Type ze c c"));
  s.Send("ze c c");
  ASSERT_TRUE(s.WaitForRow(14, "4. Press the RETURN (◄─┘) key."));
  // The start-up box with both commands typed below it.
  EXPECT_EQ(s.RowText(1), "         This lesson simulates loading ZEWP.");
  EXPECT_EQ(s.RowText(4), "               ╔═════════════════════════════════════╗");
  EXPECT_EQ(s.RowText(6), "               ║ When you see the DOS prompt C>,     ║");
  EXPECT_EQ(s.RowText(8), "               ║   1. Type cd\\zewp                   ║");
  EXPECT_EQ(s.RowText(16), "               ╚═════════════════════════════════════╝");
  EXPECT_EQ(s.RowText(19), "                 Follow the instructions in the box.");
  EXPECT_EQ(s.RowText(21), "C>cd\\zewp");
  EXPECT_EQ(s.RowText(23), "C>ze c c");
  s.Press(keys::kReturn);
}

// LSN1B by its shortest road: the tours skipped through, the name and the text typed, the
// document closed and ZEWP left.
void PlayTheLessonMainPart(PtySession& s, const std::string& typed_name, const std::string& stored_name) {
  ASSERT_TRUE(s.WaitForRow(2, kLsn1bTitle));
  // Real colours only because tutor's answer and LSN1X's adapter check both arrived.
  EXPECT_TRUE(s.HasColors(2, 1, 79, TerminalColor(6), 0));
  s.Send("  x   xx x");  // the Document Directory tour

  ASSERT_TRUE(s.WaitForRow(21, kMenuBar));
  s.Send("xx");
  ASSERT_TRUE(s.WaitForRow(19, "Press any other key when you've finished."));
  s.Send("x");  // ends the Main Menu tour at once
  ASSERT_TRUE(s.WaitForRow(18, "Press any key to continue."));
  EXPECT_EQ(s.RowText(2), kLsn1bTitle);
  EXPECT_EQ(s.RowText(21), kMenuBar);
  EXPECT_TRUE(s.HasColors(21, 2, 4, TerminalColor(0), TerminalColor(6)));
  EXPECT_EQ(s.RowText(23), " Edit a document.");
  s.Send("x");

  ASSERT_TRUE(s.WaitForRow(15, "to Create."));
  s.Press(keys::kRight);
  s.Press(keys::kRight);
  s.Press(keys::kReturn);
  ASSERT_TRUE(s.WaitForRow(23, "Enter Document Name: "));
  s.Send(typed_name);
  s.Press(keys::kReturn);
  ASSERT_TRUE(s.WaitForRow(1, "Opening document"));
  s.Send("x");

  // The name starts in column 11, on the third blank after "Editing:".
  ASSERT_TRUE(s.WaitForRow(1, "Editing:  " + stored_name));
  s.Send("x ");  // the first note, the plain keyboard's pause
  ASSERT_TRUE(s.WaitForRow(21, "Type your name"));
  s.Send("Walk");
  ASSERT_TRUE(s.WaitForRow(5, "Walk■"));
  s.Press(keys::kReturn);
  ASSERT_TRUE(s.WaitForRow(15, "following:"));
  s.Send("x   x");  // the note, three pauses on the top lines, the ruler's note

  ASSERT_TRUE(s.WaitForRow(14, "ESCAPE (Esc)"));
  s.Press(keys::kEscape);
  ASSERT_TRUE(s.WaitForRow(1, "End Edit?"));
  s.Press(keys::kReturn);
  ASSERT_TRUE(s.WaitForRow(10, "C L O S I N G  D O C U M E N T"));
  s.Send(" ");

  ASSERT_TRUE(s.WaitForRow(10, " 1     10-3-86   3:31p    10-3-86   3:03p"));
  EXPECT_EQ(s.RowText(10),
            stored_name + std::string(38 - stored_name.size(), ' ') + " 1     10-3-86   3:31p    10-3-86   3:03p");
  s.Send("xx");  // what has changed, how to leave
  ASSERT_TRUE(s.WaitForRow(13, "Escape (Esc)"));
  s.Press(keys::kEscape);
  ASSERT_TRUE(s.WaitForRow(1, "Return to DOS?"));
  s.Press(keys::kReturn);
  ASSERT_TRUE(s.WaitForRow(17, "Then you could switch the system off."));
  s.Send("x");

  ASSERT_TRUE(s.WaitForRow(10, "This completes Lesson One."));
  EXPECT_EQ(s.RowText(13), "              Press any key to return to the Tutorial Directory.");
  s.Send("x");
}

TEST(WalkE2e, TheWholeSetInOneTerminalPassesTheBlockAlongAndGivesTheTerminalBack) {
  WrappedSet set;
  PtyOptions options{.program = set.Path("tutor")};
  options.environment[toolkit::kStateVariable] = toolkit::EncodeState(StartingBlock());
  PtySession s(options);

  ASSERT_NO_FATAL_FAILURE(AnswerTheMonitorQuestion(s));
  ASSERT_NO_FATAL_FAILURE(SkipTheLogo(s));
  ASSERT_NO_FATAL_FAILURE(ChooseFromTheDirectory(s, "1"));
  ASSERT_NO_FATAL_FAILURE(PlayTheLessonOpening(s));
  ASSERT_NO_FATAL_FAILURE(SkipTheLogo(s));
  ASSERT_NO_FATAL_FAILURE(PlayTheLessonMainPart(s, "walk note", "WALK NOTE"));
  ASSERT_NO_FATAL_FAILURE(ChooseFromTheDirectory(s, "2"));
  EXPECT_EQ(s.WaitForExit(), ExitStatus::Exited(0));

  // Every program received the block as the one before it left it.
  const std::vector<WrappedSet::Start> starts = set.Starts();
  const std::vector<ExpectedStart> expected = ExpectedStarts();
  ASSERT_EQ(starts.size(), expected.size());
  for (std::size_t i = 0; i < starts.size(); ++i) {
    SCOPED_TRACE("start " + std::to_string(i + 1) + ", " + expected[i].program);
    EXPECT_EQ(starts[i].program, expected[i].program);
    const toolkit::StateDecoding decoded = toolkit::DecodeState(starts[i].block);
    ASSERT_TRUE(decoded.state) << decoded.fault << " in " << starts[i].block;
    EXPECT_TRUE(*decoded.state == expected[i].block)
        << "received " << starts[i].block << "\nexpected " << toolkit::EncodeState(expected[i].block);
  }

  // The terminal is given back as tutor found it: its modes, the normal screen, the cursor.
  EXPECT_FALSE(set.ModesBefore().empty());
  EXPECT_EQ(set.ModesAfter(), set.ModesBefore());
  EXPECT_FALSE(s.AlternateScreen());
  EXPECT_TRUE(s.CursorVisible());
}

}  // namespace
}  // namespace zewp::e2e
