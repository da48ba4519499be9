// The PC's text screen on the canvas, from four parts: the atlas and palette (glyph_palette.js),
// the render model of the cells (screen_model.js), the drawer of the screen's image and the canvas
// (screen_drawer.js) and the blink's and cursor's clock (blink_clock.js). Only cells that changed
// are drawn again, at the next animation frame (the first screen at once); while some cell blinks
// or the cursor shows, the clock's one timer beats the phases, and nothing runs otherwise.
// steady (for a learner who asks for reduced motion): blinking cells show their glyphs and the
// cursor shows, without blinking.
import { BlinkClock } from './blink_clock.js';
import { GlyphPalette } from './glyph_palette.js';
import { ScreenDrawer } from './screen_drawer.js';
import { ScreenModel } from './screen_model.js';

/**
 * @typedef {import('./blink_clock.js').ClockHost & {requestAnimationFrame(callback: () => void): unknown}} CanvasHost
 */

export class ScreenCanvas {
  /**
   * host: requestAnimationFrame, setInterval and clearInterval.
   * @param {HTMLCanvasElement} canvas
   * @param {{glyphs: Uint8Array, facts: import('./glyph_palette.js').ScreenFacts, host: CanvasHost, steady?: boolean}} options
   */
  constructor(canvas, { glyphs, facts, host, steady = false }) {
    this.host = host;
    canvas.width = facts.columns * facts.cellWidth;
    canvas.height = facts.rows * facts.cellHeight;
    // Not desynchronized: where a GPU composites the page, such a canvas's small changes (the
    // cursor's lines) were seen never to reach the screen.
    const context = canvas.getContext('2d', { alpha: false, willReadFrequently: true });
    if (!context) throw new Error('This browser gives the page no 2D canvas.');
    this.palette = new GlyphPalette(glyphs, facts);
    this.model = new ScreenModel(this.palette, facts);
    this.drawer = new ScreenDrawer(context, this.palette, this.model, facts);
    // Each new phase is drawn in the beat's own task, with no animation frame asked for.
    this.clock = new BlinkClock(host, facts, steady, () => {
      if (!this.frameRequested) this.draw();
    });
    this.drawnAny = false;
    this.frameRequested = false;
    this.glyphsWereHidden = false;
    this.cursorDrawn = false; // the cursor's lines are on the canvas
  }

  // The screen as the program shows it: cells as character and attribute bytes, the cursor's cell
  // (0-based index), whether it is shown, and its start and stop scan lines.
  /**
   * @param {Uint8Array} cells
   * @param {number} cursorIndex
   * @param {boolean} cursorShown
   * @param {number} cursorStart
   * @param {number} cursorStop
   */
  update(cells, cursorIndex, cursorShown, cursorStart, cursorStop) {
    this.model.update(cells, cursorIndex, cursorShown, cursorStart, cursorStop);
    this.keepBeat();
    if (!this.model.anyDirty) return;
    // The first screen goes on the canvas at once; later ones at the next frame, together.
    if (this.drawnAny) this.requestFrame();
    else this.draw();
  }

  // Blinking cells and the cursor shown steadily (true), or blinking.
  /** @param {boolean} steady */
  setSteady(steady) {
    this.clock.steady = steady;
    this.keepBeat();
    this.draw();
  }

  cursorOn() {
    return this.clock.cursorOn();
  }

  keepBeat() {
    this.clock.keep(this.model.cursor !== null, this.model.blinkingCells > 0);
  }

  requestFrame() {
    if (this.frameRequested) return;
    this.frameRequested = true;
    this.host.requestAnimationFrame(() => {
      this.frameRequested = false;
      this.draw();
    });
  }

  // The cells that changed, the blinking ones when the phase shows them otherwise, and the cursor.
  draw() {
    const { model, clock } = this;
    const cursor = model.cursor;
    const cursorCellDrawn = Boolean(cursor && model.dirty[cursor.index]);
    const hidden = clock.glyphsHidden();
    if (model.anyDirty) {
      this.drawer.drawCells(model.takeDirty(), hidden);
      this.drawnAny = true;
    }
    const blinked = hidden !== this.glyphsWereHidden;
    this.glyphsWereHidden = hidden;
    if (blinked && model.blinkingCells > 0) this.drawer.blink(hidden);
    const cursorCellBlinked = blinked && cursor !== null && this.palette.blinks(model.attribute(cursor.index));
    this.drawCursor(cursorCellDrawn || cursorCellBlinked);
  }

  // The cursor as the phase shows it, drawn again where its cell was (cellRedrawn).
  /** @param {boolean} cellRedrawn */
  drawCursor(cellRedrawn) {
    const cursor = this.model.cursor;
    if (!cursor) return;
    const on = this.clock.cursorOn();
    if (cellRedrawn) this.cursorDrawn = false;
    if (on === this.cursorDrawn) return;
    this.drawer.drawCursor(cursor, on, this.clock.glyphsHidden());
    this.cursorDrawn = on;
  }
}
