// A program run by a job-control shell in the pseudo-terminal, as a learner's shell runs it. The
// shell notes `stty -g` before the program, while it is stopped and after it; writes the
// program's pid; resumes a stopped program with `fg` once it is sent a line; and exits with the
// program's status. So a test sees the terminal given back exactly as it was found.
//
//   ShellRun run(Tutor());
//   ASSERT_TRUE(Tutor().to_key_wait(run.terminal()));
//   run.SignalProgram(SIGTERM);
//   EXPECT_EQ(run.terminal().WaitForExit(kAtOnce), ExitStatus::Exited(143));
//   EXPECT_TRUE(run.GivenBack());
#pragma once

#include <gtest/gtest.h>
#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pty_session.h"
#include "scratch_bin.h"

namespace zewp::e2e {

struct Program;

// Lines the shell leaves on the terminal's own screen, so that a test can tell it from the
// program's and see it come back.
inline constexpr const char* kOwnScreenLine = "faults: the terminal's own screen";
inline constexpr const char* kStoppedLine = "faults: the program is stopped";
inline constexpr const char* kStatusLine = "faults: exit status ";

// "At once": far less than the shortest timed pause a signal arrives in (5 s).
inline constexpr Timeout kAtOnce{3000};
// For what must come, however busy the machine, where nothing else would come instead (an ending
// at a key wait, which would otherwise wait for ever): a bound only for a test that fails.
inline constexpr Timeout kInTheEnd{30000};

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
  // A script the program is started through, given the program's path as $1: a launcher that
  // changes what the program inherits and then executes it. Empty for none.
  std::string launcher_script;
};

class ShellRun {
 public:
  explicit ShellRun(const Program& program, const RunOptions& options = {});

  PtySession& terminal() { return *terminal_; }
  ScratchBin& bin() { return bin_; }

  // The program's own pid, once the shell has started it.
  pid_t ProgramPid();
  // The program's parent under RunOptions::under_parent; -1 without one.
  pid_t ParentPid();
  void SignalProgram(int signal_number);

  std::optional<std::string> Modes(const char* when) const;

  // The terminal as the program found it: its own screen with the shell's line, the cursor
  // shown, attributes reset (the shell's last line in the terminal's own colours), and the input
  // modes the shell noted before the program.
  ::testing::AssertionResult GivenBack(const char* when = "after");

  // What the program wrote to the terminal between the shell's first line and the one given.
  std::string ProgramOutput(std::string_view until = kStatusLine) const;

 private:
  // The first number in the file, once the file has one.
  pid_t PidFrom(const std::filesystem::path& file);

  ScratchBin bin_;
  bool under_parent_ = false;
  std::unique_ptr<PtySession> terminal_;
};

// A field of /proc/PID/status as it is written there ("SigBlk", "voluntary_ctxt_switches"), blanks
// before it left out; none once the process has gone.
std::optional<std::string> ProcessStatusField(pid_t pid, std::string_view field);
// A set of signals from /proc/PID/status ("SigBlk", "SigCgt"), bit N-1 for signal N.
std::optional<std::uint64_t> ProcessSignals(pid_t pid, std::string_view field);

// The state of a process as /proc shows it: 'T' while it is stopped; none once it has gone.
std::optional<char> ProcessState(pid_t pid);

// The whole text of a file; none when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

}  // namespace zewp::e2e
