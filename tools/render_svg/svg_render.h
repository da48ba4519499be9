// A TextScreen as an SVG picture: each cell in its colours from the standard VGA palette, the
// line-drawing characters drawn as lines so that boxes join up, blinking cells underlined, and
// the cursor where one is shown.
#pragma once

#include <string>

#include "toolkit/text_screen.h"

namespace zewp::render_svg {

// A cell of the picture: 9 by 16 units, as on a VGA text screen of 720 by 400.
inline constexpr int kCellWidth = 9;
inline constexpr int kCellHeight = 16;

// "#rrggbb" of a colour number 0-15.
std::string PaletteColor(int color);

std::string RenderSvg(const toolkit::TextScreen& screen);

}  // namespace zewp::render_svg
