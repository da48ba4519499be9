// The set as the Debian package installs it, played from a copy unpacked into a folder: started
// through usr/bin/zewp-tutorial, tutor hands over to the packaged logo beside it.
// Usage: unpacked_set_test ROOT, where ROOT holds the package's usr/.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "harness/pty_session.h"

namespace zewp::e2e {
namespace {

std::string unpacked_root;

TEST(UnpackedPackage, TutorThroughTheCommandHandsOverToThePackagedLogo) {
  namespace fs = std::filesystem;
  const fs::path programs = fs::path(unpacked_root) / "usr/libexec/zewp-tutorial";
  PtySession tutor({.program = (fs::path(unpacked_root) / "usr/bin/zewp-tutorial").string()});
  ASSERT_TRUE(tutor.WaitForRow(14, "Are you using a color monitor? "));
  EXPECT_EQ(fs::read_symlink("/proc/" + std::to_string(tutor.pid()) + "/exe"), programs / "tutor");

  tutor.Send("y");
  ASSERT_TRUE(tutor.WaitForRow(14, "Are you using a color monitor? y"));
  tutor.Press(keys::kReturn);
  // The same process, now the logo of the unpacked set: its title card.
  ASSERT_TRUE(tutor.WaitForRow(9, "Z E W P"));
  EXPECT_TRUE(tutor.WaitForRow(15, "one key at a time."));
  EXPECT_EQ(fs::read_symlink("/proc/" + std::to_string(tutor.pid()) + "/exe"), programs / "logo");
  EXPECT_TRUE(tutor.WaitForExit(Timeout(0)).running());
}

}  // namespace
}  // namespace zewp::e2e

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: unpacked_set_test ROOT\n");
    return 2;
  }
  zewp::e2e::unpacked_root = argv[1];
  return RUN_ALL_TESTS();
}
