// What a program holds while the learner reads its screen: its own file, the C library and the
// dynamic loader, one thread; the sound library only from the first tone on. A program that
// mapped more at start (the C++ runtime, the terminal library, a locale, the sound library) would
// pay for it in memory and in the time to its first screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "harness/pty_session.h"
#include "harness/scratch_bin.h"

namespace zewp::e2e {
namespace {

namespace fs = std::filesystem;

// The names of the files the process maps.
std::set<std::string> MappedFiles(pid_t pid) {
  std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
  std::set<std::string> files;
  std::string line;
  while (std::getline(maps, line)) {
    const std::size_t path = line.find('/');
    if (path != std::string::npos) files.insert(fs::path(line.substr(path)).filename().string());
  }
  return files;
}

std::size_t Threads(pid_t pid) {
  const fs::directory_iterator tasks("/proc/" + std::to_string(pid) + "/task");
  return static_cast<std::size_t>(std::distance(tasks, fs::directory_iterator()));
}

bool MapsTheSoundLibrary(pid_t pid) {
  for (const std::string& file : MappedFiles(pid)) {
    if (file.starts_with("libasound.so")) return true;
  }
  return false;
}

TEST(LeanStartE2e, AKeyWaitHoldsOnlyTheCLibraryUntilTheFirstTone) {
  ScratchBin bin;
  PtyOptions options{.program = bin.CopyProgram("menu")};
  options.environment["ZEWP_TUTORIAL_SOUND"] = "speaker";
  PtySession menu(options);
  ASSERT_TRUE(menu.WaitForRow(19, "Press the number of your choice."));
  ASSERT_TRUE(menu.WaitUntilQuiet());

  const std::set<std::string> at_start = MappedFiles(menu.pid());
  EXPECT_EQ(at_start, (std::set<std::string>{"menu", "libc.so.6", "ld-linux-x86-64.so.2"}));
  EXPECT_EQ(Threads(menu.pid()), 1u);

  menu.Send("x");  // no choice: the wrong-key tone
#ifdef ZEWP_E2E_HAVE_ALSA
  EXPECT_TRUE(menu.WaitUntil([&] { return MapsTheSoundLibrary(menu.pid()); }, Timeout(3000)))
      << "the sound library was not loaded for the tone";
#else
  menu.WaitUntilQuiet();
  EXPECT_FALSE(MapsTheSoundLibrary(menu.pid()));
#endif
  EXPECT_TRUE(menu.WaitForExit(Timeout(0)).running());
}

}  // namespace
}  // namespace zewp::e2e
