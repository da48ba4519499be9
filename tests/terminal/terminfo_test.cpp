#include "terminal/database/terminfo.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "terminal/database/terminfo_entry.h"

namespace zewp::terminal {
namespace {

TEST(Terminfo, PaddingIsStripped) {
  const struct {
    const char* capability;
    const char* stripped;
  } cases[] = {
      {"\x1b[%i%p1%d;%p2%dH$<5>", "\x1b[%i%p1%d;%p2%dH"},
      {"$<2*/>\x1b[H\x1b[2J$<50>", "\x1b[H\x1b[2J"},
      {"\x1b[?1049h", "\x1b[?1049h"},
      {"a$b$<", "a$b$<"},
      {"$<x>", "$<x>"},
  };
  for (const auto& c : cases) EXPECT_EQ(terminfo::StripPadding(c.capability), c.stripped) << c.capability;
}

TEST(Terminfo, ParametersAreFilledInByTheStackLanguage) {
  const struct {
    const char* capability;
    int first;
    int second;
    const char* formatted;
  } cases[] = {
      {"\x1b[%i%p1%d;%p2%dH", 0, 0, "\x1b[1;1H"},
      {"\x1b[%i%p1%d;%p2%dH", 24, 79, "\x1b[25;80H"},
      {"\x1b[%i%i%p1%d;%p2%dr", 0, 4, "\x1b[1;5r"},  // %i counts once
      {"\x1b[%p1%d q", 3, 0, "\x1b[3 q"},
      {"\x1bY%p1%' '%+%c%p2%' '%+%c", 2, 10, "\x1bY\"*"},
      {"\x1b=%p1%c", 0, 0, "\x1b=\200"},  // NUL goes out as 0200
      {"%p1%02d|%p2%3d|%p2%x|%p2%X|%p2%#x|%p2%o|%p1%5.3d", 7, 255, "07|255|ff|FF|0xff|377|  007"},
      // A - or + flag needs the colon: without it, it is the operator.
      {"%p1%:-3d|%p1%:+d|%p1% d|%p1%p2%-d", 5, 2, "5  |+5| 5|d"},
      {"%p1%{10}%*%p2%+%d %p1%p2%-%d %p2%p1%/%d %p2%p1%m%d", 3, 8, "38 -5 2 2"},
      {"%p1%{6}%&%d %p1%{8}%|%d %p1%{5}%^%d %p1%!%d %p1%~%d", 3, 0, "2 11 6 0 -4"},
      {"%p1%Pa%p2%PZ%ga%gZ%+%d", 4, 5, "9"},
      {"%%%p1%l%d", 1, 0, "%0"},
      {"\x1b[%?%p1%{8}%<%t3%p1%d%e%p1%{16}%<%t9%p1%{8}%-%d%e38;5;%p1%d%;m", 1, 0, "\x1b[31m"},
      {"\x1b[%?%p1%{8}%<%t3%p1%d%e%p1%{16}%<%t9%p1%{8}%-%d%e38;5;%p1%d%;m", 12, 0, "\x1b[94m"},
      {"\x1b[%?%p1%{8}%<%t3%p1%d%e%p1%{16}%<%t9%p1%{8}%-%d%e38;5;%p1%d%;m", 200, 0, "\x1b[38;5;200m"},
      {"%?%p1%t%?%p2%tab%ec%;%ed%;e", 1, 0, "ce"},  // a nested condition is passed over whole
      {"%?%p1%t%?%p2%tab%ec%;%ed%;e", 0, 1, "de"},
      {"%?%p1%p2%=%t=%e%p1%p2%>%t>%e<%;", 2, 2, "="},
      {"%?%p1%p2%A%t&%;%?%p1%p2%O%t|%;", 0, 3, "|"},
      {"\x1b[%p1%dX$<5>", 4, 0, "\x1b[4X"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(terminfo::Format(c.capability, c.first, c.second), c.formatted) << c.capability;
  }
}

// An entry is outside input: a huge width or constant is cut, arithmetic wraps (the sanitizer
// build sees that nothing overflows), a division by zero gives 0.
TEST(Terminfo, WildParametersStayBounded) {
  EXPECT_EQ(terminfo::Format("%p1%99999999999999999999d", 7, 0), std::string(254, ' ') + "7");
  EXPECT_EQ(terminfo::Format("%p1%.99999999999d", 7, 0), std::string(254, '0') + "7");
  EXPECT_EQ(terminfo::Format("%{99999999999999999999}%{1}%+%d", 0, 0), std::to_string((1L << 40) + 1));
  EXPECT_EQ(terminfo::Format("%{1099511627776}%{1099511627776}%*%{1099511627776}%*%d", 0, 0), "0");
  EXPECT_EQ(terminfo::Format("%p1%{0}%/%d %p1%{0}%m%d", 5, 0), "0 0");
  EXPECT_EQ(terminfo::Format("%t%e%;%d%d%c", 0, 0), "00\200");
}

// A compiled entry as the database stores it: the standard sections, then the extended one.
class CompiledEntry {
 public:
  explicit CompiledEntry(bool wide_numbers) : wide_(wide_numbers) {}

  CompiledEntry& Flag(int index) {
    Grow(flags_, index, 0);
    flags_[static_cast<std::size_t>(index)] = 1;
    return *this;
  }
  CompiledEntry& Number(int index, int value) {
    Grow(numbers_, index, -1);
    numbers_[static_cast<std::size_t>(index)] = value;
    return *this;
  }
  CompiledEntry& String(int index, const std::string& value) {
    Grow(strings_, index, std::string("\xff", 1));
    strings_[static_cast<std::size_t>(index)] = value;
    return *this;
  }
  CompiledEntry& ExtendedFlag(const std::string& name) {
    extended_flags_.push_back(name);
    return *this;
  }
  CompiledEntry& ExtendedNumber(const std::string& name, int value) {
    extended_numbers_.emplace_back(name, value);
    return *this;
  }
  CompiledEntry& ExtendedString(const std::string& name, const std::string& value) {
    extended_strings_.emplace_back(name, value);
    return *this;
  }

  std::string Bytes() const {
    std::string out;
    const std::string names = "zewp-test|a terminal of the tests";
    std::string table;
    std::vector<int> offsets;
    for (const std::string& value : strings_) {
      if (value == std::string("\xff", 1)) {
        offsets.push_back(-1);
      } else {
        offsets.push_back(static_cast<int>(table.size()));
        table += value + '\0';
      }
    }
    for (int value :
         {wide_ ? 01036 : 0432, static_cast<int>(names.size() + 1), static_cast<int>(flags_.size()),
          static_cast<int>(numbers_.size()), static_cast<int>(strings_.size()), static_cast<int>(table.size())}) {
      Short(out, value);
    }
    out += names + '\0';
    for (int flag : flags_) out += static_cast<char>(flag);
    if (out.size() % 2) out += '\0';
    for (int number : numbers_) wide_ ? Int32(out, number) : Short(out, number);
    for (int offset : offsets) Short(out, offset);
    out += table;
    if (extended_flags_.empty() && extended_numbers_.empty() && extended_strings_.empty()) return out;

    if (out.size() % 2) out += '\0';
    std::string values;
    std::vector<int> value_offsets;
    for (const auto& [name, value] : extended_strings_) {
      value_offsets.push_back(static_cast<int>(values.size()));
      values += value + '\0';
    }
    std::string name_table;
    std::vector<int> name_offsets;
    for (const std::string& name : extended_flags_) {
      name_offsets.push_back(static_cast<int>(name_table.size()));
      name_table += name + '\0';
    }
    for (const auto& [name, value] : extended_numbers_) {
      name_offsets.push_back(static_cast<int>(name_table.size()));
      name_table += name + '\0';
    }
    for (const auto& [name, value] : extended_strings_) {
      name_offsets.push_back(static_cast<int>(name_table.size()));
      name_table += name + '\0';
    }
    const auto string_count = static_cast<int>(extended_strings_.size());
    for (int value :
         {static_cast<int>(extended_flags_.size()), static_cast<int>(extended_numbers_.size()), string_count,
          string_count + static_cast<int>(name_offsets.size()), static_cast<int>(values.size() + name_table.size())}) {
      Short(out, value);
    }
    for (std::size_t i = 0; i < extended_flags_.size(); ++i) out += '\1';
    if (out.size() % 2) out += '\0';
    for (const auto& [name, value] : extended_numbers_) wide_ ? Int32(out, value) : Short(out, value);
    for (int offset : value_offsets) Short(out, offset);
    for (int offset : name_offsets) Short(out, offset);
    return out + values + name_table;
  }

 private:
  template <typename T>
  static void Grow(std::vector<T>& values, int index, T absent) {
    if (values.size() <= static_cast<std::size_t>(index)) values.resize(static_cast<std::size_t>(index) + 1, absent);
  }
  static void Short(std::string& out, int value) {
    out += static_cast<char>(value & 0xff);
    out += static_cast<char>((value >> 8) & 0xff);
  }
  static void Int32(std::string& out, int value) {
    for (int shift = 0; shift < 32; shift += 8)
      out += static_cast<char>((static_cast<std::uint32_t>(value) >> shift) & 0xff);
  }

  bool wide_;
  std::vector<int> flags_;
  std::vector<int> numbers_;
  std::vector<std::string> strings_;
  std::vector<std::string> extended_flags_;
  std::vector<std::pair<std::string, int>> extended_numbers_;
  std::vector<std::pair<std::string, std::string>> extended_strings_;
};

// The standard places: am 1, xenl 4, bce 28; cols 0, lines 2, colors 13; clear 5, cup 10,
// civis 13, smcup 28, rmcup 40, kf1 66, kcuf1 83, kend 164.
CompiledEntry ATerminal(bool wide_numbers) {
  CompiledEntry entry(wide_numbers);
  entry.Flag(1).Flag(28).Number(0, 80).Number(2, 25).Number(13, wide_numbers ? 0x100 : 8);
  entry.String(5, "\x1b[H\x1b[2J").String(10, "\x1b[%i%p1%d;%p2%dH").String(13, "\x1b[?25l");
  entry.String(28, "\x1b[?1049h")
      .String(40, "\x1b[?1049l")
      .String(66, "\x1bOP")
      .String(83, "\x1bOC")
      .String(164, "\x1bOF");
  entry.ExtendedFlag("AX").ExtendedString("Ss", "\x1b[%p1%d q").ExtendedString("Se", "\x1b[2 q");
  return entry;
}

TEST(TerminfoEntry, ReadsTheCapabilitiesOfBothLayouts) {
  for (const bool wide : {false, true}) {
    SCOPED_TRACE(wide ? "32-bit numbers" : "16-bit numbers");
    const std::optional<terminfo::Entry> entry = terminfo::ParseEntry(ATerminal(wide).Bytes());
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->flags, (std::map<std::string, bool, std::less<>>{{"AX", true}, {"am", true}, {"bce", true}}));
    EXPECT_EQ(entry->numbers,
              (std::map<std::string, int, std::less<>>{{"colors", wide ? 256 : 8}, {"cols", 80}, {"lines", 25}}));
    EXPECT_EQ(entry->strings, (std::map<std::string, std::string, std::less<>>{{"Se", "\x1b[2 q"},
                                                                               {"Ss", "\x1b[%p1%d q"},
                                                                               {"civis", "\x1b[?25l"},
                                                                               {"clear", "\x1b[H\x1b[2J"},
                                                                               {"cup", "\x1b[%i%p1%d;%p2%dH"},
                                                                               {"kcuf1", "\x1bOC"},
                                                                               {"kend", "\x1bOF"},
                                                                               {"kf1", "\x1bOP"},
                                                                               {"rmcup", "\x1b[?1049l"},
                                                                               {"smcup", "\x1b[?1049h"}}));
  }
}

// 24-bit colour as the entries say it: RGB as a flag, a number or a string, or Tc; among the
// other extended capabilities, in both layouts.
TEST(TerminfoEntry, ReadsTheExtendedCapabilitiesOfDirectColor) {
  for (const bool wide : {false, true}) {
    SCOPED_TRACE(wide ? "32-bit numbers" : "16-bit numbers");
    CompiledEntry entry = ATerminal(wide);
    entry.ExtendedFlag("RGB").ExtendedFlag("Tc").ExtendedNumber("U8", 1).ExtendedNumber("RGB", 8);
    entry.ExtendedString("XM", "\x1b[?1006;1000%?%p1%{1}%=%th%el%;");
    const std::optional<terminfo::Entry> parsed = terminfo::ParseEntry(entry.Bytes());
    ASSERT_TRUE(parsed);
    EXPECT_TRUE(parsed->flags.contains("RGB"));
    EXPECT_TRUE(parsed->flags.contains("Tc"));
    EXPECT_EQ(parsed->numbers.at("RGB"), 8);
    EXPECT_EQ(parsed->numbers.at("U8"), 1);
    EXPECT_EQ(parsed->numbers.at("colors"), wide ? 256 : 8);
    EXPECT_EQ(parsed->strings.at("Ss"), "\x1b[%p1%d q");
    EXPECT_EQ(parsed->strings.at("XM"), "\x1b[?1006;1000%?%p1%{1}%=%th%el%;");
  }
}

TEST(TerminfoEntry, RefusesWhatIsNoEntry) {
  const std::string whole = ATerminal(false).Bytes();
  std::string bad_magic = whole;
  bad_magic[0] = 'X';
  std::string unterminated = CompiledEntry(false).String(10, "\x1b[H").Bytes();
  unterminated.pop_back();
  for (const std::string& bytes : {std::string(), bad_magic, whole.substr(0, 11), whole.substr(0, 60), unterminated,
                                   whole.substr(0, whole.size() - 3)}) {
    EXPECT_FALSE(terminfo::ParseEntry(bytes)) << bytes.size() << " bytes";
  }
}

// A database of the test's own, found through TERMINFO, filed under the first letter or its code.
class TerminfoDatabase : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/zewp-terminfo-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    directory_ = pattern;
    folders_ = {.terminfo = directory_, .home = directory_};
  }
  void TearDown() override { std::filesystem::remove_all(directory_); }
  void File(const std::string& subdirectory, const std::string& name, const std::string& bytes) {
    std::filesystem::create_directories(directory_ / subdirectory);
    std::ofstream(directory_ / subdirectory / name, std::ios::binary) << bytes;
  }

  std::filesystem::path directory_;
  terminfo::DatabaseFolders folders_;
};

TEST_F(TerminfoDatabase, FindsTheEntryOfTheTerminalTypeAndAnswersFromIt) {
  File("z", "zewp-letter", ATerminal(false).Bytes());
  File("7a", "zewp-hex", CompiledEntry(true).Number(13, 0x1000000).Bytes());

  const terminfo::LoadedEntry letter = terminfo::Load("zewp-letter", folders_);
  ASSERT_EQ(letter.result, terminfo::LoadResult::kLoaded);
  EXPECT_EQ(terminfo::String(letter.entry, "cup"), "\x1b[%i%p1%d;%p2%dH");
  EXPECT_EQ(terminfo::String(letter.entry, "Ss"), "\x1b[%p1%d q");
  EXPECT_EQ(terminfo::String(letter.entry, "ed"), "");
  EXPECT_EQ(terminfo::Number(letter.entry, "colors"), 8);
  EXPECT_EQ(terminfo::Number(letter.entry, "xmc"), -1);
  EXPECT_TRUE(terminfo::Flag(letter.entry, "am"));
  EXPECT_FALSE(terminfo::Flag(letter.entry, "xenl"));

  const terminfo::LoadedEntry hex = terminfo::Load("zewp-hex", folders_);
  ASSERT_EQ(hex.result, terminfo::LoadResult::kLoaded);
  EXPECT_EQ(terminfo::Number(hex.entry, "colors"), 0x1000000);
  EXPECT_EQ(terminfo::String(hex.entry, "cup"), "");
  // Each entry is a value of its own: loading the second left the first as it was.
  EXPECT_EQ(terminfo::Number(letter.entry, "colors"), 8);
}

// The folders are searched in their order: TERMINFO, then ~/.terminfo, then each of TERMINFO_DIRS
// (an empty element standing for the system's), then the system's.
TEST_F(TerminfoDatabase, TheFoldersAreSearchedInTheirOrder) {
  File("first/z", "zewp-both", CompiledEntry(false).Number(13, 8).Bytes());
  File(".terminfo/z", "zewp-both", CompiledEntry(false).Number(13, 16).Bytes());
  File(".terminfo/z", "zewp-home", CompiledEntry(false).Number(13, 16).Bytes());
  File("listed/z", "zewp-listed", CompiledEntry(false).Number(13, 88).Bytes());
  const std::string listed = (directory_ / "listed").string();
  const struct {
    terminfo::DatabaseFolders folders;
    const char* term;
    int colors;  // -1: not found
  } cases[] = {
      {{.terminfo = (directory_ / "first").string(), .home = directory_.string()}, "zewp-both", 8},
      {{.home = directory_.string()}, "zewp-both", 16},
      {{.terminfo = (directory_ / "first").string(), .home = directory_.string()}, "zewp-home", 16},
      {{.terminfo_dirs = "::" + listed + ":"}, "zewp-listed", 88},
      {{.home = directory_.string()}, "zewp-listed", -1},
      {{}, "xterm-256color", 256},  // the system's, with no folder of the environment
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.term) + " in TERMINFO '" + c.folders.terminfo + "', HOME '" + c.folders.home +
                 "', TERMINFO_DIRS '" + c.folders.terminfo_dirs + "'");
    const terminfo::LoadedEntry loaded = terminfo::Load(c.term, c.folders);
    EXPECT_EQ(loaded.result == terminfo::LoadResult::kLoaded, c.colors != -1);
    EXPECT_EQ(terminfo::Number(loaded.entry, "colors"), c.colors);
  }
}

TEST_F(TerminfoDatabase, TellsAnUnknownTerminalFromNoDatabase) {
  File("z", "zewp-letter", ATerminal(false).Bytes());
  for (const char* name : {"zewp-no-such-terminal", "../z/zewp-letter", "..", ""}) {
    const terminfo::LoadedEntry loaded = terminfo::Load(name, folders_);
    EXPECT_EQ(loaded.result, terminfo::LoadResult::kUnknownTerminal) << name;
    EXPECT_EQ(terminfo::String(loaded.entry, "cup"), "") << name;
  }
}

// Nothing in the database's place may hold the program: a FIFO with no writer, a device.
TEST_F(TerminfoDatabase, AnEntryThatIsNotARegularFileOrIsDamagedIsToldSoAndNothingWaits) {
  namespace fs = std::filesystem;
  fs::create_directories(directory_ / "z");
  ASSERT_EQ(mkfifo((directory_ / "z" / "zewp-fifo").c_str(), 0600), 0);
  fs::create_symlink("/dev/null", directory_ / "z" / "zewp-device");
  fs::create_directories(directory_ / "z" / "zewp-directory");
  File("z", "zewp-broken", "not an entry");
  File("z", "zewp-huge", ATerminal(false).Bytes() + std::string(70 * 1024, '\0'));
  File("z", "zewp-empty", "");
  // Damaged in the first directory, whole in a later one: the whole one is taken.
  File("z", "zewp-later", "not an entry");
  File(".terminfo/z", "zewp-later", ATerminal(false).Bytes());
  const struct {
    const char* name;
    terminfo::LoadResult result;
  } cases[] = {
      {"zewp-fifo", terminfo::LoadResult::kEntryNotAFile},
      {"zewp-device", terminfo::LoadResult::kEntryNotAFile},
      {"zewp-directory", terminfo::LoadResult::kEntryNotAFile},
      {"zewp-broken", terminfo::LoadResult::kDamagedEntry},
      {"zewp-huge", terminfo::LoadResult::kDamagedEntry},
      {"zewp-empty", terminfo::LoadResult::kDamagedEntry},
      {"zewp-later", terminfo::LoadResult::kLoaded},
  };
  // A wait in open or read ends the test here rather than hanging it.
  alarm(10);
  for (const auto& c : cases) {
    const terminfo::LoadedEntry loaded = terminfo::Load(c.name, folders_);
    EXPECT_EQ(loaded.result, c.result) << c.name;
    EXPECT_EQ(terminfo::String(loaded.entry, "cup").empty(), c.result != terminfo::LoadResult::kLoaded) << c.name;
  }
  alarm(0);
}

// The system's own entry of the terminal the end-to-end tests play in, as the terminal
// library reads it.
TEST(TerminfoSystem, ReadsXterm256Color) {
  const terminfo::LoadedEntry loaded = terminfo::Load("xterm-256color", {});
  ASSERT_EQ(loaded.result, terminfo::LoadResult::kLoaded);
  const terminfo::Entry& entry = loaded.entry;
  EXPECT_EQ(terminfo::Format(terminfo::String(entry, "cup"), 4, 9), "\x1b[5;10H");
  EXPECT_EQ(terminfo::String(entry, "smcup"), "\x1b[?1049h\x1b[22;0;0t");
  EXPECT_EQ(terminfo::String(entry, "kf10"), "\x1b[21~");
  EXPECT_EQ(terminfo::String(entry, "kcbt"), "\x1b[Z");
  EXPECT_EQ(terminfo::StringWithDelays(entry, "flash"), "\x1b[?5h$<100/>\x1b[?5l");
  EXPECT_EQ(terminfo::String(entry, "flash"), "\x1b[?5h\x1b[?5l");
  EXPECT_EQ(terminfo::Format(terminfo::String(entry, "Ss"), 2, 0), "\x1b[2 q");
  EXPECT_EQ(terminfo::Number(entry, "colors"), 256);
  EXPECT_TRUE(terminfo::Flag(entry, "am"));
  EXPECT_TRUE(terminfo::Flag(entry, "xenl"));
  EXPECT_TRUE(terminfo::Flag(entry, "bce"));
  EXPECT_FALSE(terminfo::Flag(entry, "RGB"));
  // The 24-bit entry of the same terminal says so by RGB.
  const terminfo::LoadedEntry direct = terminfo::Load("xterm-direct", {});
  ASSERT_EQ(direct.result, terminfo::LoadResult::kLoaded);
  EXPECT_TRUE(terminfo::Flag(direct.entry, "RGB"));
  EXPECT_EQ(terminfo::Number(direct.entry, "colors"), 0x1000000);
}

}  // namespace
}  // namespace zewp::terminal
