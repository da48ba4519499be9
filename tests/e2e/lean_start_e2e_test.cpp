// What a program holds while the learner reads its screen: its own file, the C library and the
// dynamic loader, one thread; the sound library only from the first tone on, and only where a
// sound device may be there. A program that mapped more at start (the C++ runtime, the terminal
// library, a locale, the sound library) would pay for it in memory and in the time to its first
// screen.
#include <gtest/gtest.h>
#include <unistd.h>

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

// Where a sound card's control device or a sound server's socket would be for this user, with no
// XDG_RUNTIME_DIR and no HOME (the test's environment): the machine's own, which a test cannot set.
bool MachineShowsSound() {
  for (int card = 0; card < 32; ++card) {
    if (fs::exists("/dev/snd/controlC" + std::to_string(card))) return true;
  }
  const std::string runtime = "/run/user/" + std::to_string(getuid());
  for (const std::string& path : {runtime + "/pulse/native", runtime + "/pipewire-0", std::string("/run/pulse/native"),
                                  std::string("/etc/asound.conf")}) {
    if (fs::exists(path)) return true;
  }
  return false;
}

// menu at its choice, then a wrong key's tone: whether the sound library is loaded for it.
void ExpectTheCLibraryAloneUntilTheTone(bool alsa_configuration_named, bool loaded) {
  ScratchBin bin;
  PtyOptions options{.program = bin.CopyProgram("menu")};
  options.environment["ZEWP_TUTORIAL_SOUND"] = "speaker";
  if (alsa_configuration_named) {
    std::ofstream(bin.directory() / "asound.conf") << "";
    options.environment["ALSA_CONFIG_PATH"] = (bin.directory() / "asound.conf").string();
  }
  PtySession menu(options);
  ASSERT_TRUE(menu.WaitForRow(19, "Press the number of your choice."));
  ASSERT_TRUE(menu.WaitUntilQuiet());

  const std::set<std::string> at_start = MappedFiles(menu.pid());
  EXPECT_EQ(at_start, (std::set<std::string>{"menu", "libc.so.6", "ld-linux-x86-64.so.2"}));
  EXPECT_EQ(Threads(menu.pid()), 1u);

  const int bells = menu.BellCount();
  menu.Send("x");  // no choice: the wrong-key tone
  if (loaded) {
    EXPECT_TRUE(menu.WaitUntil([&] { return MapsTheSoundLibrary(menu.pid()); }, Timeout(3000)))
        << "the sound library was not loaded for the tone";
  } else {
    // The bell at once, and nothing loaded to find out that no tone can play.
    EXPECT_TRUE(menu.WaitUntil([&] { return menu.BellCount() > bells; }));
    menu.WaitUntilQuiet();
    EXPECT_FALSE(MapsTheSoundLibrary(menu.pid()));
  }
  EXPECT_TRUE(menu.WaitForExit(Timeout(0)).running());
}

#ifdef ZEWP_E2E_HAVE_ALSA
constexpr bool kAlsaBuilt = true;
#else
constexpr bool kAlsaBuilt = false;
#endif

TEST(LeanStartE2e, AKeyWaitHoldsOnlyTheCLibraryUntilTheFirstTone) {
  ExpectTheCLibraryAloneUntilTheTone(true, kAlsaBuilt);
}

TEST(LeanStartE2e, WithoutASoundDeviceTheFirstToneLoadsNothingAndRingsTheBell) {
  if (MachineShowsSound()) GTEST_SKIP() << "this machine shows a sound card or server, which a test cannot take away";
  ExpectTheCLibraryAloneUntilTheTone(false, false);
}

}  // namespace
}  // namespace zewp::e2e
