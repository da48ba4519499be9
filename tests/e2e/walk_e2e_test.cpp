// The whole set in one pseudo-terminal, as a learner meets it, by the walk of Lesson One: tutor,
// logo, the Tutorial Directory, Lesson One's opening, logo again, Lesson One's main part, the
// Tutorial Directory again and out. Every program is started through a wrapper that logs the block it receives, so
// the walk sees the block at each hand-over, and the terminal modes before the first program and
// after the last; and every screen is read as a screen reader reads it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "harness/pty_session.h"
#include "harness/scratch_bin.h"
#include "harness/walk_player.h"
#include "programs/program_table.h"
#include "scripted/scripted_device.h"
#include "toolkit/lesson.h"
#include "toolkit/shared_state.h"

namespace zewp::e2e {
namespace {

namespace fs = std::filesystem;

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
    for (const toolkit::Program& program : programs::AllPrograms()) {
      const std::string name(program.name);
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

// Who is started, in order, and the block each one must receive: each hand-over of the walk
// changes only the fields it says.
std::vector<ExpectedStart> ExpectedStarts() {
  const std::span<const Walk> parts = programs::LessonOneWalks();
  std::vector<ExpectedStart> starts{{std::string(parts.front().program), StartingBlock()}};
  for (const Walk& part : parts) {
    if (part.hands_over_to.empty()) break;
    starts.push_back({std::string(part.hands_over_to), programs::BlockHandedOn(part, starts.back().block)});
  }
  return starts;
}

// What the terminal shows beyond the walk's own rows, at a part's first screen (no step) or after
// a step: the texts around the answers, the colours that say which block arrived.
void CheckBeyondTheWalk(PtySession& s, const Walk& part, const WalkStep* step) {
  const std::string_view after = step ? step->shows : "";
  if (part.program == "tutor" && !step) {
    EXPECT_EQ(s.RowText(18), "1. If yes, type y");
    EXPECT_EQ(s.RowText(20), "2. Press RETURN (◄─┘) on the right side of the keyboard.");
  } else if (part.program == "menu" && !step) {
    EXPECT_NE(s.RowText(3).find("T U T O R I A L   D I R E C T O R Y"), std::string::npos);
  } else if (part.program == "LSN1X" && !step) {
    EXPECT_NE(s.RowText(3).find("L E S S O N   O N E"), std::string::npos);
  } else if (part.program == "LSN1X" && after == "4. Press the RETURN (◄─┘) key.") {
    // The start-up box with both commands typed below it.
    EXPECT_EQ(s.RowText(1), "         This lesson simulates loading ZEWP.");
    EXPECT_EQ(s.RowText(4), "               ╔═════════════════════════════════════╗");
    EXPECT_EQ(s.RowText(6), "               ║ When you see the DOS prompt C>,     ║");
    EXPECT_EQ(s.RowText(8), "               ║   1. Type cd\\zewp                   ║");
    EXPECT_EQ(s.RowText(16), "               ╚═════════════════════════════════════╝");
    EXPECT_EQ(s.RowText(19), "                 Follow the instructions in the box.");
    EXPECT_EQ(s.RowText(21), "C>cd\\zewp");
    EXPECT_EQ(s.RowText(23), "C>ze c c");
  } else if (part.program == "LSN1B" && !step) {
    // Real colours only because tutor's answer and LSN1X's adapter check both arrived.
    EXPECT_TRUE(s.HasColors(2, 1, 79, TerminalColor(6), 0));
  } else if (part.program == "LSN1B" && after == "This is the complete Document Directory") {
    EXPECT_EQ(s.RowText(2), part.arrival.shows);
    EXPECT_EQ(s.RowText(21), " Edit  Print  Create  Delete  Copy  Rename  Move  Archive  Folder  Utilities");
    EXPECT_TRUE(s.HasColors(21, 2, 4, TerminalColor(0), TerminalColor(6)));
    EXPECT_EQ(s.RowText(23), " Edit a document.");
  } else if (part.program == "LSN1B" && after == "You have just created a document.") {
    // The name starts in column 11, on the third blank after "Editing:".
    EXPECT_EQ(s.Text(1, 1, 14), "Editing:  DEMO");
  } else if (part.program == "LSN1B" && after == "More of the disk is in use now") {
    // The name as typed, in capitals, with the times of its creation and its closing.
    EXPECT_EQ(s.RowText(10), "DEMO" + std::string(34, ' ') + " 1     10-3-86   3:31p    10-3-86   3:03p");
  } else if (part.program == "LSN1B" && after == "This completes Lesson One.") {
    EXPECT_EQ(s.RowText(13), "              Press any key to return to the Tutorial Directory.");
  }
}

// Where the scripted device's run of the walk has the focus at that wait: the cursor where the
// learner sees it, else where the speech took the listener.
toolkit::CellPlace FocusOnTheWalk(const Walk& part, const WalkStep* step) {
  scripted::ScriptedDevice device;
  device.set_stop_at_any_wait(true);
  device.set_programs(programs::AllPrograms());
  if (step) device.TypeAhead(programs::WalkUntil(part.program, step->shows));
  toolkit::Lesson lesson(device, programs::BlockArrivingAt(part), programs::ProgramNamed(part.program));
  scripted::RunScript(lesson, [](toolkit::Lesson& l) { toolkit::PlayProgram(l.program(), l); });
  return lesson.screen().focus();
}

// What a screen reader reads of the terminal: 25 lines on every screen, none going on from the
// row above (VTE would join a wrapped row and the next into one line), and the cursor, hidden or
// not, at the focus.
void CheckAsAScreenReaderReadsIt(PtySession& s, const Walk& part, const WalkStep* step) {
  EXPECT_EQ(s.ContinuedRows(), std::vector<int>{}) << s.ScreenText();
  if (step && step->row == 0) return;  // the next program's screen
  const toolkit::CellPlace focus = FocusOnTheWalk(part, step);
  EXPECT_EQ(s.Cursor(), (CursorPosition{focus.row, focus.column}));
}

TEST(WalkE2e, TheWholeSetInOneTerminalPassesTheBlockAlongAndGivesTheTerminalBack) {
  WrappedSet set;
  PtyOptions options{.program = set.Path("tutor")};
  options.environment[toolkit::kStateVariable] = toolkit::EncodeState(StartingBlock());
  PtySession s(options);

  try {
    PlayWalk(s, programs::LessonOneWalks(), [&](const Walk& part, const WalkStep* step) {
      SCOPED_TRACE(std::string(part.program) + (step ? ", after \"" + std::string(step->shows) + "\"" : ""));
      CheckBeyondTheWalk(s, part, step);
      CheckAsAScreenReaderReadsIt(s, part, step);
    });
  } catch (const std::runtime_error& fault) {
    FAIL() << fault.what();
  }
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
