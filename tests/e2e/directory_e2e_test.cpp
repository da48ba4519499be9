// The Tutorial Directory's choice of Lesson One's main part, as a learner takes it on the built
// programs: tutor answered, the title card, the directory, then 3. The main part gets the adapter
// check that the opening would have made, so it is in colour after a yes on a colour terminal and
// mapped for monochrome after a no or on a terminal without colour.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "harness/pty_session.h"
#include "harness/scratch_bin.h"
#include "programs/lesson_one_walk.h"
#include "toolkit/shared_state.h"

namespace zewp::e2e {
namespace {

namespace fs = std::filesystem;

// tutor, logo and menu copied as they are; LSN1B behind a script that notes the block it is
// started with and then runs the real one.
class SetToTheMainPart {
 public:
  SetToTheMainPart() {
    for (const char* name : {"tutor", "logo", "menu"}) bin_.CopyProgram(name);
    const fs::path real = bin_.directory() / ".LSN1B";
    fs::rename(bin_.CopyProgram("LSN1B"), real);
    const fs::path wrapper = bin_.Path("LSN1B");
    std::ofstream(wrapper) << "#!/bin/sh\nprintf '%s' \"$ZEWP_TUTORIAL_STATE\" > " << ShellQuoted(BlockFile()) << "\n"
                           << "exec " << ShellQuoted(real.string()) << "\n";
    fs::permissions(wrapper, fs::perms::owner_all);
  }
  std::string Path(const char* name) const { return bin_.Path(name); }
  std::string BlockFile() const { return (bin_.directory() / "LSN1B.block").string(); }

 private:
  ScratchBin bin_;
};

TEST(DirectoryE2e, ThreeStartsTheMainPartInTheColoursTheOpeningWouldHaveLeft) {
  const std::string title(programs::WalkPart("LSN1B").arrival.shows);
  const struct Case {
    const char* what;
    const char* answer;
    Environment variables;
    int color_adapter;
    int frame, status;  // the title line's and the status line's foreground, on black; 0: not looked at
  } cases[] = {
      {"a yes on a colour terminal", "y", {}, 1, 6, 14},
      {"a no on a colour terminal", "n", {}, 1, 7, 15},
      {"a yes on a terminal without colour", "y", {{"NO_COLOR", "1"}}, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetToTheMainPart set;
    PtyOptions options{.program = set.Path("tutor")};
    for (const auto& [name, value] : c.variables) options.environment[name] = value;
    PtySession s(options);
    ASSERT_TRUE(s.WaitForRow(14, "Are you using a color monitor? "));
    s.Send(c.answer);
    s.Press(keys::kReturn);
    ASSERT_TRUE(s.WaitForRow(9, "Z E W P"));
    s.Send(" ");
    ASSERT_TRUE(s.WaitForRow(19, "Press the number of your choice."));
    ASSERT_TRUE(s.WaitForRow(12, "3   Lesson One    from the Document Directory"));
    s.Send("3");
    ASSERT_TRUE(s.WaitForRow(2, title));
    ASSERT_TRUE(s.WaitForRow(10, "The Document Directory has appeared."));
    if (c.frame != 0) {
      EXPECT_TRUE(s.HasColors(2, 1, 79, TerminalColor(c.frame), 0));
      EXPECT_TRUE(s.HasColors(4, 1, 70, TerminalColor(c.status), 0));
    }

    std::ifstream block_file(set.BlockFile());
    std::string block;
    std::getline(block_file, block);
    const toolkit::StateDecoding decoded = toolkit::DecodeState(block);
    ASSERT_TRUE(decoded.state) << decoded.fault << " in \"" << block << "\"";
    toolkit::SharedState expected;
    expected.ProgramName = "menu";
    expected.TutorFlag = 1;
    expected.ColorMonitor = c.answer == std::string("y") ? 1 : 0;
    expected.ColorAdapter = static_cast<std::int16_t>(c.color_adapter);
    EXPECT_TRUE(*decoded.state == expected) << block << "\nexpected " << toolkit::EncodeState(expected);
  }
}

}  // namespace
}  // namespace zewp::e2e
