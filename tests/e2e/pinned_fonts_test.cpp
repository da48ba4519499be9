// The fonts the real-terminal tests pin: fontconfig, given the configuration written for a test,
// finds the fonts named and nothing else of the machine's; a font that is missing is one line
// that names its package.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "harness/captured_run.h"
#include "harness/scratch_bin.h"
#include "harness/x_terminal.h"

namespace zewp::e2e {
namespace {

TEST(PinnedFonts, FontconfigFindsTheNamedFontsAlone) {
  ScratchBin folder;
  const std::string configuration = PinnedFonts(folder.directory(), {kDejaVuSansMono, kDejaVuSansMonoBold});
  const CapturedRun listed = RunWithoutTerminal("/usr/bin/fc-list", {"--format", "%{family} %{style}\n"},
                                                {{"FONTCONFIG_FILE", configuration}, {"PATH", "/usr/bin:/bin"}});
  ASSERT_EQ(listed.status, ExitStatus::Exited(0)) << listed.err;
  // In either order.
  EXPECT_TRUE(listed.out == "DejaVu Sans Mono Book\nDejaVu Sans Mono Bold\n" ||
              listed.out == "DejaVu Sans Mono Bold\nDejaVu Sans Mono Book\n")
      << listed.out;
}

TEST(PinnedFonts, AMissingFontIsOneLineThatNamesItsPackage) {
  ScratchBin folder;
  try {
    PinnedFonts(folder.directory(), {kDejaVuSansMono, {"/usr/share/fonts/no-such/Font.ttf", "fonts-no-such"}});
    FAIL() << "no error for a missing font";
  } catch (const std::runtime_error& missing) {
    EXPECT_STREQ(missing.what(), "the font /usr/share/fonts/no-such/Font.ttf is missing: install fonts-no-such");
  }
}

}  // namespace
}  // namespace zewp::e2e
