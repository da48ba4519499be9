// No gap at a hand-over: the terminal stays raw across the exec and the signals wait for the
// next program's handlers, so what comes during it is dealt with as at any other time.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <string>
#include <string_view>
#include <thread>

#include "harness/fault_programs.h"
#include "harness/pty_session.h"
#include "harness/shell_run.h"

namespace zewp::e2e {
namespace {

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

}  // namespace
}  // namespace zewp::e2e
