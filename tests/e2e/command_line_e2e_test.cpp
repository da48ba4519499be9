// The command line of the built programs as a user meets it: the help under the name it was
// typed by, -h, a standard output that cannot be written, and an unknown setting's warning.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "harness/captured_run.h"
#include "harness/pty_session.h"
#include "harness/scratch_bin.h"

namespace zewp::e2e {
namespace {

TEST(CommandLineE2e, TheHelpAndTheVersionNameTheCommandAsTypedAndMinusHIsHelp) {
  ScratchBin bin;
  const std::string tutor = bin.CopyProgram("tutor");
  const std::filesystem::path link = bin.directory() / "zewp-tutorial";
  std::filesystem::create_symlink(tutor, link);

  const CapturedRun help = RunWithoutTerminal(link.string(), {"--help"});
  EXPECT_EQ(help.status, ExitStatus::Exited(0));
  EXPECT_TRUE(help.out.starts_with("Usage: zewp-tutorial [--help | --version]\n")) << help.out;
  EXPECT_EQ(help.err, "");
  EXPECT_EQ(RunWithoutTerminal(link.string(), {"-h"}).out, help.out);
  EXPECT_EQ(RunWithoutTerminal(link.string(), {"--version"}).out, "zewp-tutorial (ZEWP tutorial) 1.0.0\n");

  const CapturedRun wrong = RunWithoutTerminal(link.string(), {"--colour"});
  EXPECT_EQ(wrong.status, ExitStatus::Exited(2));
  EXPECT_EQ(wrong.err, "tutor: unexpected argument '--colour' (try 'zewp-tutorial --help')\n");
}

TEST(CommandLineE2e, HelpAndVersionThatCannotBeWrittenEndWithStatusOne) {
  for (const char* option : {"--help", "--version"}) {
    SCOPED_TRACE(option);
    const CapturedRun run =
        RunWithoutTerminal("/bin/sh", {"-c", "exec \"$0\" \"$1\" > /dev/full", BuiltProgram("tutor"), option});
    EXPECT_EQ(run.status, ExitStatus::Exited(1));
    EXPECT_EQ(run.err, "tutor: cannot write to standard output: No space left on device\n");
  }
}

// A reader that has gone (`tutor --help | head -c0`) is a failure to write, not a death by
// SIGPIPE: one line and status 1, as for a full disk.
TEST(CommandLineE2e, HelpAndVersionIntoAClosedPipeEndWithStatusOneAndALine) {
  for (const char* option : {"--help", "--version"}) {
    SCOPED_TRACE(option);
    // `true` has ended, and so closed the pipe, long before the program writes.
    const CapturedRun run = RunWithoutTerminal(
        "/bin/sh",
        {"-c", "{ sleep 0.3; \"$0\" \"$1\"; echo \"status $?\" >&2; } | true", BuiltProgram("tutor"), option});
    EXPECT_EQ(run.err, "tutor: cannot write to standard output: Broken pipe\nstatus 1\n");
  }
}

// Said once, before the screen is taken over; a program started by a hand-over says nothing.
TEST(CommandLineE2e, AnUnknownSoundOrPausesSettingIsOneWarningLineAndTheDefault) {
  Environment environment = DefaultEnvironment();
  environment["ZEWP_TUTORIAL_SOUND"] = "loud";
  environment["ZEWP_TUTORIAL_PAUSES"] = "long";
  PtySession tutor({.program = BuiltProgram("tutor"), .environment = environment});
  ASSERT_TRUE(tutor.WaitForRow(14, "Are you using a color monitor?"));
  const std::string warning =
      "tutor: ZEWP_TUTORIAL_SOUND is 'loud', not speaker, bell, flash, off or silent; the default, speaker, is used\r\n"
      "tutor: ZEWP_TUTORIAL_PAUSES is 'long', not hold or timed; the default, timed, is used\r\n";
  EXPECT_EQ(tutor.Output().substr(0, warning.size()), warning);
  EXPECT_EQ(tutor.Output().at(warning.size()), '\x1b');

  // Handed over: the terminal raw, as the program before left it.
  environment["ZEWP_TUTORIAL_SCREEN"] = "normal";
  PtySession handed_over({.program = "/bin/sh",
                          .arguments = {"-c", "export ZEWP_TUTORIAL_MODES=\"$(stty -g)\"; stty raw -echo; exec \"$0\"",
                                        BuiltProgram("tutor")},
                          .environment = environment});
  ASSERT_TRUE(handed_over.WaitForRow(14, "Are you using a color monitor?"));
  EXPECT_EQ(handed_over.Output().find("ZEWP_TUTORIAL_"), std::string::npos);
}

// The Linux console has no alternate screen: clearing it for the first screen would wipe the
// warning unread, so the program waits for a key first.
TEST(CommandLineE2e, WithoutAnAlternateScreenTheWarningStaysUntilAKey) {
  Environment environment = DefaultEnvironment();
  environment["TERM"] = "linux";
  environment["ZEWP_TUTORIAL_PAUSES"] = "Hold";
  PtySession tutor({.program = BuiltProgram("tutor"), .environment = environment});
  const std::string warning = "tutor: ZEWP_TUTORIAL_PAUSES is 'Hold', not hold or timed; the default, timed, is used";
  ASSERT_TRUE(tutor.WaitForText("Press any key to continue."));
  ASSERT_TRUE(tutor.WaitUntilQuiet(Timeout(500)));
  // Its 84 characters wrap once at the last column.
  EXPECT_EQ(tutor.RowText(1) + tutor.RowText(2), warning) << tutor.ScreenText();
  EXPECT_EQ(tutor.RowText(3), "Press any key to continue.") << tutor.ScreenText();
  tutor.Send("y");
  // The key only lets the warning go: the question waits for its own answer.
  ASSERT_TRUE(tutor.WaitForRow(14, "Are you using a color monitor? "));
  ASSERT_TRUE(tutor.WaitUntilQuiet());
  EXPECT_EQ(tutor.Text(14, 32, 1), " ");
}

}  // namespace
}  // namespace zewp::e2e
