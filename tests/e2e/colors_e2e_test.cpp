// The PC's own colours on a terminal that says it shows 24-bit colour (COLORTERM), the fixed
// part of the 256-colour palette on one of 256 colours, the terminal's palette where a mode is
// forced to 16; and no SGR sequence of more than ten parameters in any of them, over the whole of
// Lesson One.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "harness/pty_session.h"
#include "harness/scratch_bin.h"
#include "harness/walk_player.h"
#include "toolkit/shared_state.h"

namespace zewp::e2e {
namespace {

const std::string kTitle = " 3:00pm   10-3-86                ZU RUZE VERADIDAZU      Version 1.3a (9/30/86)";

// LSN1B's first screen, the Document Directory in its brown frame, with the colour block.
std::unique_ptr<PtySession> Lsn1bWith(ScratchBin& bin, const Environment& variables) {
  bin.AddStandIn("menu");
  PtyOptions options{.program = bin.CopyProgram("LSN1B")};
  toolkit::SharedState state{.ProgramName = "menu", .ColorMonitor = 1, .ColorAdapter = 1, .TutorFlag = 1};
  options.environment[toolkit::kStateVariable] = toolkit::EncodeState(state);
  for (const auto& [name, value] : variables) options.environment[name] = value;
  return std::make_unique<PtySession>(options);
}

// Every SGR sequence in the output, as its parameters.
std::vector<std::vector<int>> SgrSequences(std::string_view output) {
  std::vector<std::vector<int>> sequences;
  for (std::size_t at = output.find("\x1b["); at != std::string_view::npos; at = output.find("\x1b[", at + 2)) {
    const std::size_t end = output.find_first_not_of("0123456789;", at + 2);
    if (end == std::string_view::npos || output[end] != 'm') continue;
    const std::string_view text = output.substr(at + 2, end - at - 2);
    std::vector<int> numbers;
    for (std::size_t from = 0; from <= text.size();) {
      const std::size_t semicolon = std::min(text.find(';', from), text.size());
      numbers.push_back(std::stoi("0" + std::string(text.substr(from, semicolon - from))));
      from = semicolon + 1;
    }
    sequences.push_back(numbers);
  }
  return sequences;
}

// How the colours of the output were given: palette indexes (30-37, 40-47, 90-97, 100-107),
// 256-colour entries (38;5;N) or 24-bit (38;2;R;G;B).
struct ColorCodes {
  bool palette = false;
  bool fixed_256 = false;
  bool true_color = false;
  std::vector<int> entries;  // the 256-colour entries used
};

ColorCodes CodesOf(std::string_view output) {
  ColorCodes codes;
  for (const std::vector<int>& numbers : SgrSequences(output)) {
    for (std::size_t i = 0; i < numbers.size(); ++i) {
      const int n = numbers[i];
      if ((n == 38 || n == 48) && i + 1 < numbers.size() && numbers[i + 1] == 2) {
        codes.true_color = true;
        i += 4;
      } else if ((n == 38 || n == 48) && i + 2 < numbers.size() && numbers[i + 1] == 5) {
        codes.fixed_256 = true;
        codes.entries.push_back(numbers[i + 2]);
        i += 2;
      } else if ((n >= 30 && n <= 37) || (n >= 40 && n <= 47) || (n >= 90 && n <= 97) || (n >= 100 && n <= 107)) {
        codes.palette = true;
      }
    }
  }
  return codes;
}

TEST(ColorsE2e, ATrueColorTerminalGetsThePcsOwnColorsAndNoPaletteIndex) {
  for (const Environment& variables : {Environment{{"COLORTERM", "truecolor"}}, Environment{{"COLORTERM", "24bit"}},
                                       Environment{{"TERM", "xterm-direct"}}}) {
    SCOPED_TRACE(variables.begin()->second);
    ScratchBin bin;
    auto lsn1b = Lsn1bWith(bin, variables);
    ASSERT_TRUE(lsn1b->WaitForRow(2, kTitle));
    lsn1b->WaitUntilQuiet();
    // The frame in the PC's brown, not the terminal's dark yellow; the same cells as in index mode.
    EXPECT_NE(lsn1b->Output().find("38;2;170;85;0"), std::string::npos);
    EXPECT_TRUE(lsn1b->HasColors(2, 1, 79, TerminalColor(6), 0));
    EXPECT_TRUE(lsn1b->HasColors(4, 1, 70, TerminalColor(14), 0));
    const ColorCodes codes = CodesOf(lsn1b->Output());
    EXPECT_TRUE(codes.true_color);
    EXPECT_FALSE(codes.palette);
    EXPECT_FALSE(codes.fixed_256);
  }
}

TEST(ColorsE2e, OtherwiseThe256ColorEntriesOrTheForcedPaletteAndNoColorStillWins) {
  const struct {
    Environment variables;
    bool palette;
    bool fixed_256;
  } cases[] = {
      {{}, false, true},
      {{{"COLORTERM", "yes"}}, false, true},
      // GNU screen cannot show 24-bit colour, whatever the outer terminal's COLORTERM says.
      {{{"TERM", "screen.xterm-256color"}, {"STY", "1234.pts-0.host"}, {"COLORTERM", "truecolor"}}, false, true},
      {{{"ZEWP_TUTORIAL_COLORS", "16"}, {"COLORTERM", "truecolor"}}, true, false},
      {{{"COLORTERM", "truecolor"}, {"NO_COLOR", "1"}}, false, false},
  };
  for (const auto& c : cases) {
    ScratchBin bin;
    auto lsn1b = Lsn1bWith(bin, c.variables);
    ASSERT_TRUE(lsn1b->WaitForRow(2, kTitle));
    lsn1b->WaitUntilQuiet();
    const ColorCodes codes = CodesOf(lsn1b->Output());
    EXPECT_FALSE(codes.true_color);
    EXPECT_EQ(codes.palette, c.palette);
    EXPECT_EQ(codes.fixed_256, c.fixed_256);
    // The brown frame and yellow status line read as the PC's colours in every colour mode.
    if (c.palette || c.fixed_256) {
      EXPECT_TRUE(lsn1b->HasColors(2, 1, 79, TerminalColor(6), 0));
      EXPECT_TRUE(lsn1b->HasColors(4, 1, 70, TerminalColor(14), 0));
    }
    for (const int entry : codes.entries) EXPECT_GE(entry, 16) << "an entry a theme may change";
  }
}

// Every SGR sequence of the whole of Lesson One, in each colour mode, has ten parameters at most.
class LessonOneSgrE2e : public ::testing::TestWithParam<const char*> {};

TEST_P(LessonOneSgrE2e, NoSequenceHasMoreThanTenParameters) {
  for (const programs::Walk& walk : programs::LessonOneWalks()) {
    // Lesson One itself, in colour: the walk's two parts that paint the lesson's screens.
    if (walk.program != "LSN1X" && walk.program != "LSN1B") continue;
    SCOPED_TRACE(std::string(walk.program));
    ScratchBin bin;
    std::unique_ptr<PtySession> session;
    try {
      session = StartWalk(bin, walk, {{"ZEWP_TUTORIAL_COLORS", GetParam()}});
      PlayWalkSteps(*session, walk.steps);
    } catch (const std::runtime_error& fault) {
      ADD_FAILURE() << fault.what();
    }
    ASSERT_TRUE(session);
    const std::vector<std::vector<int>> sequences = SgrSequences(session->Output());
    EXPECT_GT(sequences.size(), 50u);
    // In the mode asked for.
    const ColorCodes codes = CodesOf(session->Output());
    const std::string_view mode = GetParam();
    EXPECT_EQ(codes.palette, mode == "16");
    EXPECT_EQ(codes.fixed_256, mode == "256");
    EXPECT_EQ(codes.true_color, mode == "24bit");
    for (const std::vector<int>& numbers : sequences) EXPECT_LE(numbers.size(), 10u);
  }
}

INSTANTIATE_TEST_SUITE_P(EachColorMode, LessonOneSgrE2e, ::testing::Values("16", "256", "24bit"),
                         [](const auto& info) { return std::string("Mode") + info.param; });

}  // namespace
}  // namespace zewp::e2e
