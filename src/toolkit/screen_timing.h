// The screen's timings, as the PC's display shows them and as every device draws them: the
// terminal's drawn blink and flash, and the page's (which the build writes into its screen facts).
#pragma once

#include "clock.h"

namespace zewp::toolkit {

// A wrong key that cannot be heard is seen for this long: the screen (terminal) or the frame
// around it (page) flashes.
inline constexpr Milliseconds kFlashMs = 100;

// A blinking cell changes every 16 frames of the PC's 60 Hz display.
inline constexpr Milliseconds kBlinkPhaseMs = 267;
// The cursor changes every 8, twice as often.
inline constexpr Milliseconds kCursorPhaseMs = kBlinkPhaseMs / 2;

}  // namespace zewp::toolkit
