#include "terminal/database/terminfo_entry.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace zewp::terminal::terminfo {
namespace {

// The two layouts of a compiled entry: numbers in 16 bits, or in 32 (the 256-colour entries).
constexpr int kMagic16 = 0432;
constexpr int kMagic32 = 01036;
constexpr int kAbsent = -1;
constexpr int kCancelled = -2;

// The standard capabilities this set reads, at their places in the compiled entry's sections.
struct StandardCapability {
  const char* name;
  int index;
};

constexpr StandardCapability kStandardFlags[] = {{"am", 1}, {"xenl", 4}, {"bce", 28}};
constexpr StandardCapability kStandardNumbers[] = {{"cols", 0}, {"lines", 2}, {"colors", 13}};
constexpr StandardCapability kStandardStrings[] = {
    {"clear", 5},  {"ed", 7},     {"cup", 10},   {"civis", 13}, {"cnorm", 16}, {"smcup", 28}, {"sgr0", 39},
    {"rmcup", 40}, {"kdch1", 59}, {"kcud1", 61}, {"kf1", 66},   {"kf10", 67},  {"kf2", 68},   {"kf3", 69},
    {"kf4", 70},   {"kf5", 71},   {"kf6", 72},   {"kf7", 73},   {"kf8", 74},   {"kf9", 75},   {"khome", 76},
    {"kich1", 77}, {"kcub1", 79}, {"knp", 81},   {"kpp", 82},   {"kcuf1", 83}, {"kcuu1", 87}, {"rmkx", 88},
    {"smkx", 89},  {"ka1", 139},  {"ka3", 140},  {"kb2", 141},  {"kc1", 142},  {"kc3", 143},  {"kcbt", 148},
    {"kend", 164}, {"kent", 165}, {"flash", 45},
};

// Reads the file front to back; any read past the end makes the whole entry malformed.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}

  bool ok() const { return ok_; }
  std::size_t position() const { return at_; }

  int Short() {
    if (!Have(2)) return 0;
    const auto value = static_cast<std::int16_t>(Byte(at_) | Byte(at_ + 1) << 8);
    at_ += 2;
    return value;
  }
  int Int32() {
    if (!Have(4)) return 0;
    const auto value = static_cast<std::int32_t>(static_cast<std::uint32_t>(Byte(at_)) | Byte(at_ + 1) << 8 |
                                                 Byte(at_ + 2) << 16 | static_cast<std::uint32_t>(Byte(at_ + 3)) << 24);
    at_ += 4;
    return value;
  }
  int SignedByte() {
    if (!Have(1)) return 0;
    return static_cast<std::int8_t>(Byte(at_++));
  }
  std::string_view Take(std::size_t count) {
    if (!Have(count)) return {};
    const std::string_view taken = bytes_.substr(at_, count);
    at_ += count;
    return taken;
  }
  // The sections start on even offsets.
  void AlignToEven() {
    if (at_ % 2 != 0) Take(1);
  }
  bool AtEnd() const { return at_ >= bytes_.size(); }

 private:
  std::uint32_t Byte(std::size_t at) const { return static_cast<unsigned char>(bytes_[at]); }
  bool Have(std::size_t count) {
    if (count > bytes_.size() - at_) ok_ = false;
    return ok_;
  }

  std::string_view bytes_;
  std::size_t at_ = 0;
  bool ok_ = true;
};

// The string at the offset in the table; none when it is not terminated inside the table.
std::optional<std::string_view> StringAt(std::string_view table, int offset) {
  if (offset < 0 || static_cast<std::size_t>(offset) >= table.size()) return std::nullopt;
  const std::size_t end = table.find('\0', static_cast<std::size_t>(offset));
  if (end == std::string_view::npos) return std::nullopt;
  return table.substr(static_cast<std::size_t>(offset), end - static_cast<std::size_t>(offset));
}

struct Counts {
  int flags;
  int numbers;
  int strings;
  bool valid() const { return flags >= 0 && numbers >= 0 && strings >= 0; }
};

// The extended capabilities after the standard ones: values first, then every name, flags', numbers'
// and strings' in that order, in one table, the names' offsets counted from the first name.
bool ReadExtended(Reader& in, bool wide_numbers, Entry& entry) {
  const Counts counts{in.Short(), in.Short(), in.Short()};
  in.Short();  // the number of strings in the table, values and names together
  const int table_size = in.Short();
  if (!in.ok() || !counts.valid() || table_size < 0) return false;
  std::string flags(static_cast<std::size_t>(counts.flags), '\0');
  for (char& flag : flags) flag = static_cast<char>(in.SignedByte());
  in.AlignToEven();
  std::string_view numbers_bytes = in.Take(static_cast<std::size_t>(counts.numbers) * (wide_numbers ? 4 : 2));
  Reader numbers_in(numbers_bytes);
  const int names = counts.flags + counts.numbers + counts.strings;
  std::string_view offsets_bytes = in.Take(static_cast<std::size_t>(counts.strings + names) * 2);
  const std::string_view table = in.Take(static_cast<std::size_t>(table_size));
  if (!in.ok()) return false;

  Reader offsets_in(offsets_bytes);
  std::size_t names_start = 0;
  std::map<int, std::string_view> string_values;  // by the capability's place among the strings
  for (int i = 0; i < counts.strings; ++i) {
    const int offset = offsets_in.Short();
    if (offset < 0) continue;
    const std::optional<std::string_view> value = StringAt(table, offset);
    if (!value) return false;
    string_values[i] = *value;
    names_start = std::max(names_start, static_cast<std::size_t>(offset) + value->size() + 1);
  }
  const std::string_view name_table = table.substr(std::min(names_start, table.size()));
  for (int i = 0; i < names; ++i) {
    const std::optional<std::string_view> name = StringAt(name_table, offsets_in.Short());
    if (!name) return false;
    const std::string key(*name);
    if (i < counts.flags) {
      if (flags[static_cast<std::size_t>(i)] == 1) entry.flags[key] = true;
    } else if (i < counts.flags + counts.numbers) {
      const int value = wide_numbers ? numbers_in.Int32() : numbers_in.Short();
      if (value >= 0) entry.numbers[key] = value;
    } else if (const auto found = string_values.find(i - counts.flags - counts.numbers); found != string_values.end()) {
      entry.strings[key] = std::string(found->second);
    }
  }
  return offsets_in.ok() && numbers_in.ok();
}

}  // namespace

std::optional<Entry> ParseEntry(std::string_view bytes) {
  Reader in(bytes);
  const int magic = in.Short();
  if (magic != kMagic16 && magic != kMagic32) return std::nullopt;
  const bool wide_numbers = magic == kMagic32;
  const int names_size = in.Short();
  const Counts counts{in.Short(), in.Short(), in.Short()};
  const int table_size = in.Short();
  if (!in.ok() || names_size < 0 || !counts.valid() || table_size < 0) return std::nullopt;

  in.Take(static_cast<std::size_t>(names_size));  // the terminal's names: not needed
  std::string flags(static_cast<std::size_t>(counts.flags), '\0');
  for (char& flag : flags) flag = static_cast<char>(in.SignedByte());
  in.AlignToEven();
  Reader numbers_in(in.Take(static_cast<std::size_t>(counts.numbers) * (wide_numbers ? 4 : 2)));
  Reader offsets_in(in.Take(static_cast<std::size_t>(counts.strings) * 2));
  const std::string_view table = in.Take(static_cast<std::size_t>(table_size));
  if (!in.ok()) return std::nullopt;

  Entry entry;
  for (const StandardCapability& flag : kStandardFlags) {
    if (flag.index < counts.flags && flags[static_cast<std::size_t>(flag.index)] == 1) entry.flags[flag.name] = true;
  }
  std::vector<int> numbers;
  for (int i = 0; i < counts.numbers; ++i) numbers.push_back(wide_numbers ? numbers_in.Int32() : numbers_in.Short());
  for (const StandardCapability& number : kStandardNumbers) {
    if (number.index < counts.numbers && numbers[static_cast<std::size_t>(number.index)] >= 0) {
      entry.numbers[number.name] = numbers[static_cast<std::size_t>(number.index)];
    }
  }
  std::vector<int> offsets;
  for (int i = 0; i < counts.strings; ++i) offsets.push_back(offsets_in.Short());
  for (const StandardCapability& string : kStandardStrings) {
    if (string.index >= counts.strings) continue;
    const int offset = offsets[static_cast<std::size_t>(string.index)];
    if (offset == kAbsent || offset == kCancelled) continue;
    const std::optional<std::string_view> value = StringAt(table, offset);
    if (!value) return std::nullopt;
    entry.strings[string.name] = std::string(*value);
  }

  in.AlignToEven();
  if (!in.AtEnd() && !ReadExtended(in, wide_numbers, entry)) return std::nullopt;
  return entry;
}

}  // namespace zewp::terminal::terminfo
