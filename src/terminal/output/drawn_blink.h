// Blinking text drawn by the program, for a terminal that ignores SGR 5: the blinking cells show
// their characters in one phase and are blanks in their background colour in the other, changing
// every kBlinkPhaseMs, as the page blinks them. The phase is read off the clock, so that every wait
// wakes at the same moments and a screen without blinking cells needs no waking at all.
#pragma once

#include "toolkit/clock.h"
#include "toolkit/text_screen.h"

namespace zewp::terminal {

bool HasBlinkingCells(const toolkit::TextScreen& screen);

// Whether blinking cells show their characters at that moment of the monotonic clock.
bool BlinkShownAt(toolkit::Milliseconds now);
// The first moment after `now` at which the phase changes.
toolkit::Milliseconds NextBlinkChange(toolkit::Milliseconds now);

// The screen as the terminal is to show it in that phase: no cell left to blink by itself, and in
// the phase without them the blinking cells' characters blanks.
toolkit::TextScreen InBlinkPhase(const toolkit::TextScreen& screen, bool shown);

}  // namespace zewp::terminal
