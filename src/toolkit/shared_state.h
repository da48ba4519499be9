// The shared state block that every program of the set passes to the next, and its travelling
// form: the 24 bytes and the characters of ProgramName, as lower-case hexadecimal text in the
// environment variable ZEWP_TUTORIAL_STATE.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zewp::toolkit {

inline constexpr const char* kStateVariable = "ZEWP_TUTORIAL_STATE";
inline constexpr std::size_t kStateBlockBytes = 24;

struct SharedState {
  std::array<std::uint8_t, 4> Reserved1{};  // bytes 0-3, for other programs of the set
  std::int16_t LessonFlag = 0;              // bytes 4-5
  std::array<std::uint8_t, 4> Reserved2{};  // bytes 6-9, for other programs of the set
  std::int16_t PacingFactor = 0;            // bytes 10-11
  std::int16_t LessonValue = 0;             // bytes 12-13
  std::string ProgramName;                  // bytes 14-15 length, 16-17 offset of its characters
  std::int16_t ColorMonitor = 0;            // bytes 18-19
  std::int16_t ColorAdapter = 0;            // bytes 20-21
  std::int16_t TutorFlag = 0;               // bytes 22-23

  friend bool operator==(const SharedState&, const SharedState&) = default;
};

// The 24 bytes, 16-bit integers little-endian, followed by the characters of ProgramName.
std::string EncodeStateBytes(const SharedState& state);
// The hexadecimal text of EncodeStateBytes, two lower-case digits a byte.
std::string EncodeState(const SharedState& state);

struct StateDecoding {
  std::optional<SharedState> state;  // set when the text is well formed
  std::string fault;                 // otherwise what is wrong with it, in a few words
};

// Reads the hexadecimal text of a block. Any text is safe to pass: a malformed one is reported.
StateDecoding DecodeState(std::string_view hex);

}  // namespace zewp::toolkit
