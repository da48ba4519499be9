// Key specs are written in the scripts, but the reader is kept safe for any text: no overflow in
// NumericValue (checked against the standard library's own number reading), and a key spec read
// with its beep marker means the same as the key spec without it.
#include <fuzzer/FuzzedDataProvider.h>

#include <charconv>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "toolkit/key_spec.h"

namespace {

using namespace zewp::toolkit;

// The number a text begins with, by std::from_chars: blanks skipped, one sign, decimal digits,
// saturating at the int range.
int ExpectedNumber(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty() || text.front() < '0' || text.front() > '9') return 0;
  std::string signed_digits = negative ? "-" : "";
  signed_digits += text;
  int value = 0;
  const auto [end, error] = std::from_chars(signed_digits.data(), signed_digits.data() + signed_digits.size(), value);
  if (error == std::errc::result_out_of_range) return negative ? INT_MIN : INT_MAX;
  FUZZ_CHECK(error == std::errc{});
  return value;
}

void CheckNumericValue(std::string_view text) {
  FUZZ_CHECK(NumericValue(text) == ExpectedNumber(text));
  FUZZ_CHECK(NumericValue(" " + std::string(text)) == NumericValue(text));
}

void CheckKeySpec(std::string_view written) {
  const KeySpec read = ReadKeySpec(written);
  FUZZ_CHECK(read.beep_mode == HasBeepMarker(written));
  FUZZ_CHECK(read.count != 0);
  if (read.accepts_return) FUZZ_CHECK(read.code == 43);

  const std::string_view bare = WithoutBeepMarker(written);
  FUZZ_CHECK(written.starts_with(bare));
  if (read.beep_mode && !HasBeepMarker(bare)) {
    const KeySpec without = ReadKeySpec(bare);
    FUZZ_CHECK(!without.beep_mode);
    FUZZ_CHECK(without.length == read.length && without.code == read.code && without.count == read.count &&
               without.accepts_return == read.accepts_return);
  }
}

// A key spec written the way the scripts write them, from numbers the fuzzer picks: it must read back.
void CheckComposedSpec(FuzzedDataProvider& input) {
  const int length = input.ConsumeIntegral<int>();
  const int code = input.ConsumeIntegral<int>();
  const bool with_count = input.ConsumeBool();
  const int count = input.ConsumeIntegral<int>();
  const bool beep = input.ConsumeBool();
  std::string written =
      std::string(input.ConsumeIntegralInRange(0, 3), ' ') + std::to_string(length) + "," + std::to_string(code);
  if (with_count) written += "," + std::to_string(count);
  if (beep) written += "\\B" + std::string(input.ConsumeIntegralInRange(0, 2), ' ');

  const KeySpec read = ReadKeySpec(written);
  FUZZ_CHECK(read.beep_mode == beep);
  FUZZ_CHECK(read.length == length);
  FUZZ_CHECK(read.code == code);
  FUZZ_CHECK(read.accepts_return == (code == 43));
  FUZZ_CHECK(read.count == (with_count && count != 0 ? count : 1));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  if (input.ConsumeBool()) {
    CheckComposedSpec(input);
    return 0;
  }
  const std::string text = input.ConsumeRemainingBytesAsString();
  CheckNumericValue(text);
  CheckKeySpec(text);
  return 0;
}
