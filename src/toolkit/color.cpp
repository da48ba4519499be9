// The colour routine: real colours only when the learner said colour monitor and a colour
// adapter was found; otherwise a handful of values that stay readable without colour.
#include "lesson.h"

namespace zewp::toolkit {

ColorPair MonochromeMapping(int foreground, int background) {
  if (background != 0) return {0, 7};
  if (foreground <= 7) return {7, 0};
  if (foreground <= 15) return {15, 0};
  if (foreground <= 23) return {23, 0};
  return {26, 0};  // a blinking bright foreground: light green, blinking (26, not 31)
}

void Lesson::SetColor(int foreground, int background) {
  ColorPair shown{foreground, background};
  if (state_.ColorMonitor != 1 || state_.ColorAdapter != 1) shown = MonochromeMapping(foreground, background);
  console_.SetTextColor(shown.foreground, shown.background);
}

}  // namespace zewp::toolkit
