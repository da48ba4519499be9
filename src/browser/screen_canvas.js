// The PC's text screen on the canvas: 80x25 cells of 8x16 pixels in the 16 CGA colours, blink and
// the cursor as scan lines. Only cells that changed are drawn again, at the next animation frame;
// while something blinks, one timer waits for the next change of phase, and nothing runs otherwise.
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

// The cursor changes every 8 frames of the PC's 60 Hz display and a blinking cell every 16.
const kCursorPhaseMs = 133.5;

class ScreenCanvas {
  constructor(canvas, glyphs) {
    this.context = canvas.getContext('2d', {alpha: false});
    this.glyphs = glyphs;
    this.image = this.context.createImageData(kScreenWidth, kScreenHeight);
    this.pixels = new Uint32Array(this.image.data.buffer);
    // An ImageData's bytes are R, G, B, A: the colours as words of this machine's byte order.
    const littleEndian = new Uint8Array(new Uint32Array([1]).buffer)[0] === 1;
    this.colours = kCgaPalette.map((rgb) => {
      const r = rgb >> 16, g = (rgb >> 8) & 0xff, b = rgb & 0xff;
      return littleEndian ? ((0xff << 24) | (b << 16) | (g << 8) | r) >>> 0 : ((r << 24) | (g << 16) | (b << 8) | 0xff) >>> 0;
    });
    this.cells = new Uint8Array(kRows * kColumns * 2);  // character, attribute
    for (let i = 1; i < this.cells.length; i += 2) this.cells[i] = 0x07;
    this.dirty = new Uint8Array(kRows * kColumns);
    this.anyDirty = false;
    this.blinkingCells = 0;
    this.cursor = {index: 0, shown: false, start: 8, stop: 6};
    this.phase = this.phaseAt(performance.now());
    this.frameRequested = false;
    this.phaseTimer = 0;
    this.pixels.fill(this.colours[0]);
    this.context.putImageData(this.image, 0, 0);
  }

  // The screen as the program shows it: cells as character and attribute bytes, the cursor's cell
  // (0-based index), whether it is shown, and its start and stop scan lines.
  update(cells, cursorIndex, cursorShown, cursorStart, cursorStop) {
    let blinking = 0;
    for (let i = 0; i < this.dirty.length; ++i) {
      const character = cells[2 * i], attribute = cells[2 * i + 1];
      if (attribute & 0x80) ++blinking;
      if (character !== this.cells[2 * i] || attribute !== this.cells[2 * i + 1]) {
        this.cells[2 * i] = character;
        this.cells[2 * i + 1] = attribute;
        this.markDirty(i);
      }
    }
    this.blinkingCells = blinking;
    const old = this.cursor;
    if (old.index !== cursorIndex || old.shown !== cursorShown || old.start !== cursorStart || old.stop !== cursorStop) {
      this.markDirty(old.index);
      this.markDirty(cursorIndex);
      this.cursor = {index: cursorIndex, shown: cursorShown, start: cursorStart, stop: cursorStop};
    }
    this.requestFrame();
    this.schedulePhaseChange();
  }

  markDirty(index) {
    this.dirty[index] = 1;
    this.anyDirty = true;
  }

  // Cursor phase number: the cursor shows in even phases, blinking glyphs in phases 0 and 1 of 4.
  phaseAt(now) {
    return Math.floor(now / kCursorPhaseMs);
  }

  requestFrame() {
    if (this.frameRequested || !this.anyDirty) return;
    this.frameRequested = true;
    requestAnimationFrame(() => this.frame());
  }

  // One timer at most, and only while the cursor or some cell blinks.
  schedulePhaseChange() {
    if (this.phaseTimer) return;
    const cursorBlinks = this.cursor.shown;
    if (!cursorBlinks && this.blinkingCells === 0) return;
    const now = performance.now();
    // A blinking cell changes every second cursor phase.
    const step = cursorBlinks ? 1 : 2;
    const next = (Math.floor(this.phaseAt(now) / step) + 1) * step;
    this.phaseTimer = setTimeout(() => {
      this.phaseTimer = 0;
      this.phaseChange();
    }, Math.max(0, next * kCursorPhaseMs - now));
  }

  phaseChange() {
    this.advancePhase();
    this.requestFrame();
    this.schedulePhaseChange();
  }

  // Marks the cells that look different in the phase of this moment.
  advancePhase() {
    const phase = this.phaseAt(performance.now());
    const old = this.phase;
    if (phase === old) return;
    this.phase = phase;
    if (this.cursor.shown && (phase & 1) !== (old & 1)) this.markDirty(this.cursor.index);
    if (this.blinkingCells > 0 && (phase & 2) !== (old & 2)) {
      for (let i = 0; i < this.dirty.length; ++i) {
        if (this.cells[2 * i + 1] & 0x80) this.markDirty(i);
      }
    }
  }

  frame() {
    this.frameRequested = false;
    // The phase is that of the frame's time, so a change and the blink drawn with it agree.
    this.advancePhase();
    if (!this.anyDirty) return;
    let top = kRows, bottom = -1, left = kColumns, right = -1;
    for (let i = 0; i < this.dirty.length; ++i) {
      if (!this.dirty[i]) continue;
      this.dirty[i] = 0;
      const row = Math.floor(i / kColumns), column = i % kColumns;
      this.drawCell(i, row, column);
      if (row < top) top = row;
      if (row > bottom) bottom = row;
      if (column < left) left = column;
      if (column > right) right = column;
    }
    this.anyDirty = false;
    this.context.putImageData(this.image, 0, 0, left * kCellWidth, top * kCellHeight,
                              (right - left + 1) * kCellWidth, (bottom - top + 1) * kCellHeight);
  }

  drawCell(index, row, column) {
    const character = this.cells[2 * index], attribute = this.cells[2 * index + 1];
    const foreground = this.colours[attribute & 0x0f];
    const background = this.colours[(attribute >> 4) & 0x07];
    const glyphHidden = (attribute & 0x80) !== 0 && (this.phase & 2) !== 0;
    const cursor = this.cursor;
    const cursorHere = cursor.shown && cursor.index === index && (this.phase & 1) === 0;
    const glyph = character * kCellHeight;
    let at = row * kCellHeight * kScreenWidth + column * kCellWidth;
    for (let y = 0; y < kCellHeight; ++y, at += kScreenWidth) {
      // Each of the cursor's 8 scan lines is two pixel rows of the 16.
      const scanLine = y >> 1;
      let bits = glyphHidden ? 0 : this.glyphs[glyph + y];
      if (cursorHere && scanLine >= cursor.start && scanLine <= cursor.stop) bits = 0xff;
      for (let x = 0; x < kCellWidth; ++x) {
        this.pixels[at + x] = (bits & (0x80 >> x)) ? foreground : background;
      }
    }
  }
}
