// What the built programs do when things go wrong around them on a real terminal: signals and
// Ctrl-C at a timed pause and at a key wait, a suspend and resume, a window made too small, a
// flood of pasted bytes and a burst of keys, and the start-up errors. Each program runs under a
// job-control shell in the pseudo-terminal, which notes the terminal's modes before and after,
// so a test sees the terminal given back exactly as it was found.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "harness/pty_session.h"
#include "harness/scratch_bin.h"
#include "harness/screen_shot.h"
#include "harness/walk_player.h"
#include "toolkit/shared_state.h"

namespace zewp::e2e {
namespace {

namespace fs = std::filesystem;

// Lines the shell leaves on the terminal's own screen, so that a test can tell it from the
// program's and see it come back.
constexpr const char* kOwnScreenLine = "faults: the terminal's own screen";
constexpr const char* kStoppedLine = "faults: the program is stopped";
constexpr const char* kStatusLine = "faults: exit status ";

// "At once": far less than the shortest timed pause a signal arrives in (5 s).
constexpr Timeout kAtOnce{3000};

// The cursor's visibility as xterm-256color's entry sets it (civis, and the end of cnorm).
constexpr std::string_view kHideCursor = "\x1b[?25l";
constexpr std::string_view kShowCursor = "\x1b[?25h";

// The parameters of the last SGR sequence (ESC [ ... m) in the bytes; none when there is none.
std::optional<std::string> LastSgrParameters(std::string_view bytes) {
  std::optional<std::string> last;
  for (std::size_t at = bytes.find("\x1b["); at != std::string_view::npos; at = bytes.find("\x1b[", at + 1)) {
    std::size_t end = at + 2;
    while (end < bytes.size() && (std::isdigit(static_cast<unsigned char>(bytes[end])) || bytes[end] == ';')) ++end;
    if (end < bytes.size() && bytes[end] == 'm') last = std::string(bytes.substr(at + 2, end - at - 2));
  }
  return last;
}

std::string ShellQuoted(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

std::optional<std::string> ReadWholeFile(const fs::path& path) {
  std::ifstream in(path);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// ---------------------------------------------------------------------------------------------
// The programs, and how a test brings each to its waits.

struct Program {
  std::string name;
  std::string next;  // the program it hands over to
  std::optional<toolkit::SharedState> state;
  // From the start to a wait for a key (the answer or any key), then past it to the next screen.
  std::function<::testing::AssertionResult(PtySession&)> to_key_wait;
  std::function<::testing::AssertionResult(PtySession&)> past_key_wait;
  // From the start into a timed pause; none for a program without one.
  std::function<::testing::AssertionResult(PtySession&)> to_timed_pause;
};

toolkit::SharedState ColorBlock(std::string_view from) {
  toolkit::SharedState state;
  state.ProgramName = std::string(from);
  state.ColorMonitor = 1;
  state.ColorAdapter = 1;
  state.TutorFlag = 1;
  return state;
}

// Where the walk of Lesson One finds each program first waiting for a key.
::testing::AssertionResult AtFirstScreen(PtySession& s, std::string_view program) {
  const programs::ScreenMark& arrival = programs::WalkPart(program).arrival;
  return s.WaitForRow(arrival.row, arrival.shows);
}

Program Tutor() {
  return Program{
      .name = "tutor",
      .next = "logo",
      .state = std::nullopt,
      .to_key_wait = [](PtySession& s) { return AtFirstScreen(s, "tutor"); },
      .past_key_wait =
          [](PtySession& s) {
            s.Send("y\r");
            // The hand-over to logo is the next step; the shell reports its status.
            return s.WaitForText(std::string(kStatusLine) + "0");
          },
      .to_timed_pause = nullptr,
  };
}

::testing::AssertionResult Lsn1xTitle(PtySession& s) { return AtFirstScreen(s, "LSN1X"); }
::testing::AssertionResult Lsn1xPastTitle(PtySession& s) {
  s.Send("x");
  return s.WaitForRow(9, "When you started the Tutorial, you");
}

Program Lsn1x() {
  return Program{
      .name = "LSN1X",
      .next = "logo",
      .state = ColorBlock("logo"),
      .to_key_wait = Lsn1xTitle,
      .past_key_wait = Lsn1xPastTitle,
      // The recap's pause of 8 seconds, after the title's any-key wait.
      .to_timed_pause =
          [](PtySession& s) {
            if (auto title = Lsn1xTitle(s); !title) return title;
            return Lsn1xPastTitle(s);
          },
  };
}

Program Lsn1b() {
  return Program{
      .name = "LSN1B",
      .next = "menu",
      .state = ColorBlock("menu"),
      // The Status Line's any-key wait, after two pauses cut short.
      .to_key_wait =
          [](PtySession& s) {
            if (auto title = AtFirstScreen(s, "LSN1B"); !title) return title;
            s.Send("  ");
            return s.WaitForRow(20, "Press any key to continue.");
          },
      .past_key_wait =
          [](PtySession& s) {
            s.Send("x");
            return s.WaitForText("The names of your documents.");
          },
      // The Document Directory's first pause of 5 seconds.
      .to_timed_pause = [](PtySession& s) { return AtFirstScreen(s, "LSN1B"); },
  };
}

std::vector<Program> AllPrograms() { return {Tutor(), Lsn1x(), Lsn1b()}; }

bool IsBuilt(const Program& program) { return fs::exists(BuiltProgram(program.name)); }

// The programs a test plays on, each one that is not built counted as a failure of the test.
std::vector<Program> BuiltPrograms() {
  std::vector<Program> built;
  for (const Program& program : AllPrograms()) {
    if (IsBuilt(program)) {
      built.push_back(program);
    } else {
      ADD_FAILURE() << program.name << " is not built";
    }
  }
  return built;
}

// ---------------------------------------------------------------------------------------------
// A program run by a job-control shell in the pseudo-terminal. The shell notes `stty -g` before
// the program, while it is stopped and after it; writes the program's pid; resumes a stopped
// program with `fg` once it is sent a line; and exits with the program's status.

struct RunOptions {
  // Shell redirections after the program's command, e.g. "< /dev/null".
  std::string redirections;
  // Changes to the environment of the default set-up; an empty value removes the variable.
  Environment environment;
  bool stand_in_next = true;
  // `stty` settings the terminal has before the program, e.g. "noflsh".
  std::string terminal_settings;
  // Built programs copied beside it, to be handed over to in place of stand-ins.
  std::vector<std::string> also_copied;
  // The program under a parent in its own process group, as `make run` starts it: a shell
  // without job control that starts it again should it fail, at most twice.
  bool under_parent = false;
  // The terminal in non-blocking mode, as some launchers leave it.
  bool non_blocking = false;
  // The program started as a hand-over leaves the terminal: raw, on the alternate screen with the
  // cursor hidden, the modes from before in ZEWP_TUTORIAL_MODES.
  bool handed_over = false;
};

class ShellRun {
 public:
  ShellRun(const Program& program, const RunOptions& options = {}) {
    bin_.CopyProgram(program.name);
    if (options.stand_in_next) bin_.AddStandIn(program.next);
    for (const std::string& name : options.also_copied) bin_.CopyProgram(name);
    const std::string report = ShellQuoted(bin_.directory().string());
    const fs::path script = bin_.directory() / "run-under-shell";
    {
      std::ofstream out(script);
      out << "#!/bin/bash\n"
          << "set -m\n"
          // A program ended by SIGINT does not end this script, so that it notes the modes after.
          << "trap : INT\n"
          << (options.terminal_settings.empty() ? "" : "stty " + options.terminal_settings + "\n")
          << (options.non_blocking
                  ? "perl -MFcntl -e 'fcntl(STDOUT, F_SETFL, fcntl(STDOUT, F_GETFL, 0) | O_NONBLOCK) or die'\n"
                  : "")
          << "stty -g > " << report << "/modes-before\n"
          << "echo \"" << kOwnScreenLine << "\"\n"
          << (options.handed_over ? "export ZEWP_TUTORIAL_MODES=\"$(stty -g)\" ZEWP_TUTORIAL_SCREEN=alternate\n"
                                    "stty raw -echo\n"
                                    "printf '\\033[?1049h\\033[?25l'\n"
                                  : "")
          << (options.under_parent ? "bash -c 'echo $$ > \"$0\"/parent-pid; for run in 1 2; do \"$0\"/" + program.name +
                                         " && break; done' "
                                   : "bash -c 'echo $$ > \"$0\"/pid; exec \"$0\"/" + program.name + "' ")
          << report << " " << options.redirections << "\n"
          << "status=$?\n"
          // Nor does a Ctrl-C typed after the end reach what notes the modes.
          << "trap '' INT\n"
          // 147-150: stopped by SIGSTOP, SIGTSTP, SIGTTIN or SIGTTOU.
          << "while [ $status -ge 147 ] && [ $status -le 150 ]; do\n"
          << "  stty -g > " << report << "/modes-stopped\n"
          << "  echo \"" << kStoppedLine << "\"\n"
          << "  read -r _\n"
          << "  fg > /dev/null\n"
          << "  status=$?\n"
          << "done\n"
          << "stty -g > " << report << "/modes-after\n"
          << "echo \"" << kStatusLine << "$status\"\n"
          << "exit $status\n";
    }
    fs::permissions(script, fs::perms::owner_all);
    under_parent_ = options.under_parent;

    PtyOptions pty{.program = script.string()};
    if (program.state) pty.environment[toolkit::kStateVariable] = toolkit::EncodeState(*program.state);
    for (const auto& [name, value] : options.environment) {
      if (value.empty()) {
        pty.environment.erase(name);
      } else {
        pty.environment[name] = value;
      }
    }
    terminal_ = std::make_unique<PtySession>(pty);
  }

  PtySession& terminal() { return *terminal_; }
  ScratchBin& bin() { return bin_; }

  // The program's own pid, once the shell has started it.
  pid_t ProgramPid() {
    const pid_t parent = ParentPid();
    if (parent < 0) return PidFrom(bin_.directory() / "pid");
    const std::string children = "/proc/" + std::to_string(parent) + "/task/" + std::to_string(parent) + "/children";
    return PidFrom(children);
  }
  // The program's parent under RunOptions::under_parent; -1 without one.
  pid_t ParentPid() { return under_parent_ ? PidFrom(bin_.directory() / "parent-pid") : -1; }
  void SignalProgram(int signal_number) {
    const pid_t pid = ProgramPid();
    ASSERT_GT(pid, 0) << "the shell wrote no pid";
    ASSERT_EQ(kill(pid, signal_number), 0) << std::strerror(errno);
  }

  // The first number in the file, once the file has one.
  pid_t PidFrom(const fs::path& file) {
    std::optional<std::string> pid;
    terminal_->WaitUntil([&] {
      return (pid = ReadWholeFile(file)).has_value() && !pid->empty() &&
             std::isdigit(static_cast<unsigned char>((*pid)[0]));
    });
    return pid && !pid->empty() && std::isdigit(static_cast<unsigned char>((*pid)[0]))
               ? static_cast<pid_t>(std::stol(*pid))
               : -1;
  }

  std::optional<std::string> Modes(const char* when) const {
    return ReadWholeFile(bin_.directory() / (std::string("modes-") + when));
  }

  // The terminal as the program found it: its own screen with the shell's line, the cursor
  // shown, attributes reset (the shell's last line in the terminal's own colours), and the input
  // modes the shell noted before the program.
  ::testing::AssertionResult GivenBack(const char* when = "after") {
    PtySession& s = *terminal_;
    if (s.AlternateScreen()) return ::testing::AssertionFailure() << "the alternate screen is still shown";
    if (s.RowText(1) != kOwnScreenLine) return ::testing::AssertionFailure() << "row 1 is \"" << s.RowText(1) << "\"";
    if (!s.CursorVisible()) return ::testing::AssertionFailure() << "the cursor is hidden";
    const auto before = Modes("before");
    const auto now = Modes(when);
    if (!before || !now) return ::testing::AssertionFailure() << "the shell noted no terminal modes";
    if (*before != *now) {
      return ::testing::AssertionFailure() << "the terminal's modes were " << *before << " and are " << *now;
    }
    const bool stopped = std::string(when) == "stopped";
    const std::string last_line = stopped ? kStoppedLine : kStatusLine;
    // The emulator brings back the cursor and the pen with its own screen, as a real terminal
    // need not: the bytes show whether the program showed the cursor and reset the attributes.
    const std::string written = ProgramOutput(last_line);
    const std::size_t hidden = written.rfind(kHideCursor);
    if (hidden != std::string::npos && written.find(kShowCursor, hidden) == std::string::npos) {
      return ::testing::AssertionFailure() << "the cursor hidden last was never shown again";
    }
    if (const std::optional<std::string> sgr = LastSgrParameters(written); sgr && *sgr != "" && *sgr != "0") {
      return ::testing::AssertionFailure() << "the last attributes set were ESC[" << *sgr << "m, not a reset";
    }
    for (int row = 2; row <= s.rows(); ++row) {
      if (s.RowText(row).rfind(last_line, 0) != 0) continue;
      for (int column = 1; column <= static_cast<int>(last_line.size()); ++column) {
        const Cell cell = s.CellAt(row, column);
        if (cell.foreground != kDefaultColor || cell.background != kDefaultColor || cell.bold || cell.blink ||
            cell.reverse || cell.underline) {
          return ::testing::AssertionFailure()
                 << "the attributes were not reset: row " << row << ", column " << column << " of the shell's line";
        }
      }
      return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "the shell's line \"" << last_line << "\" is not on the screen";
  }

  // What the program wrote to the terminal between the shell's first line and the one given.
  std::string ProgramOutput(std::string_view until = kStatusLine) const {
    const std::string& output = terminal_->Output();
    const std::string start = std::string(kOwnScreenLine) + "\r\n";
    const std::size_t from = output.find(start);
    if (from == std::string::npos) return output;
    const std::size_t begin = from + start.size();
    const std::size_t end = output.find(until, begin);
    return output.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
  }

 private:
  ScratchBin bin_;
  bool under_parent_ = false;
  std::unique_ptr<PtySession> terminal_;
};

// ---------------------------------------------------------------------------------------------
// Signals and Ctrl-C

struct Ending {
  const char* what;
  int signal_number;  // 0: the byte Ctrl-C typed instead
  int status;
};

constexpr Ending kEndings[] = {
    {"SIGINT", SIGINT, 130},
    {"SIGTERM", SIGTERM, 143},
    {"SIGHUP", SIGHUP, 129},
    {"Ctrl-C", 0, 130},
};

TEST(FaultsE2e, SignalsAndCtrlCEndTheProgramAtOnceAndGiveTheTerminalBack) {
  for (const Program& program : BuiltPrograms()) {
    for (const bool at_pause : {false, true}) {
      const auto& reach = at_pause ? program.to_timed_pause : program.to_key_wait;
      if (!reach) continue;
      for (const Ending& ending : kEndings) {
        SCOPED_TRACE(program.name + (at_pause ? " at a timed pause, " : " at a key wait, ") + ending.what);
        ShellRun run(program);
        PtySession& s = run.terminal();
        ASSERT_TRUE(reach(s));
        if (ending.signal_number != 0) {
          run.SignalProgram(ending.signal_number);
        } else {
          s.Send("\x03");
        }
        EXPECT_EQ(s.WaitForExit(kAtOnce), ExitStatus::Exited(ending.status));
        EXPECT_TRUE(run.GivenBack());
        EXPECT_FALSE(run.bin().ReceivedState(program.next)) << program.next << " was started";
      }
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Suspend and resume

TEST(FaultsE2e, SuspendGivesTheTerminalBackAndResumeRedrawsTheScreenAndGoesOn) {
  struct Way {
    const char* what;
    int signal_number;  // 0: Ctrl-Z typed
  };
  for (const Program& program : BuiltPrograms()) {
    for (const Way& way :
         {Way{"Ctrl-Z", 0}, Way{"SIGTSTP", SIGTSTP}, Way{"SIGTTIN", SIGTTIN}, Way{"SIGTTOU", SIGTTOU}}) {
      SCOPED_TRACE(program.name + ", " + way.what);
      ShellRun run(program);
      PtySession& s = run.terminal();
      ASSERT_TRUE(program.to_key_wait(s));
      ASSERT_TRUE(s.WaitUntilQuiet());
      const ScreenShot shot = TakeShot(s);

      if (way.signal_number != 0) {
        run.SignalProgram(way.signal_number);
      } else {
        s.Send("\x1a");
      }
      ASSERT_TRUE(s.WaitForText(kStoppedLine));
      EXPECT_TRUE(run.GivenBack("stopped"));

      s.Send("\r");  // the shell resumes the program
      EXPECT_TRUE(ShowsAgain(s, shot));
      EXPECT_TRUE(program.past_key_wait(s));
    }
  }
}

// The state of a process as /proc shows it: 'T' while it is stopped; none once it has gone.
std::optional<char> ProcessState(pid_t pid) {
  const std::optional<std::string> stat = ReadWholeFile("/proc/" + std::to_string(pid) + "/stat");
  if (!stat) return std::nullopt;
  const std::size_t name_end = stat->rfind(')');
  if (name_end == std::string::npos || name_end + 2 >= stat->size()) return std::nullopt;
  return (*stat)[name_end + 2];
}

// Raw mode turns the terminal's own Ctrl-Z and Ctrl-C off, so the program does what the terminal
// would have done to its job: `make run` stops with it, and a loop around it ends with it.
TEST(FaultsE2e, CtrlZUnderAParentStopsTheWholeJobAndFgBringsTheScreenBack) {
  for (const Program& program : BuiltPrograms()) {
    SCOPED_TRACE(program.name);
    ShellRun run(program, {.under_parent = true});
    PtySession& s = run.terminal();
    ASSERT_TRUE(program.to_key_wait(s));
    ASSERT_TRUE(s.WaitUntilQuiet());
    const ScreenShot shot = TakeShot(s);
    const pid_t parent = run.ParentPid();
    const pid_t pid = run.ProgramPid();
    ASSERT_GT(parent, 0);
    ASSERT_GT(pid, 0);

    s.Send("\x1a");
    // The job-control shell sees its job stopped only when the parent is stopped too.
    ASSERT_TRUE(s.WaitForText(kStoppedLine));
    EXPECT_EQ(ProcessState(parent), 'T');
    EXPECT_EQ(ProcessState(pid), 'T');
    EXPECT_TRUE(run.GivenBack("stopped"));

    s.Send("\r");  // fg: SIGCONT to the whole job
    EXPECT_TRUE(ShowsAgain(s, shot));
    EXPECT_TRUE(program.past_key_wait(s));
  }
}

TEST(FaultsE2e, CtrlCUnderAParentEndsTheParentAsAnInterruptedCommand) {
  for (const Program& program : BuiltPrograms()) {
    SCOPED_TRACE(program.name);
    ShellRun run(program, {.under_parent = true});
    PtySession& s = run.terminal();
    ASSERT_TRUE(program.to_key_wait(s));
    const pid_t pid = run.ProgramPid();
    s.Send("\x03");
    // Not started again: the parent's loop ended with the program, by SIGINT (130).
    EXPECT_TRUE(s.WaitForText(std::string(kStatusLine) + "130", kAtOnce));
    EXPECT_EQ(s.WaitForExit(kAtOnce), ExitStatus::Exited(130));
    EXPECT_TRUE(run.GivenBack());
    EXPECT_EQ(ProcessState(pid), std::nullopt);
  }
}

// ---------------------------------------------------------------------------------------------
// A window too small

// The note's rows from the top, joined by blanks; empty when a row of it runs into the window's
// last column or a blank row comes between two of its rows.
std::string TooSmallNoteText(const PtySession& s) {
  std::string text;
  bool ended = false;
  for (int row = 1; row <= s.rows(); ++row) {
    const std::string line = s.RowText(row);
    if (line.empty()) {
      ended = true;
      continue;
    }
    if (ended || static_cast<int>(line.size()) >= s.columns()) return "";
    text += (text.empty() ? "" : " ") + line;
  }
  return text;
}

// The note the learner reads: the size needed, the size now, and how to leave.
bool IsTooSmallNote(const std::string& text, const std::string& now) {
  for (const char* needed : {"80x24", "80x25"}) {
    if (text == std::string("The tutorial needs a terminal of ") + needed + "; this one is " + now +
                    ". Make it larger, or press Ctrl-C to leave.") {
      return true;
    }
  }
  return false;
}

TEST(FaultsE2e, AWindowTooSmallAsksForALargerOneAndTheScreenComesBackWhole) {
  struct Size {
    int rows;
    int columns;
  };
  for (const Program& program : BuiltPrograms()) {
    SCOPED_TRACE(program.name);
    ShellRun run(program);
    PtySession& s = run.terminal();
    ASSERT_TRUE(program.to_key_wait(s));
    ASSERT_TRUE(s.WaitUntilQuiet());
    const ScreenShot shot = TakeShot(s);

    // The note wraps to the window's width, whole words on each row.
    for (const Size size : {Size{20, 60}, Size{8, 24}}) {
      s.Resize(size.rows, size.columns);
      const std::string now = std::to_string(size.columns) + "x" + std::to_string(size.rows);
      EXPECT_TRUE(s.WaitUntil([&] { return IsTooSmallNote(TooSmallNoteText(s), now); })) << s.ScreenText();
    }

    s.Resize(25, 80);
    EXPECT_TRUE(ShowsAgain(s, shot));
    EXPECT_TRUE(program.past_key_wait(s));
  }
}

TEST(FaultsE2e, CtrlCLeavesFromTheTooSmallNote) {
  ShellRun run(Tutor());
  PtySession& s = run.terminal();
  ASSERT_TRUE(Tutor().to_key_wait(s));
  s.Resize(20, 60);
  ASSERT_TRUE(s.WaitForText("Ctrl-C to leave."));
  s.Send("\x03");
  EXPECT_EQ(s.WaitForExit(kAtOnce), ExitStatus::Exited(130));
  EXPECT_TRUE(run.GivenBack());
}

// ---------------------------------------------------------------------------------------------
// Pasted bytes and bursts of keys

// Random bytes, without those given: the keys that would end the wait, and Ctrl-C and Ctrl-Z,
// which are commands, not keys. Each left-out byte becomes 'x'.
std::string RandomBytes(std::size_t count, std::string_view left_out) {
  std::mt19937 random(20240611);
  std::uniform_int_distribution<int> byte(0, 255);
  std::string bytes;
  bytes.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    char ch = static_cast<char>(byte(random));
    if (ch == '\x03' || ch == '\x1a' || left_out.find(ch) != std::string_view::npos) ch = 'x';
    bytes += ch;
  }
  return bytes;
}

void SendInPieces(PtySession& s, std::string_view bytes) {
  constexpr std::size_t kPiece = 4096;
  for (std::size_t at = 0; at < bytes.size(); at += kPiece) s.Send(bytes.substr(at, kPiece));
}

constexpr std::size_t kPasteBytes = 64 * 1024;

// From LSN1B's start up to the first wait of the Create scene (RIGHT ARROW to Create): the walk
// of Lesson One through the Document Directory tour and the Main Menu tour.
void LSN1BToTheCreateScene(PtySession& s) {
  PlayWalkSteps(s, WalkUntil("LSN1B", "Now that you know the Document Directory"));
}

// From LSN1X's title to its first DOS prompt: the walk of Lesson One through the title and recap.
void LSN1XToTheDosPrompt(PtySession& s) { PlayWalkSteps(s, WalkUntil("LSN1X", "1. Type cd\\zewp")); }

TEST(FaultsE2e, SixtyFourKibibytesPastedAtAWaitAreReadAndTheLessonGoesOn) {
  {
    SCOPED_TRACE("tutor at the monitor question, with no Return in the paste");
    ShellRun run(Tutor());
    PtySession& s = run.terminal();
    ASSERT_TRUE(Tutor().to_key_wait(s));
    // Keypad Enter (SS3 M) is a Return too.
    SendInPieces(s, RandomBytes(kPasteBytes, "\r\nM"));
    ASSERT_TRUE(s.WaitUntilQuiet(Timeout(300), Timeout(20000)));
    EXPECT_EQ(s.Text(14, 1, 31), "Are you using a color monitor? ");
    // The answer so far rubbed out, then "n".
    s.Send(std::string(60, '\x7f') + "n\r");
    EXPECT_EQ(s.WaitForExit(), ExitStatus::Exited(0));
    const auto handed = run.bin().ReceivedState("logo");
    ASSERT_TRUE(handed) << "logo was not started";
    const auto block = toolkit::DecodeState(*handed);
    ASSERT_TRUE(block.state) << block.fault;
    EXPECT_EQ(block.state->ColorMonitor, 0);
  }
  if (IsBuilt(Lsn1x())) {
    SCOPED_TRACE("LSN1X at the DOS prompt, with none of the command's characters in the paste");
    ShellRun run(Lsn1x());
    PtySession& s = run.terminal();
    ASSERT_TRUE(Lsn1xTitle(s));
    LSN1XToTheDosPrompt(s);
    ASSERT_TRUE(s.WaitForRow(21, "C>"));
    SendInPieces(s, RandomBytes(kPasteBytes, "cd\\zewp"));
    ASSERT_TRUE(s.WaitUntilQuiet(Timeout(300), Timeout(20000)));
    EXPECT_EQ(s.RowText(21), "C>");
    s.Send("cd\\zewp\r");
    ASSERT_TRUE(s.WaitForRow(21, "C>cd\\zewp"));
    s.Send("ze c c\r");
    EXPECT_EQ(s.WaitForExit(), ExitStatus::Exited(0));
    EXPECT_TRUE(run.bin().ReceivedState("logo")) << "logo was not started";
  } else {
    ADD_FAILURE() << "LSN1X is not built";
  }
  if (IsBuilt(Lsn1b())) {
    SCOPED_TRACE("LSN1B at RIGHT ARROW to Create, with no RIGHT ARROW in the paste");
    ShellRun run(Lsn1b());
    PtySession& s = run.terminal();
    ASSERT_TRUE(AtFirstScreen(s, "LSN1B"));
    LSN1BToTheCreateScene(s);
    ASSERT_TRUE(s.WaitForText("to Create."));
    // Every form of RIGHT ARROW ends in "C".
    SendInPieces(s, RandomBytes(kPasteBytes, "C"));
    ASSERT_TRUE(s.WaitUntilQuiet(Timeout(300), Timeout(20000)));
    EXPECT_TRUE(s.WaitForText("to Create.", Timeout(0)));
    s.Press(keys::kRight);
    s.Press(keys::kRight);
    s.Press(keys::kReturn);
    EXPECT_TRUE(s.WaitForText("Enter Document Name: "));
  } else {
    ADD_FAILURE() << "LSN1B is not built";
  }
}

// A terminal's key sequence cut short (or bytes that only begin one) ends at the Escape delay:
// the key typed after it is the learner's own, not the end of the sequence.
TEST(FaultsE2e, AnUnfinishedKeySequenceSwallowsNoKeyTypedAfterIt) {
  if (!IsBuilt(Lsn1x())) {
    ADD_FAILURE() << "LSN1X is not built";
    return;
  }
  ShellRun run(Lsn1x(), {.environment = {{"ZEWP_TUTORIAL_SOUND", "bell"}}});
  PtySession& s = run.terminal();
  ASSERT_TRUE(s.WaitForRow(23, "Press any key to continue."));
  LSN1XToTheDosPrompt(s);
  ASSERT_TRUE(s.WaitForRow(21, "C>"));
  ASSERT_TRUE(s.WaitUntilQuiet());
  const int bells_before = s.BellCount();
  const char* const prefixes[] = {"\x1b[1", "\x1b[1;", "\x1bO5", "\x1b[?", "\x1b[<", "\x1b[1;5", "\x1b[<0;3"};
  const std::string command = "cd\\zewp";
  for (std::size_t i = 0; i < command.size(); ++i) {
    s.Send(prefixes[i % std::size(prefixes)]);
    s.ReadFor(Timeout(200));  // far past the Escape delay
    s.Send(command.substr(i, 1));
  }
  ASSERT_TRUE(s.WaitForRow(21, "C>cd\\zewp")) << "a key after an unfinished sequence was lost";
  // Neither the sequences nor the keys after them were wrong keys.
  EXPECT_EQ(s.BellCount(), bells_before);
}

TEST(FaultsE2e, ABurstOfTwoHundredKeysArrivesWholeAndInOrder) {
  {
    // Each letter rubbed out again: a key lost, doubled or put out of order leaves a letter or
    // rubs out the "y", and the answer is no longer yes.
    SCOPED_TRACE("tutor");
    ShellRun run(Tutor());
    PtySession& s = run.terminal();
    ASSERT_TRUE(Tutor().to_key_wait(s));
    std::string burst = "y";
    for (int i = 0; i < 99; ++i) burst += std::string(1, static_cast<char>('a' + i % 24)) + "\x7f";
    burst += "\r";
    ASSERT_EQ(burst.size(), 200u);
    s.Send(burst);
    EXPECT_EQ(s.WaitForExit(), ExitStatus::Exited(0));
    const auto handed = run.bin().ReceivedState("logo");
    ASSERT_TRUE(handed) << "logo was not started; the screen:\n" << s.ScreenText();
    const auto block = toolkit::DecodeState(*handed);
    ASSERT_TRUE(block.state) << block.fault;
    EXPECT_EQ(block.state->ColorMonitor, 1);
  }
  if (IsBuilt(Lsn1x())) {
    // The two commands with wrong keys between their characters: each wrong key rings once.
    SCOPED_TRACE("LSN1X");
    ShellRun run(Lsn1x(), {.environment = {{"ZEWP_TUTORIAL_SOUND", "bell"}}});
    PtySession& s = run.terminal();
    ASSERT_TRUE(Lsn1xTitle(s));
    LSN1XToTheDosPrompt(s);
    ASSERT_TRUE(s.WaitForRow(21, "C>"));
    const std::string typed = "cd\\zewp\rze c c\r";
    const int wrong = 200 - static_cast<int>(typed.size());
    std::string burst;
    for (std::size_t i = 0; i < typed.size(); ++i) {
      const std::size_t before = wrong / typed.size() + (i < wrong % typed.size() ? 1 : 0);
      burst += std::string(before, 'x') + typed[i];
    }
    ASSERT_EQ(burst.size(), 200u);
    const int bells_before = s.BellCount();
    s.Send(burst);
    EXPECT_EQ(s.WaitForExit(), ExitStatus::Exited(0));
    EXPECT_TRUE(run.bin().ReceivedState("logo")) << "logo was not started; the screen:\n" << s.ScreenText();
    EXPECT_EQ(s.BellCount() - bells_before, wrong);
    // The screen stays for logo; the shell's last line follows the command on row 23.
    EXPECT_EQ(s.RowText(21), "C>cd\\zewp");
    EXPECT_EQ(s.Text(23, 1, 8), "C>ze c c");
  } else {
    ADD_FAILURE() << "LSN1X is not built";
  }
  if (IsBuilt(Lsn1b())) {
    // The typing step shows the printable keys of the first 79 and beeps for the others; the
    // 80th key ends it, the 81st the wait after it, and the rest fall into the next pause.
    SCOPED_TRACE("LSN1B");
    ShellRun run(Lsn1b(), {.environment = {{"ZEWP_TUTORIAL_SOUND", "bell"}}});
    PtySession& s = run.terminal();
    ASSERT_TRUE(AtFirstScreen(s, "LSN1B"));
    LSN1BToTheCreateScene(s);
    s.Press(keys::kRight);
    s.Press(keys::kRight);
    s.Press(keys::kReturn);
    s.Send(
        "kim\r"
        "x"
        "x ");  // the name, the opening note, the first note, the keyboard's pause
    ASSERT_TRUE(s.WaitForText("Type your name and press"));
    ASSERT_TRUE(s.WaitUntilQuiet());

    std::string shown;
    std::string burst;
    int keys = 0;
    int beeps = 0;
    const std::string letters = "The quick brown fox jumps over the lazy dog 0123456789 !\"#$%&'()";
    for (int i = 0; keys < 79; ++i) {
      if (i % 9 == 4) {
        burst += "\t";  // no typewriter key
        ++beeps;
      } else {
        const char ch = letters[i % letters.size()];
        burst += ch;
        shown += ch;
      }
      ++keys;
    }
    burst += "ZW";
    burst += std::string(200 - 81, 'q');
    const int bells_before = s.BellCount();
    s.Send(burst);
    ASSERT_TRUE(s.WaitForText("The name of your document."));
    EXPECT_EQ(s.RowText(5), shown + "■");
    EXPECT_EQ(s.BellCount() - bells_before, beeps);
  } else {
    ADD_FAILURE() << "LSN1B is not built";
  }
}

// ---------------------------------------------------------------------------------------------
// Start-up errors: one clear line, and the terminal untouched

// The terminal untouched: the program wrote only its one line, and the modes are as they were.
void ExpectOneLineAndNothingElse(ShellRun& run, const std::string& starts_with) {
  const std::string written = run.ProgramOutput();
  EXPECT_EQ(written.rfind(starts_with, 0), 0u) << written;
  EXPECT_TRUE(written.ends_with("\r\n")) << written;
  EXPECT_EQ(written.find('\n'), written.size() - 1) << "more than one line: " << written;
  EXPECT_EQ(written.find('\x1b'), std::string::npos) << "the terminal was written to: " << written;
  EXPECT_TRUE(run.GivenBack());
}

TEST(FaultsE2e, WithoutATerminalOnStdinOrStdoutSaysSoAndTouchesNothing) {
  for (const Program& program : BuiltPrograms()) {
    const struct {
      const char* redirection;
      const char* which;
    } cases[] = {{"< /dev/null", "standard input is not one"}, {"> /dev/null", "standard output is not one"}};
    for (const auto& c : cases) {
      SCOPED_TRACE(program.name + " " + c.redirection);
      ShellRun run(program, {.redirections = c.redirection});
      EXPECT_EQ(run.terminal().WaitForExit(), ExitStatus::Exited(2));
      ExpectOneLineAndNothingElse(run, program.name + ": needs an interactive terminal, but " + c.which + "\r\n");
    }
  }
}

TEST(FaultsE2e, AnUnusableTermSaysWhyAndTouchesNothing) {
  struct Case {
    const char* what;
    const char* term;   // empty: unset
    const char* named;  // what the line names
  };
  const Case cases[] = {
      {"TERM unset", "", "TERM"},
      {"TERM unknown", "zewp-no-such-terminal", "zewp-no-such-terminal"},
      {"TERM without cursor addressing", "dumb", "dumb"},
      // A TERM that would clear the screen and set a colour is named, but never sent as it is.
      {"TERM holding control sequences", "\x1b[2J\x1b[31mred", "'\\x1b[2J\\x1b[31mred'"},
  };
  for (const Program& program : BuiltPrograms()) {
    for (const Case& c : cases) {
      SCOPED_TRACE(program.name + ", " + c.what);
      ShellRun run(program, {.environment = {{"TERM", c.term}}});
      EXPECT_EQ(run.terminal().WaitForExit(), ExitStatus::Exited(2));
      const std::string written = run.ProgramOutput();
      EXPECT_NE(written.find(c.named), std::string::npos) << written;
      ExpectOneLineAndNothingElse(run, program.name + ": ");
    }
  }
}

// Nothing in the database's place can hold the program: a FIFO would wait in open for ever, a
// link to the terminal would read the keyboard.
TEST(FaultsE2e, ADatabaseEntryThatIsNotAFileOrIsDamagedIsNamedAndNothingWaits) {
  char pattern[] = "/tmp/zewp-faults-terminfo-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const fs::path database = pattern;
  fs::create_directories(database / "x");
  ASSERT_EQ(mkfifo((database / "x" / "xfifo").c_str(), 0600), 0);
  fs::create_symlink("/dev/tty", database / "x" / "xtty");
  std::ofstream(database / "x" / "xdamaged") << "not a compiled entry";
  const std::string long_term(100, 'x');
  std::ofstream(database / "x" / long_term) << "not a compiled entry";
  struct Case {
    std::string term;
    std::string line;  // after "<program>: "
  };
  const Case cases[] = {
      {"xfifo", "the terminal database's entry for terminal type 'xfifo' is not a file"},
      {"xtty", "the terminal database's entry for terminal type 'xtty' is not a file"},
      {"xdamaged", "the terminal database's entry for terminal type 'xdamaged' is damaged"},
      {long_term, "the terminal database's entry for terminal type '" + std::string(63, 'x') + "…' is damaged"},
  };
  for (const Program& program : BuiltPrograms()) {
    for (const Case& c : cases) {
      SCOPED_TRACE(program.name + ", TERM=" + c.term);
      ShellRun run(program, {.environment = {{"TERM", c.term}, {"TERMINFO", database.string()}}});
      EXPECT_EQ(run.terminal().WaitForExit(kAtOnce), ExitStatus::Exited(2));
      ExpectOneLineAndNothingElse(run, program.name + ": " + c.line + "\r\n");
    }
  }
  fs::remove_all(database);
}

TEST(FaultsE2e, AMalformedStateBlockIsNamedAndTouchesNothing) {
  for (Program program : AllPrograms()) {
    if (!IsBuilt(program)) {
      ADD_FAILURE() << program.name << " is not built";
      continue;
    }
    SCOPED_TRACE(program.name);
    ShellRun run(program, {.environment = {{toolkit::kStateVariable, "0g"}}});
    EXPECT_EQ(run.terminal().WaitForExit(), ExitStatus::Exited(2));
    ExpectOneLineAndNothingElse(run, program.name + ": ZEWP_TUTORIAL_STATE is malformed: ");
    EXPECT_FALSE(run.bin().ReceivedState(program.next));
  }
}

// The way from the start to each program's hand-over, with Space for every pause.
void ToTheHandOver(const Program& program, PtySession& s) {
  if (program.name == "tutor") {
    ASSERT_TRUE(program.to_key_wait(s));
    s.Send("n\r");
  } else if (program.name == "LSN1X") {
    ASSERT_TRUE(program.to_key_wait(s));
    TypeAhead(s, WalkOf("LSN1X"));
  } else {
    // Yes in the end-lesson prompt at the first pause.
    ASSERT_TRUE(program.to_timed_pause(s));
    s.Press(keys::kEscape);
    ASSERT_TRUE(s.WaitForRow(1, "Do you want to end this lesson?"));
    s.Send("+");
  }
}

TEST(FaultsE2e, ANextProgramThatCannotBeStartedIsReportedAfterTheTerminalIsGivenBack) {
  struct Case {
    const char* what;
    bool present;
    int fault;
  };
  for (const Program& program : BuiltPrograms()) {
    for (const Case& c : {Case{"missing", false, ENOENT}, Case{"not executable", true, EACCES}}) {
      SCOPED_TRACE(program.name + ", " + program.next + " " + c.what);
      ShellRun run(program, {.stand_in_next = false});
      if (c.present) {
        std::ofstream(run.bin().Path(program.next)) << "#!/bin/sh\nexit 0\n";
        chmod(run.bin().Path(program.next).c_str(), 0644);
      }
      PtySession& s = run.terminal();
      ToTheHandOver(program, s);
      EXPECT_EQ(s.WaitForExit(), ExitStatus::Exited(127));
      EXPECT_TRUE(run.GivenBack());
      const std::string line = program.name + ": cannot start " + program.next + ": " + std::strerror(c.fault);
      EXPECT_TRUE(s.WaitForText(line, Timeout(0)));
      // The line comes after the terminal's own screen is back, so it stays there to be read.
      const std::string written = run.ProgramOutput();
      const std::size_t at = written.find(line);
      ASSERT_NE(at, std::string::npos) << written;
      EXPECT_EQ(written.find('\x1b', at), std::string::npos) << "written after the line: " << written.substr(at);
    }
  }
}

// ---------------------------------------------------------------------------------------------
// The hand-over's variables

// The modes of a fresh pseudo-terminal with echo off: what someone outside would like the
// terminal to be left in.
constexpr const char* kModesWithoutEcho =
    "4500:5:bf:8a33:3:1c:7f:15:4:0:1:0:11:13:1a:0:12:f:17:16:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0";
// The alternate screen as xterm-256color's entry enters it.
constexpr std::string_view kEnterAlternate = "\x1b[?1049h";

TEST(FaultsE2e, HandOverVariablesSetFromOutsideAreIgnoredAndTheModesFoundKept) {
  struct Case {
    const char* what;
    Environment environment;
  };
  const Case cases[] = {
      {"a screen and modes", {{"ZEWP_TUTORIAL_SCREEN", "normal"}, {"ZEWP_TUTORIAL_MODES", kModesWithoutEcho}}},
      {"the alternate screen and modes",
       {{"ZEWP_TUTORIAL_SCREEN", "alternate"}, {"ZEWP_TUTORIAL_MODES", kModesWithoutEcho}}},
      {"the alternate screen alone", {{"ZEWP_TUTORIAL_SCREEN", "alternate"}}},
      {"modes alone", {{"ZEWP_TUTORIAL_MODES", kModesWithoutEcho}}},
  };
  for (const Program& program : BuiltPrograms()) {
    for (const Case& c : cases) {
      SCOPED_TRACE(program.name + ", " + c.what);
      ShellRun run(program, {.environment = c.environment});
      PtySession& s = run.terminal();
      ASSERT_TRUE(program.to_key_wait(s));
      // Started from outside, it takes the screen over itself.
      EXPECT_NE(run.ProgramOutput().find(kEnterAlternate), std::string::npos) << "the alternate screen was not entered";
      s.Send("\x03");
      EXPECT_EQ(s.WaitForExit(kAtOnce), ExitStatus::Exited(130));
      EXPECT_TRUE(run.GivenBack());
    }
  }
}

TEST(FaultsE2e, AProgramHandedTheTerminalThatCannotStartGivesItBackFirst) {
  struct Case {
    const char* what;
    Environment environment;
    std::string line;  // after "<program>: "
  };
  const Case cases[] = {
      {"a malformed block", {{toolkit::kStateVariable, "0g"}}, "ZEWP_TUTORIAL_STATE is malformed: "},
      {"an unknown TERM", {{"TERM", "zewp-no-such-terminal"}}, "unknown terminal type 'zewp-no-such-terminal'"},
      {"a TERM that cannot place the cursor", {{"TERM", "dumb"}}, "terminal type 'dumb' cannot place the cursor"},
  };
  for (const Program& program : BuiltPrograms()) {
    for (const Case& c : cases) {
      SCOPED_TRACE(program.name + ", " + c.what);
      ShellRun run(program, {.environment = c.environment, .handed_over = true});
      PtySession& s = run.terminal();
      EXPECT_EQ(s.WaitForExit(kAtOnce), ExitStatus::Exited(2));
      EXPECT_TRUE(run.GivenBack());
      // The line comes after the terminal's own screen is back, so it stays there to be read.
      const std::string written = run.ProgramOutput();
      const std::size_t at = written.find(program.name + ": " + c.line);
      ASSERT_NE(at, std::string::npos) << written;
      EXPECT_EQ(written.find('\x1b', at), std::string::npos) << "written after the line: " << written.substr(at);
    }
    // A hand-over that can start takes the screen as it is and gives the modes from before back.
    SCOPED_TRACE(program.name + ", a hand-over that starts");
    ShellRun run(program, {.handed_over = true});
    PtySession& s = run.terminal();
    ASSERT_TRUE(program.to_key_wait(s));
    EXPECT_EQ(run.ProgramOutput().find(kEnterAlternate, kEnterAlternate.size()), std::string::npos)
        << "the alternate screen was entered again";
    s.Send("\x03");
    EXPECT_EQ(s.WaitForExit(kAtOnce), ExitStatus::Exited(130));
    EXPECT_TRUE(run.GivenBack());
  }
}

// ---------------------------------------------------------------------------------------------
// No gap at a hand-over: the terminal stays raw across the exec and the signals wait for the
// next program's handlers, so what comes during it is dealt with as at any other time.

// The bytes one at a time, a little apart, so that some of them come while the exec is under way.
void SendSpread(PtySession& s, std::string_view bytes) {
  for (const char byte : bytes) {
    s.Send(std::string_view(&byte, 1));
    std::this_thread::sleep_for(std::chrono::microseconds(100));
    s.ReadFor(Timeout(0));
  }
}

TEST(FaultsE2e, CtrlCOrASignalInABurstDuringAHandOverEndsTheSetWithTheTerminalGivenBack) {
  struct Burst {
    const char* what;
    int signal_number;  // 0: Ctrl-C typed
    int status;
  };
  for (const Burst& burst : {Burst{"Ctrl-C", 0, 130}, Burst{"SIGINT", SIGINT, 130}, Burst{"SIGTERM", SIGTERM, 143}}) {
    SCOPED_TRACE(std::string("tutor to logo, ") + burst.what);
    // A Ctrl-C that comes once the set has ended is the shell's, as it would be on any terminal:
    // it must neither echo nor throw away the last output unread.
    ShellRun run(Tutor(),
                 {.stand_in_next = false, .terminal_settings = "-echoctl noflsh", .also_copied = {"logo", "menu"}});
    PtySession& s = run.terminal();
    ASSERT_TRUE(Tutor().to_key_wait(s));
    const pid_t pid = run.ProgramPid();  // the same process in every program it becomes
    s.Send("n\r");
    for (int i = 0; i < 100 && ProcessState(pid).value_or('Z') != 'Z'; ++i) {
      if (burst.signal_number == 0) {
        SendSpread(s, "\x03");
      } else {
        kill(pid, burst.signal_number);
        SendSpread(s, "");
        std::this_thread::sleep_for(std::chrono::microseconds(250));
      }
    }
    EXPECT_EQ(s.WaitForExit(kAtOnce), ExitStatus::Exited(burst.status));
    EXPECT_TRUE(run.GivenBack());
  }
}

TEST(FaultsE2e, KeysTypedDuringAHandOverReachTheNextProgramNoneEchoedNoneLost) {
  const Program logo{.name = "logo", .next = "menu", .state = ColorBlock("tutor")};
  ShellRun run(logo,
               {.environment = {{"ZEWP_TUTORIAL_SOUND", "bell"}}, .stand_in_next = false, .also_copied = {"menu"}});
  PtySession& s = run.terminal();
  ASSERT_TRUE(s.WaitForText("T U T O R I A L"));
  const int bells_before = s.BellCount();
  // Space cuts the card short and hands over to menu; each '#' is a wrong key there, one tone each.
  constexpr int kWrongKeys = 120;
  SendSpread(s, " " + std::string(kWrongKeys, '#'));
  ASSERT_TRUE(s.WaitForText("Press the number of your choice."));
  EXPECT_TRUE(s.WaitUntil([&] { return s.BellCount() - bells_before == kWrongKeys; }))
      << s.BellCount() - bells_before << " of " << kWrongKeys << " keys reached menu";
  EXPECT_EQ(run.ProgramOutput().find('#'), std::string::npos) << "a key was echoed by the terminal";
  s.Press(keys::kEscape);
  EXPECT_EQ(s.WaitForExit(), ExitStatus::Exited(0));
  EXPECT_TRUE(run.GivenBack());
}

// ---------------------------------------------------------------------------------------------
// A terminal slow to read or not reading at all

// Resized back and forth, ending at the size it had, with nothing read meanwhile: every redraw
// piles up in the terminal's queue.
void ResizeWithoutReading(PtySession& s, int times) {
  const int rows = s.rows();
  const int columns = s.columns();
  for (int i = 0; i < times; ++i) {
    if (i % 2 == 0) {
      s.Resize(rows + 5, columns + 20);
    } else {
      s.Resize(rows, columns);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  s.Resize(rows, columns);
}

TEST(FaultsE2e, ANonBlockingTerminalThatStopsReadingLosesNoOutput) {
  for (const bool end_unread : {false, true}) {
    SCOPED_TRACE(end_unread ? "SIGTERM while nothing is read" : "SIGTERM once the terminal reads again");
    ShellRun run(Tutor(), {.non_blocking = true});
    PtySession& s = run.terminal();
    ASSERT_TRUE(Tutor().to_key_wait(s));
    ASSERT_TRUE(s.WaitUntilQuiet());
    const ScreenShot shot = TakeShot(s);
    ResizeWithoutReading(s, 200);
    if (!end_unread) {
      EXPECT_TRUE(ShowsAgain(s, shot));
      EXPECT_TRUE(s.WaitUntilQuiet());
    }
    run.SignalProgram(SIGTERM);
    EXPECT_EQ(s.WaitForExit(kAtOnce), ExitStatus::Exited(143));
    EXPECT_TRUE(run.GivenBack());
  }
}

// The restore bytes wait for the terminal only so long.
TEST(FaultsE2e, ATerminalThatNeverReadsCannotHoldAnEndingProgram) {
  for (const bool non_blocking : {false, true}) {
    SCOPED_TRACE(non_blocking ? "non-blocking" : "blocking");
    ShellRun run(Tutor(), {.non_blocking = non_blocking});
    PtySession& s = run.terminal();
    ASSERT_TRUE(Tutor().to_key_wait(s));
    const pid_t pid = run.ProgramPid();
    ASSERT_GT(pid, 0);
    ResizeWithoutReading(s, 400);
    ASSERT_EQ(kill(pid, SIGTERM), 0);
    // Still nothing read: the program ends all the same, and its shell takes its status.
    const auto start = std::chrono::steady_clock::now();
    while (ProcessState(pid) && std::chrono::steady_clock::now() - start < std::chrono::seconds(5)) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_EQ(ProcessState(pid), std::nullopt) << "the program is still there";
    s.ReadFor(Timeout(500));
  }
}

}  // namespace
}  // namespace zewp::e2e
