// Our reader of the terminal database with any bytes: as a compiled entry, and as the strings an
// entry holds, filled in by the parameter language and stripped of their padding. Invariants: an
// entry read has only values the reader keeps (numbers not negative, strings without NUL); the
// parameter language makes a bounded string of any capability, and leaves one without "%" or
// "$<" as it is; stripping the padding never adds a byte.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "terminal/database/terminfo.h"
#include "terminal/database/terminfo_entry.h"

namespace {

using namespace zewp::terminal;

// The widest conversion the language makes, and a little for its sign and prefix.
constexpr std::size_t kLongestConversion = 255 + 3;

void CheckStripped(std::string_view capability) {
  const std::string stripped = terminfo::StripPadding(capability);
  FUZZ_CHECK(stripped.size() <= capability.size());
  if (capability.find("$<") == std::string_view::npos) FUZZ_CHECK(stripped == capability);
}

void CheckFormatted(const std::string& capability, int first, int second) {
  const std::string formatted = terminfo::Format(capability, first, second);
  // Each byte of the capability makes at most one conversion's worth of output.
  FUZZ_CHECK(formatted.size() <= capability.size() * kLongestConversion);
  if (capability.find('%') == std::string::npos && capability.find("$<") == std::string::npos) {
    FUZZ_CHECK(formatted == capability);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  // The numbers filled in come from the input's end (where the provider takes them), the entry
  // and the strings from all of it.
  FuzzedDataProvider input(data, size);
  const int first = input.ConsumeIntegral<int>();
  const int second = input.ConsumeIntegral<int>();

  if (const auto entry = terminfo::ParseEntry(bytes)) {
    for (const auto& [name, value] : entry->numbers) FUZZ_CHECK(value >= 0);
    for (const auto& [name, set] : entry->flags) FUZZ_CHECK(set);
    for (const auto& [name, value] : entry->strings) {
      FUZZ_CHECK(value.find('\0') == std::string::npos);
      CheckStripped(value);
      CheckFormatted(value, first, second);
    }
  }

  // The input itself as one capability, cut where a string of an entry would end.
  const std::string capability(bytes.substr(0, std::min(bytes.find('\0'), bytes.size())));
  CheckStripped(capability);
  CheckFormatted(capability, first, second);
  return 0;
}
