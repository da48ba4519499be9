#include "shared_state.h"

#include <array>

namespace zewp::toolkit {
namespace {

void PutInt16(std::string& bytes, std::size_t at, std::int16_t value) {
  auto bits = static_cast<std::uint16_t>(value);
  bytes[at] = static_cast<char>(bits & 0xFF);
  bytes[at + 1] = static_cast<char>(bits >> 8);
}

std::uint16_t GetUint16(const std::string& bytes, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<std::uint8_t>(bytes[at]) |
                                    (static_cast<std::uint8_t>(bytes[at + 1]) << 8));
}

std::int16_t GetInt16(const std::string& bytes, std::size_t at) {
  return static_cast<std::int16_t>(GetUint16(bytes, at));
}

// The value of each hexadecimal digit, -1 for every other byte: one look-up a character, as the
// block's text can be long (a name of up to 65535 characters).
constexpr std::array<std::int8_t, 256> kHexDigitValues = [] {
  std::array<std::int8_t, 256> values{};
  values.fill(-1);
  for (int digit = 0; digit < 10; ++digit) values['0' + digit] = static_cast<std::int8_t>(digit);
  for (int digit = 0; digit < 6; ++digit) {
    values['a' + digit] = static_cast<std::int8_t>(10 + digit);
    values['A' + digit] = static_cast<std::int8_t>(10 + digit);
  }
  return values;
}();

int HexDigit(char ch) { return kHexDigitValues[static_cast<std::uint8_t>(ch)]; }

}  // namespace

std::string EncodeStateBytes(const SharedState& state) {
  // The name's length field is 16 bits; a longer name cannot travel and is cut.
  std::string name = state.ProgramName.substr(0, 0xFFFF);
  std::string bytes(kStateBlockBytes, '\0');
  for (std::size_t i = 0; i < 4; ++i) bytes[i] = static_cast<char>(state.Reserved1[i]);
  PutInt16(bytes, 4, state.LessonFlag);
  for (std::size_t i = 0; i < 4; ++i) bytes[6 + i] = static_cast<char>(state.Reserved2[i]);
  PutInt16(bytes, 10, state.PacingFactor);
  PutInt16(bytes, 12, state.LessonValue);
  PutInt16(bytes, 14, static_cast<std::int16_t>(name.size()));
  PutInt16(bytes, 16, static_cast<std::int16_t>(name.empty() ? 0 : kStateBlockBytes));
  PutInt16(bytes, 18, state.ColorMonitor);
  PutInt16(bytes, 20, state.ColorAdapter);
  PutInt16(bytes, 22, state.TutorFlag);
  return bytes + name;
}

std::string EncodeState(const SharedState& state) {
  static constexpr char kDigits[] = "0123456789abcdef";
  const std::string bytes = EncodeStateBytes(state);
  std::string hex(2 * bytes.size(), '\0');
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    auto value = static_cast<std::uint8_t>(bytes[i]);
    hex[2 * i] = kDigits[value >> 4];
    hex[2 * i + 1] = kDigits[value & 15];
  }
  return hex;
}

StateDecoding DecodeState(std::string_view hex) {
  if (hex.size() % 2 != 0) return {std::nullopt, "an odd number of digits"};
  std::string bytes(hex.size() / 2, '\0');
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    int high = HexDigit(hex[2 * i]);
    int low = HexDigit(hex[2 * i + 1]);
    if (high < 0 || low < 0) return {std::nullopt, "not hexadecimal"};
    bytes[i] = static_cast<char>(high * 16 + low);
  }
  if (bytes.size() < kStateBlockBytes) return {std::nullopt, "shorter than 24 bytes"};

  SharedState state;
  for (std::size_t i = 0; i < 4; ++i) state.Reserved1[i] = static_cast<std::uint8_t>(bytes[i]);
  state.LessonFlag = GetInt16(bytes, 4);
  for (std::size_t i = 0; i < 4; ++i) state.Reserved2[i] = static_cast<std::uint8_t>(bytes[6 + i]);
  state.PacingFactor = GetInt16(bytes, 10);
  state.LessonValue = GetInt16(bytes, 12);
  std::size_t name_length = GetUint16(bytes, 14);
  std::size_t name_offset = GetUint16(bytes, 16);
  if (name_length > 0) {
    if (name_offset < kStateBlockBytes || name_offset > bytes.size() || name_length > bytes.size() - name_offset) {
      return {std::nullopt, "the program name's offset or length does not fit"};
    }
    state.ProgramName = bytes.substr(name_offset, name_length);
  }
  state.ColorMonitor = GetInt16(bytes, 18);
  state.ColorAdapter = GetInt16(bytes, 20);
  state.TutorFlag = GetInt16(bytes, 22);
  return {state, {}};
}

}  // namespace zewp::toolkit
