// The page's address: which program starts with which block, read by the rules of
// ZEWP_TUTORIAL_STATE, and the one line for an address that names nothing the page can run.
#include "browser/module/page_start.h"

#include <gtest/gtest.h>

#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "programs/program_table.h"

namespace zewp::browser {
namespace {

using std::nullopt;

TEST(PageStart, StartsTheProgramNamedWithItsBlock) {
  toolkit::SharedState handed;
  handed.ColorMonitor = 1;
  handed.PacingFactor = 2;
  handed.ProgramName = "LSN1X";
  const std::string hex = toolkit::EncodeState(handed);

  const PageStart bare = ReadPageStart(programs::AllPrograms(), nullopt, nullopt);
  ASSERT_NE(bare.program, nullptr);
  EXPECT_EQ(bare.program->name, "tutor");
  EXPECT_EQ(bare.state, toolkit::SharedState{});
  EXPECT_EQ(bare.error, "");

  const PageStart named = ReadPageStart(programs::AllPrograms(), "LSN1B", nullopt);
  ASSERT_NE(named.program, nullptr);
  EXPECT_EQ(named.program->name, "LSN1B");
  EXPECT_EQ(named.state, toolkit::SharedState{});

  const PageStart with_block = ReadPageStart(programs::AllPrograms(), "menu", hex);
  ASSERT_NE(with_block.program, nullptr);
  EXPECT_EQ(with_block.program->name, "menu");
  EXPECT_EQ(with_block.state, handed);

  // A block without a program is the start program's.
  const PageStart block_only = ReadPageStart(programs::AllPrograms(), nullopt, hex);
  ASSERT_NE(block_only.program, nullptr);
  EXPECT_EQ(block_only.program->name, "tutor");
  EXPECT_EQ(block_only.state, handed);
}

TEST(PageStart, RefusesExactlyTheBlocksTheTerminalProgramsRefuse) {
  toolkit::SharedState handed;
  handed.ProgramName = "LSN1B";
  const std::string good = toolkit::EncodeState(handed);
  const std::string texts[] = {
      "", "0", "zz", good, good + "0", good + "00", good.substr(0, 48), "ABCDEF", std::string(48, '0'), good + "\n"};
  for (const std::string& text : texts) {
    const toolkit::StateDecoding decoding = toolkit::DecodeState(text);
    const PageStart start = ReadPageStart(programs::AllPrograms(), "LSN1X", text);
    if (decoding.state) {
      ASSERT_NE(start.program, nullptr) << text;
      EXPECT_EQ(start.state, *decoding.state) << text;
      EXPECT_EQ(start.error, "") << text;
    } else {
      EXPECT_EQ(start.program, nullptr) << text;
      EXPECT_EQ(start.error, "LSN1X: the state block in the address is malformed: " + decoding.fault + ".") << text;
    }
  }
}

TEST(PageStart, UnknownProgramIsOneLineNamingTheSet) {
  struct Case {
    const char* name;
    const char* shown;
  };
  const Case cases[] = {
      {"nope", "\"nope\""},
      {"", "\"\""},
      {"lsn1x", "\"lsn1x\""},  // names are exact
      {"a\nb\"c", "\"a?b?c\""},
      {"x123456789012345678901234567890123456789012345", "\"x123456789012345678901234567890123456789...\""},
      // Cut between characters, forty of them, whatever their bytes; what is not a character, a
      // C1 control and the quote shown as "?".
      {"\xff\xc3(\xc2\x85\"", "\"?\?(??\""},
  };
  std::string accents;
  for (int i = 0; i < 45; ++i) accents += "é";
  const std::string cut_accents = "\"x" + accents.substr(0, 39 * 2) + "...\"";
  const std::string name_of_accents = "x" + accents;
  std::vector<Case> all(std::begin(cases), std::end(cases));
  all.push_back({name_of_accents.c_str(), cut_accents.c_str()});
  for (const Case& c : all) {
    const PageStart start = ReadPageStart(programs::AllPrograms(), c.name, std::string(48, '0'));
    EXPECT_EQ(start.program, nullptr) << c.name;
    EXPECT_EQ(start.error, std::string("The address names no program of the tutorial: ") + c.shown +
                               " (the programs are tutor, LSN1X, LSN1B, logo and menu).")
        << c.name;
  }
}

TEST(PageStart, PartOverFourKibibytesIsRefusedBeforeItIsRead) {
  struct Case {
    const char* what;
    std::optional<std::string> program;
    std::optional<std::string> state;
    const char* error;  // nullptr: read as any other address
  };
  const std::string longest(kLongestAddressPart, '0');
  const std::string over(kLongestAddressPart + 1, '0');
  const Case cases[] = {
      {"a block of 4 KiB is read by the block's rules", "LSN1X", std::string(kLongestAddressPart, 'z'),
       "LSN1X: the state block in the address is malformed"},
      {"a block one byte over", "LSN1X", over, "The address is too long: its state block is over 4 KiB."},
      {"a block of 300,000", nullopt, std::string(300'000, 'f'),
       "The address is too long: its state block is over 4 KiB."},
      {"a name of 4 KiB names no program", longest, nullopt, "The address names no program of the tutorial"},
      {"a name one byte over", over, nullopt, "The address is too long: its program name is over 4 KiB."},
      {"both over: the name's line", over, over, "The address is too long: its program name is over 4 KiB."},
  };
  for (const Case& c : cases) {
    const PageStart start = ReadPageStart(programs::AllPrograms(), c.program, c.state);
    EXPECT_EQ(start.program, nullptr) << c.what;
    EXPECT_EQ(start.error.rfind(c.error, 0), 0u) << c.what << ": " << start.error;
    EXPECT_EQ(start.error.find('\n'), std::string::npos) << c.what;
    EXPECT_LT(start.error.size(), 200u) << c.what;
  }
}

}  // namespace
}  // namespace zewp::browser
