#include <gtest/gtest.h>
#include <stdlib.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "terminal/main/program_main.h"
#include "terminal/output/standard_output.h"
#include "terminal/process/program_arguments.h"
#include "terminal/process/sibling_program.h"
#include "terminal/settings/tutorial_settings.h"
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
      {{"-h"}, false, 0},
      {{"--version"}, false, 0},
      {{"-v"}, false, 2},
      {{"logo"}, false, 2},
      {{"--help", "x"}, false, 2},
      {{"-h", "x"}, false, 2},
      {{"--version", "--help"}, false, 2},
      {{""}, false, 2},
  };
  for (const Case& c : cases) {
    const ArgumentCheck check = CheckArguments(kTutor, "tutor", c.arguments);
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
  EXPECT_EQ(CheckArguments(kTutor, "tutor", {"--version"}).output, "tutor (ZEWP tutorial) 1.0.0\n");
  // Through the installed link the version and the help name the command that was typed.
  EXPECT_EQ(CheckArguments(kTutor, "zewp-tutorial", {"--version"}).output, "zewp-tutorial (ZEWP tutorial) 1.0.0\n");
  const std::string help = CheckArguments(kTutor, "zewp-tutorial", {"--help"}).output;
  EXPECT_TRUE(help.starts_with("Usage: zewp-tutorial [--help | --version]\nThe start program of the tutorial.\n"))
      << help;
  EXPECT_EQ(CheckArguments(kTutor, "zewp-tutorial", {"-h"}).output, help);
  for (const char* part : {"no arguments",
                           "-h, --help",
                           "ZEWP_TUTORIAL_STATE",
                           "ZEWP_TUTORIAL_SCREEN",
                           "ZEWP_TUTORIAL_MODES",
                           "ZEWP_TUTORIAL_CURSOR",
                           "ZEWP_TUTORIAL_TYPED",
                           "not to be set by hand",
                           "ZEWP_TUTORIAL_SOUND",
                           "speaker, bell, flash, off or silent",
                           "NO_COLOR",
                           "COLORTERM",
                           "ZEWP_TUTORIAL_COLORS",
                           "16, 256 or 24bit",
                           "ZEWP_TUTORIAL_BLINK",
                           "terminal or drawn",
                           "ZEWP_TUTORIAL_PAUSES",
                           "hold or timed",
                           "ZEWP_TUTORIAL_READER",
                           "on or off",
                           "ESCDELAY",
                           "(default: 50)",
                           "TERM"}) {
    EXPECT_NE(help.find(part), std::string::npos) << part;
  }
}

// An argument and the command's own name are anybody's text: shown with their controls escaped.
TEST(CheckArguments, WhatCameFromOutsideIsShownEscaped) {
  EXPECT_EQ(CheckArguments(kTutor, "zewp-tutorial", {"\x1b[2J"}).error,
            "tutor: unexpected argument '\\x1b[2J' (try 'zewp-tutorial --help')\n");
  const std::string help = CheckArguments(kTutor, "tu\x1b]0;x\x07tor", {"--help"}).output;
  EXPECT_TRUE(help.starts_with("Usage: tu\\x1b]0;x\\x07tor ")) << help;
}

TEST(InvokedName, TheLastPartOfArgvZeroOrTheProgramsOwnName) {
  const struct {
    const char* argv0;
    const char* name;
  } cases[] = {
      {"/usr/bin/zewp-tutorial", "zewp-tutorial"},
      {"./build/bin/tutor", "tutor"},
      {"LSN1X", "LSN1X"},
      {nullptr, "tutor"},
      {"", "tutor"},
      {"bin/", "tutor"},
  };
  for (const auto& c : cases) EXPECT_EQ(InvokedName(c.argv0, "tutor"), c.name) << (c.argv0 ? c.argv0 : "(none)");
}

TEST(TerminalCheck, SaysWhichOfInputAndOutputIsNoTerminal) {
  const struct {
    bool input, output;
    const char* line;
  } cases[] = {
      {true, true, ""},
      {false, true, "tutor: needs an interactive terminal, but standard input is not one\n"},
      {true, false, "tutor: needs an interactive terminal, but standard output is not one\n"},
      {false, false, "tutor: needs an interactive terminal, but neither standard input nor standard output is one\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(TerminalCheck(kTutor, c.input, c.output), c.line);
}

// A value a setting does not know gets one line naming the values it knows and what is used
// instead; unset, empty and the known values get none.
TEST(SettingWarning, OneLineForAValueTheSettingDoesNotKnow) {
  const struct {
    SettingId setting;
    std::vector<const char*> known;
    const char* unknown;
    const char* line;
  } cases[] = {
      {SettingId::kSound,
       {"speaker", "bell", "flash", "off", "silent"},
       "loud",
       "tutor: ZEWP_TUTORIAL_SOUND is 'loud', not speaker, bell, flash, off or silent; the default, speaker, is "
       "used\n"},
      {SettingId::kSound,
       {},
       "Off\n\x1b[1m",
       "tutor: ZEWP_TUTORIAL_SOUND is 'Off\\n\\x1b[1m', not speaker, bell, flash, off or silent; the default, "
       "speaker, is used\n"},
      {SettingId::kColors,
       {"16", "256", "24bit"},
       "truecolor",
       "tutor: ZEWP_TUTORIAL_COLORS is 'truecolor', not 16, 256 or 24bit; the terminal's own colour mode is used\n"},
      {SettingId::kColors,
       {},
       "8\x1b[1m",
       "tutor: ZEWP_TUTORIAL_COLORS is '8\\x1b[1m', not 16, 256 or 24bit; the terminal's own colour mode is used\n"},
      {SettingId::kBlink,
       {"terminal", "drawn"},
       "yes",
       "tutor: ZEWP_TUTORIAL_BLINK is 'yes', not terminal or drawn; the blink the terminal is known for is used\n"},
      {SettingId::kPauses,
       {"hold", "timed"},
       "held\x1b[1m",
       "tutor: ZEWP_TUTORIAL_PAUSES is 'held\\x1b[1m', not hold or timed; the default, timed, is used\n"},
  };
  for (const auto& c : cases) {
    const TutorialSetting& setting = SettingOf(c.setting);
    SCOPED_TRACE(std::string(setting.variable));
    EXPECT_EQ(SettingWarning("tutor", setting, std::nullopt), "");
    EXPECT_EQ(SettingWarning("tutor", setting, ""), "");
    for (const char* known : c.known) EXPECT_EQ(SettingWarning("tutor", setting, known), "") << known;
    EXPECT_EQ(SettingWarning("tutor", setting, c.unknown), c.line);
  }
}

TEST(WriteAndClose, AFullDeviceIsReportedAndAFileGetsTheWholeText) {
  std::FILE* full = std::fopen("/dev/full", "w");
  ASSERT_NE(full, nullptr);
  EXPECT_EQ(WriteAndClose(full, "Usage: tutor\n"), ENOSPC);

  const std::string path = ::testing::TempDir() + "write_and_close_test";
  std::FILE* file = std::fopen(path.c_str(), "w");
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(WriteAndClose(file, "tutor (ZEWP tutorial) 1.0.0\n"), 0);
  std::ifstream written(path);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(written), {}), "tutor (ZEWP tutorial) 1.0.0\n");
  std::remove(path.c_str());
}

TEST(StateFromEnvironment, AbsentWellFormedAndMalformed) {
  const StartState absent = StateFromEnvironment(kTutor, std::nullopt);
  ASSERT_TRUE(absent.state);
  EXPECT_EQ(*absent.state, toolkit::SharedState{});

  toolkit::SharedState handed;
  handed.ProgramName = "LSN1X";
  handed.ColorAdapter = 1;
  handed.Reserved2 = {9, 8, 7, 6};
  const StartState travelled = StateFromEnvironment(kTutor, toolkit::EncodeState(handed));
  ASSERT_TRUE(travelled.state);
  EXPECT_EQ(*travelled.state, handed);

  const StartState odd = StateFromEnvironment(kTutor, "abc");
  EXPECT_FALSE(odd.state);
  EXPECT_EQ(odd.error, "tutor: ZEWP_TUTORIAL_STATE is malformed: an odd number of digits\n");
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
  RunResult result{status, ::testing::internal::GetCapturedStdout(), ::testing::internal::GetCapturedStderr(),
                   g_script_ran};
  return result;
}

// The help and the version close stdout once written, so they are run end to end instead.
TEST(RunProgram, RefusesBeforeTheTerminalIsTouched) {
  unsetenv("ZEWP_TUTORIAL_STATE");
  unsetenv("ZEWP_TUTORIAL_SOUND");
  const RunResult wrong = RunTutor({"--colour"});
  EXPECT_EQ(wrong.status, 2);
  EXPECT_EQ(wrong.out, "");

  const RunResult no_terminal = RunTutor({});
  EXPECT_EQ(no_terminal.status, 2);
  // Captured, stdout is surely no terminal; stdin may or may not be one.
  EXPECT_TRUE(no_terminal.err.starts_with("tutor: needs an interactive terminal, but ")) << no_terminal.err;
  EXPECT_NE(no_terminal.err.find("standard output"), std::string::npos) << no_terminal.err;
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
