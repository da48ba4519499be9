// The page's live region, which says the module's speech: the words the toolkit's view of the
// screen gives once the screen has settled (what is new on it, a wrong or a refused key, a held
// pause, the end), as they come, one line for each thing said. The same words said again are set
// apart, so that the region changes and a screen reader reads them.

// What sets the same words apart: a blank that a screen reader does not say.
const kAgain = '\u00a0';

export class LiveRegion {
  /** @param {{textContent: string | null}} region the element with aria-live */
  constructor(region) {
    this.region = region;
  }

  /** @param {string} words */
  say(words) {
    this.region.textContent = this.region.textContent === words ? words + kAgain : words;
  }

  // The words said last, taken back, and the region left empty: within the task that said them,
  // before a screen reader is told of them, so that they are said elsewhere instead.
  takeBack() {
    const words = (this.region.textContent ?? '').replace(/\u00a0$/u, '');
    this.region.textContent = '';
    return words;
  }

  // As at the start: nothing in the region.
  reset() {
    this.region.textContent = '';
  }
}
