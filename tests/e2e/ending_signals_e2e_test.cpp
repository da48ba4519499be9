// Every signal whose default action ends a program gives the terminal back first and then ends
// the program by that same signal, so that its parent sees what happened: a crash still dumps its
// core. Only SIGKILL and SIGSTOP cannot be caught.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "harness/given_back.h"
#include "harness/pty_session.h"
#include "harness/scratch_bin.h"

namespace zewp::e2e {
namespace {

struct EndingSignal {
  int number;
  bool dumps_core;  // by its default action
};

const EndingSignal kEndingSignals[] = {
    {SIGHUP, false},  {SIGINT, false},  {SIGQUIT, true},    {SIGILL, true},  {SIGTRAP, true},   {SIGABRT, true},
    {SIGBUS, true},   {SIGFPE, true},   {SIGUSR1, false},   {SIGSEGV, true}, {SIGUSR2, false},  {SIGPIPE, false},
    {SIGALRM, false}, {SIGTERM, false}, {SIGSTKFLT, false}, {SIGXCPU, true}, {SIGXFSZ, true},   {SIGVTALRM, false},
    {SIGPROF, false}, {SIGPOLL, false}, {SIGPWR, false},    {SIGSYS, true},  {SIGRTMIN, false}, {SIGRTMAX, false},
};

// Whether a core can be written into the program's directory: a core pattern that is a file
// name, and a hard limit above nothing.
bool CoresGoToFiles() {
  std::ifstream pattern_file("/proc/sys/kernel/core_pattern");
  std::string pattern;
  std::getline(pattern_file, pattern);
  rlimit core{};
  return !pattern.empty() && pattern[0] != '|' && pattern.find('/') == std::string::npos &&
         getrlimit(RLIMIT_CORE, &core) == 0 && core.rlim_max != 0;
}

TEST(EndingSignalsE2e, EachGivesTheTerminalBackThenEndsTheProgramByItself) {
  ScratchBin bin;
  const std::string tutor = bin.CopyProgram("tutor");
  const bool cores = CoresGoToFiles();
  for (const EndingSignal& ending : kEndingSignals) {
    SCOPED_TRACE(std::to_string(ending.number) + " " + strsignal(ending.number));
    PtySession s({.program = tutor, .working_directory = bin.directory().string(), .core_dumps = ending.dumps_core});
    ASSERT_TRUE(s.WaitForRow(14, "Are you using a color monitor? "));
    s.Signal(ending.number);
    EXPECT_EQ(s.WaitForExit(), ExitStatus::Signalled(ending.number));
    EXPECT_TRUE(TerminalGivenBack(s));
    if (ending.dumps_core && cores) {
      EXPECT_TRUE(s.CoreDumped());
    }
    for (const auto& entry : std::filesystem::directory_iterator(bin.directory())) {
      if (entry.path().filename().string().starts_with("core")) std::filesystem::remove(entry.path());
    }
  }
}

}  // namespace
}  // namespace zewp::e2e
