#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "terminal/program_arguments.h"
#include "terminal/program_main.h"
#include "terminal/sibling_program.h"
#include "toolkit/lesson.h"

namespace zewp::terminal {
namespace {

bool g_script_ran = false;
void Script(toolkit::Lesson&) { g_script_ran = true; }

const toolkit::Program kTutor{"tutor", "the start program of the tutorial", "logo", {}, Script, Script};

TEST(CheckArguments, OnlyHelpAndVersionAreKnown) {
  struct Case {
    std::vector<std::string> arguments;
    bool run;
    int status;
  } cases[] = {
      {{}, true, 0},
      {{"--help"}, false, 0},
      {{"--version"}, false, 0},
      {{"-h"}, false, 2},
      {{"logo"}, false, 2},
      {{"--help", "x"}, false, 2},
      {{"--version", "--help"}, false, 2},
      {{""}, false, 2},
  };
  for (const Case& c : cases) {
    const ArgumentCheck check = CheckArguments(kTutor, c.arguments);
    const std::string what = c.arguments.empty() ? "none" : c.arguments.front();
    EXPECT_EQ(check.run, c.run) << what;
    EXPECT_EQ(check.exit_status, c.status) << what;
    if (c.status == 2) {
      // One line on stderr, naming the program, nothing on stdout.
      EXPECT_TRUE(check.error.starts_with("tutor: ")) << check.error;
      EXPECT_EQ(check.error.find('\n'), check.error.size() - 1) << check.error;
      EXPECT_EQ(check.output, "");
    }
  }
}

TEST(CheckArguments, HelpAndVersionTexts) {
  EXPECT_EQ(CheckArguments(kTutor, {"--version"}).output, "tutor (ZEWP tutorial) 1.0.0\n");
  const std::string help = CheckArguments(kTutor, {"--help"}).output;
  for (const char* part : {"the start program of the tutorial", "no arguments", "ZEWP_TUTORIAL_STATE",
                           "ZEWP_TUTORIAL_SOUND", "speaker, bell or off", "NO_COLOR", "ESCDELAY"}) {
    EXPECT_NE(help.find(part), std::string::npos) << part;
  }
}

TEST(StateFromEnvironment, AbsentWellFormedAndMalformed) {
  const StartState absent = StateFromEnvironment(kTutor, nullptr);
  ASSERT_TRUE(absent.state);
  EXPECT_EQ(*absent.state, toolkit::SharedState{});

  toolkit::SharedState handed;
  handed.ProgramName = "LSN1X";
  handed.ColorAdapter = 1;
  handed.Reserved2 = {9, 8, 7, 6};
  const StartState travelled = StateFromEnvironment(kTutor, toolkit::EncodeState(handed).c_str());
  ASSERT_TRUE(travelled.state);
  EXPECT_EQ(*travelled.state, handed);

  const StartState odd = StateFromEnvironment(kTutor, "abc");
  EXPECT_FALSE(odd.state);
  EXPECT_EQ(odd.error, "tutor: ZEWP_TUTORIAL_STATE is malformed: odd length\n");
}

TEST(SiblingProgramPath, BesideTheExecutableAndOnlyForPlainNames) {
  EXPECT_EQ(SiblingProgramPath("/opt/zewp/bin/tutor", "logo"), "/opt/zewp/bin/logo");
  EXPECT_EQ(SiblingProgramPath("/tutor", "menu"), "/menu");
  for (const char* name : {"", ".", "..", "../bin/logo", "sub/logo", "/bin/sh"}) {
    EXPECT_EQ(SiblingProgramPath("/opt/zewp/bin/tutor", name), std::nullopt) << name;
  }
  // The test program's own path, links resolved.
  const auto own = OwnExecutablePath(nullptr);
  ASSERT_TRUE(own);
  EXPECT_TRUE(own->ends_with("/terminal_tests")) << *own;
}

// RunProgram refuses before it touches the terminal; stdout captured is no terminal.
struct RunResult {
  int status;
  std::string out, err;
  bool script_ran;
};


RunResult RunTutor(std::vector<std::string> arguments) {
  std::vector<char*> argv;
  std::string program = "tutor";
  argv.push_back(program.data());
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  g_script_ran = false;
  ::testing::internal::CaptureStdout();
  ::testing::internal::CaptureStderr();
  const int status = RunProgram(kTutor, std::span(&kTutor, 1), static_cast<int>(argv.size() - 1), argv.data());
  RunResult result{status, ::testing::internal::GetCapturedStdout(), ::testing::internal::GetCapturedStderr(), g_script_ran};
  return result;
}

TEST(RunProgram, RefusesBeforeTheTerminalIsTouched) {
  unsetenv("ZEWP_TUTORIAL_STATE");
  const RunResult version = RunTutor({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "tutor (ZEWP tutorial) 1.0.0\n");

  const RunResult wrong = RunTutor({"--colour"});
  EXPECT_EQ(wrong.status, 2);
  EXPECT_EQ(wrong.out, "");

  const RunResult no_terminal = RunTutor({});
  EXPECT_EQ(no_terminal.status, 2);
  EXPECT_EQ(no_terminal.err, "tutor: needs an interactive terminal\n");
  EXPECT_EQ(no_terminal.out, "");
  EXPECT_FALSE(no_terminal.script_ran);

  // The block is read first: a malformed one is reported even without a terminal.
  setenv("ZEWP_TUTORIAL_STATE", "zz", 1);
  const RunResult malformed = RunTutor({});
  unsetenv("ZEWP_TUTORIAL_STATE");
  EXPECT_EQ(malformed.status, 2);
  EXPECT_EQ(malformed.err, "tutor: ZEWP_TUTORIAL_STATE is malformed: not hexadecimal\n");
  EXPECT_FALSE(malformed.script_ran);
}

}  // namespace
}  // namespace zewp::terminal
