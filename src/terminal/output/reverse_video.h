// The screen in reverse video, as a flash shows it for a moment: drawn by the screen writer from a
// copy, so that the TextScreen the lesson paints never changes.
#pragma once

#include "toolkit/text_screen.h"

namespace zewp::terminal {

// Every cell with its colours swapped (the foreground's brightness dropped, as a background has
// none); a cell whose two colours are one, its character unseen, turns white where it was black
// and black otherwise, so that no part of the screen stays as it was.
toolkit::TextScreen InReverseVideo(const toolkit::TextScreen& screen);

}  // namespace zewp::terminal
