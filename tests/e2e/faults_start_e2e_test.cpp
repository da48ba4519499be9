// The start-up errors and a next program that cannot be started: one clear line, and the
// terminal untouched or given back first; and hand-over variables set from outside, which are
// ignored.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "harness/fault_programs.h"
#include "harness/pty_session.h"
#include "harness/shell_run.h"
#include "toolkit/shared_state.h"

namespace zewp::e2e {
namespace {

namespace fs = std::filesystem;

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

}  // namespace
}  // namespace zewp::e2e
