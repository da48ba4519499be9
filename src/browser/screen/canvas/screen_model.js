// The render model: the screen's cells as the canvas last took them, each cell's look as the
// screen's image has it, which cells are to be drawn again, how many blink, and the cursor as the
// cell and scan lines that show. A cell whose look stays is not drawn again, so that a first
// screen costs only the cells that are not blank on black.
import { kBlankLook } from './glyph_palette.js';

export class ScreenModel {
  /**
   * @param {import('./glyph_palette.js').GlyphPalette} palette
   * @param {{columns: number, rows: number, cursorCellLines: number}} facts
   */
  constructor(palette, { columns, rows, cursorCellLines }) {
    this.palette = palette;
    this.columns = columns;
    this.rows = rows;
    this.lastCursorLine = cursorCellLines - 1;
    // Character and attribute: blanks in light grey, as a screen of spaces is, so that the first
    // screen's blanks cost a comparison each.
    this.cells = new Uint8Array(rows * columns * 2);
    for (let i = 0; i < this.cells.length; i += 2) {
      this.cells[i] = 0x20;
      this.cells[i + 1] = 0x07;
    }
    // The image starts as blanks on black, as the opaque canvas does.
    this.looks = new Int32Array(rows * columns).fill(kBlankLook);
    this.dirty = new Uint8Array(rows * columns);
    this.anyDirty = false;
    this.blinkingCells = 0;
    /** @type {{index: number, first: number, last: number} | null} */
    this.cursor = null; // the cell and the scan lines of a cursor that shows
  }

  // The screen as the program shows it (character and attribute bytes) and its cursor: its cell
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
      const character = cells[2 * i],
        attribute = cells[2 * i + 1];
      if (this.palette.blinks(attribute)) ++blinking;
      if (character !== this.cells[2 * i] || attribute !== this.cells[2 * i + 1]) {
        this.cells[2 * i] = character;
        this.cells[2 * i + 1] = attribute;
        // The cursor's lines take its cell's colour, whatever the cell looks like.
        const cursorHere = cursorShown && i === cursorIndex;
        if (cursorHere || this.palette.lookOf(character, attribute) !== this.looks[i]) this.markDirty(i);
      }
    }
    this.blinkingCells = blinking;
    this.placeCursor(cursorIndex, cursorShown, cursorStart, cursorStop);
  }

  // The cursor as its scan lines; the hidden shape and a cleared visible flag show none.
  /**
   * @param {number} index
   * @param {boolean} shown
   * @param {number} start
   * @param {number} stop
   */
  placeCursor(index, shown, start, stop) {
    const first = Math.max(0, start),
      last = Math.min(this.lastCursorLine, stop);
    const wanted = shown && first <= last ? { index, first, last } : null;
    const old = this.cursor;
    if (old && wanted && old.index === wanted.index && old.first === wanted.first && old.last === wanted.last) return;
    // The cell it leaves is drawn again without it, with the rest.
    if (old) this.markDirty(old.index);
    this.cursor = wanted;
    if (wanted) this.markDirty(wanted.index);
  }

  /** @param {number} index */
  markDirty(index) {
    this.dirty[index] = 1;
    this.anyDirty = true;
  }

  /** @param {number} index */
  character(index) {
    return this.cells[2 * index];
  }

  /** @param {number} index */
  attribute(index) {
    return this.cells[2 * index + 1];
  }

  // The look the cell is to be drawn in, or null where the image shows it already.
  /** @param {number} index */
  newLook(index) {
    const look = this.palette.lookOf(this.character(index), this.attribute(index));
    if (look === this.looks[index]) return null;
    this.looks[index] = look;
    return look;
  }

  // The cells to draw again, in order, and none left so.
  takeDirty() {
    const changed = [];
    for (let i = 0; i < this.dirty.length; ++i) {
      if (!this.dirty[i]) continue;
      this.dirty[i] = 0;
      changed.push(i);
    }
    this.anyDirty = false;
    return changed;
  }
}
