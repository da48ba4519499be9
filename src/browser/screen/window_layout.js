// The screen as large as the window lets it be, with the panel of buttons and lines under it, or
// beside it where that gives a larger screen in a low window; compact where otherwise the panel
// would not fit or the screen would be narrower than its least share of the window. The window is
// the visual viewport, which a phone's on-screen keyboard shrinks where the window itself keeps
// its size, at the page's own scale, so that zooming in changes nothing.
import { fitScreen } from './screen_fit.js';

// A window lower than this may have the panel beside the screen.
const kLowWindow = 560;
// The screen keeps at least this share of the window's width where the window's height allows it:
// the panel is made compact (smaller buttons, no hint) before the screen goes under it.
const kLeastScreenShare = 0.6;

/**
 * @typedef {object} Arrangement
 * @property {boolean} beside the panel beside the screen, not under it
 * @property {boolean} compact
 * @property {boolean} fits the panel is inside the window
 * @property {{width: number, height: number}} size the screen's
 */

// Better: a panel that fits in the window, then a wider screen.
/**
 * @param {Arrangement} a
 * @param {Arrangement} b
 */
function betterArrangement(a, b) {
  return a.fits !== b.fits ? a.fits : a.size.width > b.size.width + 1;
}

export class WindowLayout {
  /**
   * main: the page's main element, whose classes beside and compact arrange it; monitor: the
   * screen's frame; canvas: the screen; panel: what goes with it.
   * @param {Window} window
   * @param {{main: HTMLElement, monitor: HTMLElement, canvas: HTMLCanvasElement, panel: HTMLElement}} elements
   */
  constructor(window, elements) {
    this.window = window;
    this.elements = elements;
  }

  windowSize() {
    const viewport = this.window.visualViewport;
    if (!viewport) return { width: this.window.innerWidth, height: this.window.innerHeight };
    return { width: viewport.width * viewport.scale, height: viewport.height * viewport.scale };
  }

  // The screen's size with the panel as the classes put it, in a window of width x height, and
  // whether the panel fits beside it or under it.
  /**
   * @param {number} width
   * @param {number} height
   * @param {{beside: boolean, compact: boolean}} classes
   * @returns {Arrangement}
   */
  arrangedIn(width, height, { beside, compact }) {
    const { main, monitor, canvas, panel } = this.elements;
    main.classList.toggle('beside', beside);
    main.classList.toggle('compact', compact);
    // The panel as it lays itself out, with nothing beside it.
    monitor.style.width = '0px';
    const style = this.window.getComputedStyle(main);
    const frame = 2 * parseFloat(this.window.getComputedStyle(monitor).borderTopWidth);
    let roomWidth = width - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight) - frame;
    let roomHeight = height - parseFloat(style.paddingTop) - parseFloat(style.paddingBottom) - frame;
    const box = panel.getBoundingClientRect();
    const fits = beside ? box.height <= roomHeight + frame : box.height < roomHeight;
    if (beside) roomWidth -= box.width + parseFloat(style.columnGap || '0');
    else roomHeight -= box.height;
    const size = fitScreen(roomWidth, roomHeight, this.window.devicePixelRatio || 1, {
      width: canvas.width,
      height: canvas.height,
    });
    return { beside, compact, fits, size };
  }

  fit() {
    const { main, monitor, canvas } = this.elements;
    const { width, height } = this.windowSize();
    /** @param {boolean} compact */
    const arrangements = (compact) =>
      (height < kLowWindow ? [false, true] : [false]).map((beside) =>
        this.arrangedIn(width, height, { beside, compact }),
      );
    /** @type {(a: Arrangement, b: Arrangement) => Arrangement} */
    const better = (a, b) => (betterArrangement(b, a) ? b : a);
    let best = arrangements(false).reduce(better);
    if (!best.fits || best.size.width < kLeastScreenShare * width) best = arrangements(true).reduce(better, best);
    main.classList.toggle('beside', best.beside);
    main.classList.toggle('compact', best.compact);
    monitor.style.width = best.size.width + 'px';
    canvas.style.height = best.size.height + 'px';
  }

  // Fitted again whenever the window or its visual viewport changes size.
  follow() {
    const fit = () => this.fit();
    this.window.addEventListener('resize', fit);
    this.window.visualViewport?.addEventListener('resize', fit);
  }
}
