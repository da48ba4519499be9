/*
 * Pins the hexadecimal text that carries a SharedState: a block of 24 bytes, or 48 digits, with
 * the bytes of the program name after it. EncodeState writes the text and DecodeState reads it
 * back, giving either a state or a fault that names the first thing wrong. The tests fix the byte
 * layout first, then rely on round trips, and finish with texts that must be refused.
 */
#include "toolkit/shared_state.h"

#include <gtest/gtest.h>

namespace zewp::toolkit {
namespace {

TEST(SharedState, EncodesTheFixedLayoutLittleEndianWithTheNameAfterIt) {
  SharedState state;
  state.Reserved1 = {0xde, 0xad, 0xbe, 0xef};
  state.LessonFlag = 1;
  state.Reserved2 = {1, 2, 3, 4};
  state.PacingFactor = -2;
  state.LessonValue = 0x1234;
  state.ProgramName = "tutor";
  state.ColorMonitor = 1;
  state.ColorAdapter = 0;
  state.TutorFlag = 1;
  EXPECT_EQ(EncodeState(state),
            "deadbeef"    // Reserved1
            "0100"        // LessonFlag
            "01020304"    // Reserved2
            "feff"        // PacingFactor, two's complement
            "3412"        // LessonValue
            "0500"        // name length
            "1800"        // name offset 24
            "0100"        // ColorMonitor
            "0000"        // ColorAdapter
            "0100"        // TutorFlag
            "7475746f72"  // "tutor"
  );
}

TEST(SharedState, EmptyNameHasOffsetZeroAndTheAllZeroBlockRoundTrips) {
  // With no name the offset is written as 0, not 24, so a default state is nothing but zeros. The
  // decoder therefore has to accept offset 0 when the length is 0, though it lies inside the
  // block.
  EXPECT_EQ(EncodeState(SharedState{}), std::string(48, '0'));
  auto decoded = DecodeState(std::string(48, '0'));
  ASSERT_TRUE(decoded.state);
  EXPECT_EQ(*decoded.state, SharedState{});
}

TEST(SharedState, RoundTripsEveryField) {
  SharedState state;
  state.Reserved1 = {255, 0, 7, 128};
  state.Reserved2 = {9, 8, 7, 6};
  // The lowest and highest values of a signed 16-bit field show that the sign survives the trip.
  state.LessonFlag = -32768;
  state.PacingFactor = 32767;
  state.LessonValue = 5;
  state.ProgramName = "LSN1B";
  state.ColorMonitor = 1;
  state.ColorAdapter = 1;
  state.TutorFlag = -1;
  auto decoded = DecodeState(EncodeState(state));
  ASSERT_TRUE(decoded.state) << decoded.fault;
  EXPECT_EQ(*decoded.state, state);
  // Upper-case digits are read as well.
  std::string upper = EncodeState(state);
  // Only the digits a to f change here. The name is in hexadecimal too, so its own letters keep
  // their case.
  for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  EXPECT_EQ(*DecodeState(upper).state, state);
}

TEST(SharedState, TheLongestNameTheLengthFieldHoldsTravelsWholeAndALongerOneIsCut) {
  SharedState state;
  state.ProgramName = std::string(0xFFFF, 'n');
  auto decoded = DecodeState(EncodeState(state));
  ASSERT_TRUE(decoded.state) << decoded.fault;
  EXPECT_EQ(*decoded.state, state);
  // The length is now 65539, which would wrap to 3 in the 16-bit length field if the name were not
  // cut first.
  state.ProgramName += "more";
  EXPECT_EQ(DecodeState(EncodeState(state)).state->ProgramName, std::string(0xFFFF, 'n'));
}

TEST(SharedState, MalformedTextsAreReportedNotRead) {
  const std::string zero_block(48, '0');
  // The 28 leading zeros fill the 14 bytes before the name length. A length of 5 at offset 24
  // needs 29 bytes where there are 24; offset 0xffff plus length 1 is 65536, which would wrap to 0
  // in 16-bit arithmetic.
  struct Case {
    std::string text;
    std::string fault;
  } cases[] = {
      {zero_block + "0", "an odd number of digits"},
      {std::string(46, '0') + "zz", "not hexadecimal"},
      {std::string(46, '0'), "shorter than 24 bytes"},
      {"", "shorter than 24 bytes"},
      // Name of 5 characters at offset 24, but nothing after the block.
      {std::string(28, '0') + "0500" + "1800" + std::string(12, '0'),
       "the program name's offset or length does not fit"},
      // Name pointing into the block itself.
      {std::string(28, '0') + "0100" + "0200" + std::string(12, '0') + "41",
       "the program name's offset or length does not fit"},
      // Offset far beyond the text.
      {std::string(28, '0') + "0100" + "ffff" + std::string(12, '0') + "41",
       "the program name's offset or length does not fit"},
  };
  for (const auto& c : cases) {
    auto decoded = DecodeState(c.text);
    EXPECT_FALSE(decoded.state) << c.text;
    EXPECT_EQ(decoded.fault, c.fault) << c.text;
  }
}

}  // namespace
}  // namespace zewp::toolkit
