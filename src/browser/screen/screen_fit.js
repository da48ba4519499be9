// The screen's size in the window: the PC monitor's 4:3 at the largest size that fits, or, where
// it fills at least 85 % of that, at a whole number of device pixels for each of the screen's
// pixels across and down, so that every glyph stroke is as wide as every other.

const kMonitorAspect = 4 / 3;
const kCrispFill = 0.85;
// Whole device pixels across and down keep the 4:3 to within this much.
const kCrispAspectSlack = 0.05;

// The CSS size {width, height} of the screen in a space of width x height CSS pixels, for a screen
// of pixels.width x pixels.height at devicePixelRatio ratio; crisp says whether it is whole pixels.
/**
 * @param {number} width
 * @param {number} height
 * @param {number} ratio
 * @param {{width: number, height: number}} pixels
 * @returns {{width: number, height: number, crisp: boolean}}
 */
export function fitScreen(width, height, ratio, pixels) {
  const fullWidth = Math.max(0, Math.min(width, height * kMonitorAspect));
  let best = null;
  for (let across = 1; across * pixels.width <= width * ratio; ++across) {
    const down = Math.round((across * pixels.width) / kMonitorAspect / pixels.height);
    if (down < 1 || down * pixels.height > height * ratio) continue;
    const aspect = (across * pixels.width) / (down * pixels.height);
    if (Math.abs(aspect / kMonitorAspect - 1) > kCrispAspectSlack) continue;
    best = { width: (across * pixels.width) / ratio, height: (down * pixels.height) / ratio, crisp: true };
  }
  if (best && best.width >= kCrispFill * fullWidth) return best;
  return { width: fullWidth, height: fullWidth / kMonitorAspect, crisp: false };
}
