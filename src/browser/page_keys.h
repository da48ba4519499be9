// The keys of the page's script, as the scripts see them. The page sends a key as one number: a
// Unicode character as typed, or kScanKey plus the PC scan code of a key without a character.
#pragma once

#include <optional>

#include "toolkit/key.h"

namespace zewp::browser {

inline constexpr int kScanKey = 0x110000;

// As the terminal reads its keys: characters beyond ASCII become code page 437 bytes when the code
// page's upper half has them; anything else is no key.
std::optional<toolkit::Key> KeyFromPage(int code);

}  // namespace zewp::browser
