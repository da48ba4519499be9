// The PC's text screen on the canvas: the cells of the screen's facts (the module's size, cell
// pixels, palette and blink phases), and blink. Only cells that changed are drawn again, at the next animation
// frame (the first screen at once); while some cell blinks or the cursor shows, one interval
// timer beats the phases, and nothing runs otherwise. The cursor is drawn into the screen's own
// pixels, as its scan lines over its cell. steady (for a learner who asks for reduced motion):
// blinking cells show their glyphs and the cursor shows, without blinking.

// Up to this many changed cells are put on the canvas one by one from an image of one cell; more
// go as one rectangle of the whole screen's image. Putting part of a large image costs about as
// much as putting all of it.
const kCellsPutOneByOne = 48;
const kBlinkAttribute = 0x80;
// How a cell looks: a blank glyph by its background alone, any other by its character and
// attribute. The screen's image and the opaque canvas start as blanks on colour 0, black.
const kBlankLook = 0x10000;

/**
 * The screen's facts that the canvas draws by.
 * @typedef {object} ScreenFacts
 * @property {number} columns
 * @property {number} rows
 * @property {number} cellWidth
 * @property {number} cellHeight
 * @property {readonly number[]} palette 0xRRGGBB by PC colour
 * @property {number} blinkPhaseMs
 * @property {number} cursorPhaseMs
 */
/**
 * @typedef {object} CanvasHost
 * @property {(callback: () => void) => unknown} requestAnimationFrame
 * @property {(callback: () => void, ms: number) => number} setInterval
 * @property {(timer: number) => void} clearInterval
 */

export class ScreenCanvas {
  /**
   * host: requestAnimationFrame, setInterval and clearInterval.
   * @param {HTMLCanvasElement} canvas
   * @param {{glyphs: Uint8Array, facts: ScreenFacts, host: CanvasHost, steady?: boolean}} options
   */
  constructor(canvas, {glyphs, facts, host, steady = false}) {
    this.glyphs = glyphs;
    this.host = host;
    this.steady = steady;
    this.columns = facts.columns;
    this.rows = facts.rows;
    this.cellWidth = facts.cellWidth;
    this.cellHeight = facts.cellHeight;
    this.blinkPhaseMs = facts.blinkPhaseMs;
    this.cursorPhaseMs = facts.cursorPhaseMs;
    this.width = this.columns * this.cellWidth;
    this.height = this.rows * this.cellHeight;
    canvas.width = this.width;
    canvas.height = this.height;
    // Not desynchronized: where a GPU composites the page, such a canvas's small changes (the
    // cursor's lines) were seen never to reach the screen.
    const context = canvas.getContext('2d', {alpha: false, willReadFrequently: true});
    if (!context) throw new Error('This browser gives the page no 2D canvas.');
    this.context = context;
    this.image = this.context.createImageData(this.width, this.height);
    this.pixels = new Uint32Array(this.image.data.buffer);
    this.cellImage = this.context.createImageData(this.cellWidth, this.cellHeight);
    this.cellPixels = new Uint32Array(this.cellImage.data.buffer);
    // Whether each glyph has no pixel lit (-1: not looked at yet), and each cell's look in the
    // image: a cell whose look stays is not drawn again, so that a first screen costs only the
    // cells that are not blank on black.
    this.blankGlyphs = new Int8Array(256).fill(-1);
    this.looks = new Int32Array(this.rows * this.columns).fill(kBlankLook);
    // An ImageData's bytes are R, G, B, A: the colours as words of this machine's byte order.
    const littleEndian = new Uint8Array(new Uint32Array([1]).buffer)[0] === 1;
    this.colors = facts.palette.map((rgb) => {
      const r = rgb >> 16, g = (rgb >> 8) & 0xff, b = rgb & 0xff;
      const word = littleEndian ? (0xff << 24) | (b << 16) | (g << 8) | r : (r << 24) | (g << 16) | (b << 8) | 0xff;
      return word >>> 0;
    });
    this.styles = facts.palette.map((rgb) => '#' + rgb.toString(16).padStart(6, '0'));
    // Character and attribute: blanks in light grey, as a screen of spaces is, so that the first
    // screen's blanks cost a comparison each.
    this.cells = new Uint8Array(this.rows * this.columns * 2);
    for (let i = 0; i < this.cells.length; i += 2) {
      this.cells[i] = 0x20;
      this.cells[i + 1] = 0x07;
    }
    this.dirty = new Uint8Array(this.rows * this.columns);
    this.anyDirty = false;
    this.drawnAny = false;
    this.blinkingCells = 0;
    /** @type {{index: number, first: number, last: number} | null} */
    this.cursor = null;  // {index, first, last}: the cell and the scan lines of a cursor that shows
    this.cursorDrawn = false;  // its lines are on the canvas
    // Cursor phases since the start: the cursor shows in the even ones, blinking glyphs in the
    // even pairs of them.
    this.halfPhase = 0;
    this.glyphsWereHidden = false;
    this.frameRequested = false;
    this.beat = {timer: 0, period: 0};
    // An opaque canvas starts black, as the screen's image does: nothing to put yet.
    this.pixels.fill(this.colors[0]);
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
    let blinking = 0;
    for (let i = 0; i < this.dirty.length; ++i) {
      const character = cells[2 * i], attribute = cells[2 * i + 1];
      if (attribute & kBlinkAttribute) ++blinking;
      if (character !== this.cells[2 * i] || attribute !== this.cells[2 * i + 1]) {
        this.cells[2 * i] = character;
        this.cells[2 * i + 1] = attribute;
        // The cursor's lines take its cell's colour, whatever the cell looks like.
        const cursorHere = cursorShown && i === cursorIndex;
        if (cursorHere || this.lookOf(character, attribute) !== this.looks[i]) this.markDirty(i);
      }
    }
    this.blinkingCells = blinking;
    this.placeCursor(cursorIndex, cursorShown, cursorStart, cursorStop);
    this.keepBeat();
    if (!this.anyDirty) return;
    // The first screen goes on the canvas at once; later ones at the next frame, together.
    if (this.drawnAny) this.requestFrame();
    else this.draw();
  }

  // Blinking cells and the cursor shown steadily (true), or blinking.
  /** @param {boolean} steady */
  setSteady(steady) {
    this.steady = steady;
    this.keepBeat();
    this.draw();
  }

  // The cursor as its scan lines: each of the cell's 8 lines from start to stop is two pixel rows,
  // in the cell's foreground colour. The hidden shape and a cleared visible flag draw nothing.
  /**
   * @param {number} index
   * @param {boolean} shown
   * @param {number} start
   * @param {number} stop
   */
  placeCursor(index, shown, start, stop) {
    const first = Math.max(0, start), last = Math.min(7, stop);
    const wanted = shown && first <= last ? {index, first, last} : null;
    const old = this.cursor;
    if (old && wanted && old.index === wanted.index && old.first === wanted.first && old.last === wanted.last) return;
    // The cell it leaves is drawn again without it, at the next frame with the rest.
    if (old) this.markDirty(old.index);
    this.cursor = wanted;
    if (wanted) this.markDirty(wanted.index);
  }

  /**
   * @param {number} character
   * @param {number} attribute
   */
  lookOf(character, attribute) {
    if (this.blankGlyphs[character] < 0) {
      const glyph = this.glyphs.subarray(character * this.cellHeight, (character + 1) * this.cellHeight);
      this.blankGlyphs[character] = glyph.every((bits) => bits === 0) ? 1 : 0;
    }
    return this.blankGlyphs[character] ? kBlankLook | ((attribute >> 4) & 0x07) : character | (attribute << 8);
  }

  /** @param {number} index */
  markDirty(index) {
    this.dirty[index] = 1;
    this.anyDirty = true;
  }

  glyphsHidden() {
    return !this.steady && ((this.halfPhase >> 1) & 1) === 1;
  }

  cursorOn() {
    return this.steady || (this.halfPhase & 1) === 0;
  }

  requestFrame() {
    if (this.frameRequested) return;
    this.frameRequested = true;
    this.host.requestAnimationFrame(() => {
      this.frameRequested = false;
      this.draw();
    });
  }

  // One interval timer at the cursor's beat while it shows, at the blink's while only cells blink,
  // none otherwise; its own task draws each new phase, with no animation frame asked for.
  keepBeat() {
    const period = this.steady ? 0 : this.cursor ? this.cursorPhaseMs : this.blinkingCells > 0 ? this.blinkPhaseMs : 0;
    if (period === this.beat.period) return;
    if (this.beat.timer) this.host.clearInterval(this.beat.timer);
    this.beat = {timer: 0, period};
    if (!period) return;
    const step = period === this.cursorPhaseMs ? 1 : 2;
    // A blink-only beat starts at a shown pair of phases, so that the cursor, when it comes, shows.
    if (step === 2) this.halfPhase &= ~1;
    this.beat.timer = this.host.setInterval(() => {
      this.halfPhase += step;
      if (!this.frameRequested) this.draw();
    }, period);
  }

  // The cells that changed, the blinking ones when the phase shows them otherwise, and the cursor.
  draw() {
    const cursorCellDrawn = Boolean(this.cursor && this.dirty[this.cursor.index]);
    if (this.anyDirty) this.drawCells();
    const hidden = this.glyphsHidden();
    const blinked = hidden !== this.glyphsWereHidden;
    this.glyphsWereHidden = hidden;
    if (blinked && this.blinkingCells > 0) this.blink(hidden);
    const cursorCellBlinked = blinked && this.cursor && (this.cells[2 * this.cursor.index + 1] & kBlinkAttribute);
    this.drawCursor(cursorCellDrawn || Boolean(cursorCellBlinked));
  }

  // The cursor's scan lines in its cell's foreground colour in the shown phase; in the other, the
  // cell as the screen has it, put again from the screen's image.
  /** @param {boolean} cellRedrawn */
  drawCursor(cellRedrawn) {
    if (!this.cursor) return;
    const on = this.cursorOn();
    if (cellRedrawn) this.cursorDrawn = false;
    if (on === this.cursorDrawn) return;
    const {index, first, last} = this.cursor;
    const column = index % this.columns, row = Math.floor(index / this.columns);
    const attribute = this.cells[2 * index + 1];
    if (on) {
      this.context.fillStyle = this.styles[attribute & 0x0f];
      this.context.fillRect(column * this.cellWidth, row * this.cellHeight + 2 * first, this.cellWidth,
                            2 * (last - first + 1));
    } else {
      this.putCell(row, column);
      if ((attribute & kBlinkAttribute) && this.glyphsHidden()) this.hideGlyph(index);
    }
    this.cursorDrawn = on;
  }

  drawCells() {
    const changed = [];
    // The rectangle of the cells that changed, found on the way: rows come in order.
    let top = -1, bottom = -1, left = this.columns, right = -1;
    for (let i = 0; i < this.dirty.length; ++i) {
      if (!this.dirty[i]) continue;
      this.dirty[i] = 0;
      changed.push(i);
      const row = Math.floor(i / this.columns), column = i - row * this.columns;
      this.drawCell(i, row, column);
      if (top < 0) top = row;
      bottom = row;
      if (column < left) left = column;
      if (column > right) right = column;
    }
    this.anyDirty = false;
    this.drawnAny = true;
    if (changed.length <= kCellsPutOneByOne) {
      for (const i of changed) this.putCell(Math.floor(i / this.columns), i % this.columns);
    } else {
      const x = left * this.cellWidth, y = top * this.cellHeight;
      const width = (right - left + 1) * this.cellWidth, height = (bottom - top + 1) * this.cellHeight;
      this.context.putImageData(this.image, 0, 0, x, y, width, height);
    }
    if (this.glyphsHidden()) {
      for (const i of changed) {
        if (this.cells[2 * i + 1] & kBlinkAttribute) this.hideGlyph(i);
      }
    }
  }

  // Each blinking cell as the phase shows it: its background alone, or its glyph again. A run of
  // blinking cells along a row with one background is one fill, or one put of that part of the
  // screen's image (which costs less than a copy from a canvas of shown glyphs, as measured).
  /** @param {boolean} hidden */
  blink(hidden) {
    const {columns, cellWidth, cellHeight} = this;
    for (let row = 0; row < this.rows; ++row) {
      for (let column = 0; column < columns;) {
        const attribute = this.cells[2 * (row * columns + column) + 1];
        if (!(attribute & kBlinkAttribute)) {
          ++column;
          continue;
        }
        let end = column + 1;
        while (end < columns && (this.cells[2 * (row * columns + end) + 1] & 0xf0) === (attribute & 0xf0)) ++end;
        const x = column * cellWidth, y = row * cellHeight, width = (end - column) * cellWidth;
        if (hidden) {
          this.context.fillStyle = this.styles[(attribute >> 4) & 0x07];
          this.context.fillRect(x, y, width, cellHeight);
        } else {
          this.context.putImageData(this.image, 0, 0, x, y, width, cellHeight);
        }
        column = end;
      }
    }
  }

  /** @param {number} index */
  hideGlyph(index) {
    this.context.fillStyle = this.styles[(this.cells[2 * index + 1] >> 4) & 0x07];
    this.context.fillRect((index % this.columns) * this.cellWidth, Math.floor(index / this.columns) * this.cellHeight,
                          this.cellWidth, this.cellHeight);
  }

  // The cell from the screen's image onto the canvas.
  /**
   * @param {number} row
   * @param {number} column
   */
  putCell(row, column) {
    const {width, cellWidth, cellHeight} = this;
    let from = row * cellHeight * width + column * cellWidth;
    for (let y = 0, to = 0; y < cellHeight; ++y, from += width, to += cellWidth) {
      this.cellPixels.set(this.pixels.subarray(from, from + cellWidth), to);
    }
    this.context.putImageData(this.cellImage, column * cellWidth, row * cellHeight);
  }

  // The cell's glyph in its colours, into the screen's image, unless the image shows it already.
  /**
   * @param {number} index
   * @param {number} row
   * @param {number} column
   */
  drawCell(index, row, column) {
    const {width, cellWidth, cellHeight} = this;
    const character = this.cells[2 * index], attribute = this.cells[2 * index + 1];
    const look = this.lookOf(character, attribute);
    if (look === this.looks[index]) return;
    this.looks[index] = look;
    const foreground = this.colors[attribute & 0x0f];
    const background = this.colors[(attribute >> 4) & 0x07];
    const glyph = character * cellHeight;
    let at = row * cellHeight * width + column * cellWidth;
    for (let y = 0; y < cellHeight; ++y, at += width) {
      const bits = this.glyphs[glyph + y];
      for (let x = 0; x < cellWidth; ++x) {
        this.pixels[at + x] = (bits & (0x80 >> x)) ? foreground : background;
      }
    }
  }
}
