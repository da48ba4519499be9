// The state block arrives from the environment, so DecodeState must take any text. The first
// byte picks the form: the text as it is, or the rest of the input as the block's raw bytes in
// lower-case hexadecimal, so that the fuzzer reaches the fields behind the hex check. A decoded
// block must encode to a text that decodes to the same block, and the travelling form that
// EncodeState writes must come back byte for byte. Names as long as the 16-bit length field
// allows are left to the unit tests: their 131 KB of text would make each input take
// milliseconds instead of microseconds, and reach no branch that a short name does not.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "toolkit/shared_state.h"

namespace {

using zewp::toolkit::DecodeState;
using zewp::toolkit::EncodeState;
using zewp::toolkit::kStateBlockBytes;

std::string LowerHex(std::string_view bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  for (char byte : bytes) {
    hex += kDigits[static_cast<std::uint8_t>(byte) >> 4];
    hex += kDigits[static_cast<std::uint8_t>(byte) & 15];
  }
  return hex;
}

bool IsLowerHex(std::string_view text) {
  for (char ch : text) {
    if (!((ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'f'))) return false;
  }
  return true;
}

unsigned ByteAt(std::string_view hex, std::size_t byte) {
  return std::stoul(std::string(hex.substr(2 * byte, 2)), nullptr, 16);
}
unsigned Uint16At(std::string_view hex, std::size_t byte) { return ByteAt(hex, byte) | ByteAt(hex, byte + 1) << 8; }

// The travelling form EncodeState writes: the block, then exactly the name's characters right
// after it, the offset field 24 for a name and 0 for none, the name's end within 16-bit reach.
bool IsCanonical(std::string_view hex) {
  if (hex.size() % 2 != 0 || hex.size() < 2 * kStateBlockBytes || !IsLowerHex(hex)) return false;
  const unsigned length = Uint16At(hex, 14);
  const unsigned offset = Uint16At(hex, 16);
  return hex.size() == 2 * (kStateBlockBytes + length) && offset == (length == 0 ? 0 : kStateBlockBytes) &&
         kStateBlockBytes + length <= 0xFFFF;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  const std::string text = data[0] % 2 == 0 ? std::string(rest) : LowerHex(rest);

  const auto decoding = DecodeState(text);
  FUZZ_CHECK(decoding.state.has_value() != !decoding.fault.empty());
  if (!decoding.state) {
    FUZZ_CHECK(!IsCanonical(text));
    return 0;
  }
  FUZZ_CHECK(text.size() >= 2 * kStateBlockBytes);

  const std::string again = EncodeState(*decoding.state);
  const auto redecoded = DecodeState(again);
  FUZZ_CHECK(redecoded.state.has_value());
  FUZZ_CHECK(*redecoded.state == *decoding.state);
  if (IsCanonical(text)) FUZZ_CHECK(again == text);
  return 0;
}
