// Close ASCII stand-ins for the code page 437 glyphs, for a terminal whose locale is not UTF-8:
// box lines become - = | +, blocks and shades #, arrows < > ^ v, accented letters their base letter.
#pragma once

#include <cstdint>

namespace zewp::terminal {

// A printable ASCII character (0x20-0x7E) for every code page 437 byte.
char AsciiStandIn(std::uint8_t cp437_byte);

}  // namespace zewp::terminal
