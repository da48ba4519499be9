// The PC's text screen on the canvas: 80x25 cells of 8x16 pixels in the 16 CGA colours, and blink.
// Only cells that changed are drawn again, at the next animation frame; while some cell blinks or
// the cursor shows, one timer waits for the next change of phase, and nothing runs otherwise. The
// cursor is drawn into the screen's own pixels, as its scan lines over its cell.
'use strict';

const kColumns = 80;
const kRows = 25;
const kCellWidth = 8;
const kCellHeight = 16;
const kScreenWidth = kColumns * kCellWidth;
const kScreenHeight = kRows * kCellHeight;

// 000000 0000AA 00AA00 00AAAA AA0000 AA00AA AA5500 AAAAAA and their bright halves.
const kCgaPalette = [
  0x000000, 0x0000aa, 0x00aa00, 0x00aaaa, 0xaa0000, 0xaa00aa, 0xaa5500, 0xaaaaaa,
  0x555555, 0x5555ff, 0x55ff55, 0x55ffff, 0xff5555, 0xff55ff, 0xffff55, 0xffffff,
];

// A blinking cell changes every 16 frames of the PC's 60 Hz display, the cursor every 8.
const kBlinkPhaseMs = 267;
const kCursorPhaseMs = kBlinkPhaseMs / 2;
// Up to this many changed cells are put on the canvas one by one from an image of one cell; more
// go as one rectangle of the whole screen's image. Putting part of a large image costs about as
// much as putting all of it.
const kCellsPutOneByOne = 48;
const kBlinkAttribute = 0x80;

class ScreenCanvas {
  constructor(canvas, glyphs) {
    this.glyphs = glyphs;
    this.context = canvas.getContext('2d', {alpha: false, willReadFrequently: true});
    // Every glyph shown, blinking ones too: where the blink's shown phase is copied from, which is
    // cheaper at each change of phase than putting the cells' pixels again.
    const shown = document.createElement('canvas');
    shown.width = kScreenWidth;
    shown.height = kScreenHeight;
    this.shown = shown.getContext('2d', {alpha: false});
    this.image = this.context.createImageData(kScreenWidth, kScreenHeight);
    this.pixels = new Uint32Array(this.image.data.buffer);
    this.cellImage = this.context.createImageData(kCellWidth, kCellHeight);
    this.cellPixels = new Uint32Array(this.cellImage.data.buffer);
    // An ImageData's bytes are R, G, B, A: the colours as words of this machine's byte order.
    const littleEndian = new Uint8Array(new Uint32Array([1]).buffer)[0] === 1;
    this.colors = kCgaPalette.map((rgb) => {
      const r = rgb >> 16, g = (rgb >> 8) & 0xff, b = rgb & 0xff;
      const word = littleEndian ? (0xff << 24) | (b << 16) | (g << 8) | r : (r << 24) | (g << 16) | (b << 8) | 0xff;
      return word >>> 0;
    });
    this.styles = kCgaPalette.map((rgb) => '#' + rgb.toString(16).padStart(6, '0'));
    this.cells = new Uint8Array(kRows * kColumns * 2);  // character, attribute
    for (let i = 1; i < this.cells.length; i += 2) this.cells[i] = 0x07;
    this.dirty = new Uint8Array(kRows * kColumns);
    this.anyDirty = false;
    this.blinkingCells = 0;
    this.cursor = null;  // {index, first, last}: the cell and the scan lines of a cursor that shows
    this.phase = this.phaseAt(performance.now());
    this.frameRequested = false;
    this.phaseTimer = 0;
    this.pixels.fill(this.colors[0]);
    this.context.putImageData(this.image, 0, 0);
    this.shown.putImageData(this.image, 0, 0);
  }

  // The screen as the program shows it: cells as character and attribute bytes, the cursor's cell
  // (0-based index), whether it is shown, and its start and stop scan lines.
  update(cells, cursorIndex, cursorShown, cursorStart, cursorStop) {
    let blinking = 0;
    for (let i = 0; i < this.dirty.length; ++i) {
      const character = cells[2 * i], attribute = cells[2 * i + 1];
      if (attribute & kBlinkAttribute) ++blinking;
      if (character !== this.cells[2 * i] || attribute !== this.cells[2 * i + 1]) {
        this.cells[2 * i] = character;
        this.cells[2 * i + 1] = attribute;
        this.dirty[i] = 1;
        this.anyDirty = true;
      }
    }
    this.blinkingCells = blinking;
    this.placeCursor(cursorIndex, cursorShown, cursorStart, cursorStop);
    if (this.anyDirty) this.requestFrame();
    this.schedulePhaseChange();
  }

  // The cursor as its scan lines: each of the cell's 8 lines from start to stop is two pixel rows,
  // in the cell's foreground colour. The hidden shape and a cleared visible flag draw nothing.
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

  markDirty(index) {
    this.dirty[index] = 1;
    this.anyDirty = true;
  }

  // Blink phase number: blinking glyphs show in the even ones, all in step.
  phaseAt(now) {
    return Math.floor(now / kBlinkPhaseMs);
  }

  // The cursor shows in the even phases of its own, twice as fast, beat.
  cursorOnAt(now) {
    return (Math.floor(now / kCursorPhaseMs) & 1) === 0;
  }

  glyphsHidden() {
    return (this.phase & 1) !== 0;
  }

  requestFrame() {
    if (this.frameRequested) return;
    this.frameRequested = true;
    requestAnimationFrame(() => {
      this.frameRequested = false;
      this.draw();
    });
  }

  // One timer at most, and only while some cell blinks or the cursor shows.
  schedulePhaseChange() {
    if (this.phaseTimer || (this.blinkingCells === 0 && !this.cursor)) return;
    const now = performance.now();
    const period = this.cursor ? kCursorPhaseMs : kBlinkPhaseMs;
    const next = Math.floor(now / period) + 1;
    this.phaseTimer = setTimeout(() => {
      this.phaseTimer = 0;
      // The timer's own task draws the new phase: no animation frame is asked for.
      if (!this.frameRequested) this.draw();
      this.schedulePhaseChange();
      // A millisecond late rather than early: a timer that woke before the change would only set
      // itself again.
    }, Math.ceil(next * period - now) + 1);
  }

  // The cells that changed, and the blinking ones when the phase of this moment shows them otherwise.
  draw() {
    const now = performance.now();
    const old = this.phase;
    this.phase = this.phaseAt(now);
    const cursorCellDrawn = this.cursor && this.dirty[this.cursor.index];
    if (this.anyDirty) this.drawCells();
    const blinked = this.blinkingCells > 0 && (this.phase & 1) !== (old & 1);
    if (blinked) this.blink();
    const cursorCellBlinked = blinked && this.cursor && (this.cells[2 * this.cursor.index + 1] & kBlinkAttribute);
    this.drawCursor(now, Boolean(cursorCellDrawn || cursorCellBlinked));
  }

  // The cursor's scan lines in its cell's foreground colour in the shown phase; in the other, the
  // cell as the screen has it. Each line of the 8-line cell is two rows of pixels.
  drawCursor(now, cellRedrawn) {
    if (!this.cursor) return;
    const on = this.cursorOnAt(now);
    if (on === this.cursorOn && !cellRedrawn) return;
    this.cursorOn = on;
    const {index, first, last} = this.cursor;
    const x = (index % kColumns) * kCellWidth, y = Math.floor(index / kColumns) * kCellHeight;
    const attribute = this.cells[2 * index + 1];
    if (!on && !cellRedrawn) {
      // The cell without the lines: its glyph, or its background alone in a blink's hidden phase.
      if ((attribute & kBlinkAttribute) && this.glyphsHidden()) {
        this.context.fillStyle = this.styles[(attribute >> 4) & 0x07];
        this.context.fillRect(x, y, kCellWidth, kCellHeight);
      } else {
        this.context.drawImage(this.shown.canvas, x, y, kCellWidth, kCellHeight, x, y, kCellWidth, kCellHeight);
      }
    }
    if (on) {
      this.context.fillStyle = this.styles[attribute & 0x0f];
      this.context.fillRect(x, y + 2 * first, kCellWidth, 2 * (last - first + 1));
    }
  }

  drawCells() {
    const changed = [];
    for (let i = 0; i < this.dirty.length; ++i) {
      if (!this.dirty[i]) continue;
      this.dirty[i] = 0;
      changed.push(i);
      this.drawCell(i, Math.floor(i / kColumns), i % kColumns);
    }
    this.anyDirty = false;
    if (changed.length <= kCellsPutOneByOne) {
      for (const i of changed) this.putCell(Math.floor(i / kColumns), i % kColumns);
    } else {
      let top = kRows, bottom = -1, left = kColumns, right = -1;
      for (const i of changed) {
        const row = Math.floor(i / kColumns), column = i % kColumns;
        top = Math.min(top, row);
        bottom = Math.max(bottom, row);
        left = Math.min(left, column);
        right = Math.max(right, column);
      }
      const x = left * kCellWidth, y = top * kCellHeight;
      const width = (right - left + 1) * kCellWidth, height = (bottom - top + 1) * kCellHeight;
      this.context.putImageData(this.image, 0, 0, x, y, width, height);
      this.shown.putImageData(this.image, 0, 0, x, y, width, height);
    }
    if (this.glyphsHidden()) {
      for (const i of changed) {
        if (this.cells[2 * i + 1] & kBlinkAttribute) this.hideGlyph(i);
      }
    }
  }

  // Each blinking cell as the phase shows it: its background alone, or its glyph again. A run of
  // blinking cells along a row with one background is one fill or one copy.
  blink() {
    const hidden = this.glyphsHidden();
    for (let row = 0; row < kRows; ++row) {
      for (let column = 0; column < kColumns;) {
        const attribute = this.cells[2 * (row * kColumns + column) + 1];
        if (!(attribute & kBlinkAttribute)) {
          ++column;
          continue;
        }
        let end = column + 1;
        while (end < kColumns && (this.cells[2 * (row * kColumns + end) + 1] & 0xf0) === (attribute & 0xf0)) ++end;
        const x = column * kCellWidth, y = row * kCellHeight, width = (end - column) * kCellWidth;
        if (hidden) {
          this.context.fillStyle = this.styles[(attribute >> 4) & 0x07];
          this.context.fillRect(x, y, width, kCellHeight);
        } else {
          this.context.drawImage(this.shown.canvas, x, y, width, kCellHeight, x, y, width, kCellHeight);
        }
        column = end;
      }
    }
  }

  hideGlyph(index) {
    this.context.fillStyle = this.styles[(this.cells[2 * index + 1] >> 4) & 0x07];
    this.context.fillRect((index % kColumns) * kCellWidth, Math.floor(index / kColumns) * kCellHeight, kCellWidth,
                          kCellHeight);
  }

  putCell(row, column) {
    let from = row * kCellHeight * kScreenWidth + column * kCellWidth;
    for (let y = 0, to = 0; y < kCellHeight; ++y, from += kScreenWidth, to += kCellWidth) {
      this.cellPixels.set(this.pixels.subarray(from, from + kCellWidth), to);
    }
    this.context.putImageData(this.cellImage, column * kCellWidth, row * kCellHeight);
    this.shown.putImageData(this.cellImage, column * kCellWidth, row * kCellHeight);
  }

  // The cell's glyph in its colours, into the screen's image.
  drawCell(index, row, column) {
    const character = this.cells[2 * index], attribute = this.cells[2 * index + 1];
    const foreground = this.colors[attribute & 0x0f];
    const background = this.colors[(attribute >> 4) & 0x07];
    const glyph = character * kCellHeight;
    let at = row * kCellHeight * kScreenWidth + column * kCellWidth;
    for (let y = 0; y < kCellHeight; ++y, at += kScreenWidth) {
      const bits = this.glyphs[glyph + y];
      for (let x = 0; x < kCellWidth; ++x) {
        this.pixels[at + x] = (bits & (0x80 >> x)) ? foreground : background;
      }
    }
  }
}
