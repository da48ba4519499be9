// The PC's own colours on a terminal that says it shows 24-bit colour (COLORTERM), and the
// terminal's palette everywhere else.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "harness/pty_session.h"
#include "harness/scratch_bin.h"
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

// Every SGR parameter list in the output, as written.
std::vector<std::string> SgrParameters(std::string_view output) {
  std::vector<std::string> lists;
  for (std::size_t at = output.find("\x1b["); at != std::string_view::npos; at = output.find("\x1b[", at + 2)) {
    const std::size_t end = output.find_first_not_of("0123456789;", at + 2);
    if (end != std::string_view::npos && output[end] == 'm') lists.emplace_back(output.substr(at + 2, end - at - 2));
  }
  return lists;
}

// A colour taken from the terminal's palette: 30-37, 40-47, 90-97, 100-107, outside a 24-bit colour.
bool UsesThePalette(const std::string& parameters) {
  std::vector<int> numbers;
  std::size_t from = 0;
  while (from <= parameters.size()) {
    const std::size_t semicolon = std::min(parameters.find(';', from), parameters.size());
    numbers.push_back(std::stoi("0" + parameters.substr(from, semicolon - from)));
    from = semicolon + 1;
  }
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    const int n = numbers[i];
    if ((n == 38 || n == 48) && i + 1 < numbers.size() && numbers[i + 1] == 2) {
      i += 4;
      continue;
    }
    if ((n >= 30 && n <= 37) || (n >= 40 && n <= 47) || (n >= 90 && n <= 97) || (n >= 100 && n <= 107)) return true;
  }
  return false;
}

TEST(ColorsE2e, ATrueColorTerminalGetsThePcsOwnColorsAndNoPaletteIndex) {
  for (const char* colorterm : {"truecolor", "24bit"}) {
    SCOPED_TRACE(colorterm);
    ScratchBin bin;
    auto lsn1b = Lsn1bWith(bin, {{"COLORTERM", colorterm}});
    ASSERT_TRUE(lsn1b->WaitForRow(2, kTitle));
    lsn1b->WaitUntilQuiet();
    // The frame in the PC's brown, not the terminal's dark yellow; the same cells as in index mode.
    EXPECT_NE(lsn1b->Output().find("38;2;170;85;0"), std::string::npos);
    EXPECT_TRUE(lsn1b->HasColors(2, 1, 79, TerminalColor(6), 0));
    EXPECT_TRUE(lsn1b->HasColors(4, 1, 70, TerminalColor(14), 0));
    for (const std::string& parameters : SgrParameters(lsn1b->Output())) {
      EXPECT_FALSE(UsesThePalette(parameters)) << parameters;
    }
  }
}

TEST(ColorsE2e, OtherwiseThePaletteAndNoColorStillWins) {
  const struct {
    Environment variables;
    bool palette;
  } cases[] = {
      {{}, true},
      {{{"COLORTERM", "yes"}}, true},
      {{{"COLORTERM", "truecolor"}, {"NO_COLOR", "1"}}, false},
  };
  for (const auto& c : cases) {
    ScratchBin bin;
    auto lsn1b = Lsn1bWith(bin, c.variables);
    ASSERT_TRUE(lsn1b->WaitForRow(2, kTitle));
    lsn1b->WaitUntilQuiet();
    EXPECT_EQ(lsn1b->Output().find(";2;"), std::string::npos);
    bool palette = false;
    for (const std::string& parameters : SgrParameters(lsn1b->Output()))
      palette = palette || UsesThePalette(parameters);
    EXPECT_EQ(palette, c.palette);
  }
}

}  // namespace
}  // namespace zewp::e2e
