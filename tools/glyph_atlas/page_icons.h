// The page's icons, drawn from the atlas's glyphs as the PC's screen shows them: the name in a
// double box, three rows of six cells (48x48 pixels), each pixel enlarged to fit the icon.
#pragma once

#include "glyph_atlas.h"
#include "png_image.h"

namespace zewp::glyph_atlas {

inline constexpr int kIconCells = 6;  // columns; the rows, twice as tall, are half as many
inline constexpr int kIconPixels = kIconCells * kGlyphWidth;

// A square picture of size pixels (at least kIconPixels): the box enlarged by the largest whole
// number that fits, centred on the screen's black.
GreyPicture IconPicture(const Atlas& atlas, int size);

}  // namespace zewp::glyph_atlas
