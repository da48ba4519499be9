// The drawer: the screen's image of the whole screen, into which each cell's glyph is drawn in its
// colours, and the canvas, onto which the cells that changed are put. Up to this many changed
// cells are put one by one from an image of one cell; more go as one rectangle of the whole
// screen's image. Putting part of a large image costs about as much as putting all of it.
const kCellsPutOneByOne = 48;

export class ScreenDrawer {
  /**
   * @param {CanvasRenderingContext2D} context
   * @param {import('./glyph_palette.js').GlyphPalette} palette
   * @param {import('./screen_model.js').ScreenModel} model
   * @param {{cellWidth: number, cellHeight: number, cursorCellLines: number}} facts
   */
  constructor(context, palette, model, { cellWidth, cellHeight, cursorCellLines }) {
    this.context = context;
    this.palette = palette;
    this.model = model;
    this.cellWidth = cellWidth;
    this.cellHeight = cellHeight;
    // A scan line of the cursor is this many pixel rows of the cell.
    this.cursorLineHeight = cellHeight / cursorCellLines;
    this.width = model.columns * cellWidth;
    this.image = context.createImageData(this.width, model.rows * cellHeight);
    this.pixels = new Uint32Array(this.image.data.buffer);
    this.cellImage = context.createImageData(cellWidth, cellHeight);
    this.cellPixels = new Uint32Array(this.cellImage.data.buffer);
    // An opaque canvas starts black, as the screen's image does: nothing to put yet.
    this.pixels.fill(palette.words[0]);
  }

  // The cells that changed, into the image and onto the canvas; those whose glyphs the phase
  // hides, hidden.
  /**
   * @param {number[]} changed the cells' indices, in order
   * @param {boolean} glyphsHidden
   */
  drawCells(changed, glyphsHidden) {
    const { columns } = this.model;
    // The rectangle of the cells that changed, found on the way: rows come in order.
    let top = -1,
      bottom = -1,
      left = columns,
      right = -1;
    for (const i of changed) {
      const row = Math.floor(i / columns),
        column = i - row * columns;
      this.drawCell(i, row, column);
      if (top < 0) top = row;
      bottom = row;
      if (column < left) left = column;
      if (column > right) right = column;
    }
    if (changed.length <= kCellsPutOneByOne) {
      for (const i of changed) this.putCell(Math.floor(i / columns), i % columns);
    } else {
      const x = left * this.cellWidth,
        y = top * this.cellHeight;
      const width = (right - left + 1) * this.cellWidth,
        height = (bottom - top + 1) * this.cellHeight;
      this.context.putImageData(this.image, 0, 0, x, y, width, height);
    }
    if (glyphsHidden) {
      for (const i of changed) {
        if (this.palette.blinks(this.model.attribute(i))) this.hideGlyph(i);
      }
    }
  }

  // Each blinking cell as the phase shows it: its background alone, or its glyph again. A run of
  // blinking cells along a row with one background is one fill, or one put of that part of the
  // screen's image (which costs less than a copy from a canvas of shown glyphs, as measured).
  /** @param {boolean} hidden */
  blink(hidden) {
    const { model, palette, cellWidth, cellHeight } = this;
    const { columns } = model;
    for (let row = 0; row < model.rows; ++row) {
      for (let column = 0; column < columns;) {
        const attribute = model.attribute(row * columns + column);
        if (!palette.blinks(attribute)) {
          ++column;
          continue;
        }
        const background = palette.background(attribute);
        let end = column + 1;
        while (end < columns) {
          const next = model.attribute(row * columns + end);
          if (!palette.blinks(next) || palette.background(next) !== background) break;
          ++end;
        }
        const x = column * cellWidth,
          y = row * cellHeight,
          width = (end - column) * cellWidth;
        if (hidden) {
          this.context.fillStyle = palette.styles[background];
          this.context.fillRect(x, y, width, cellHeight);
        } else {
          this.context.putImageData(this.image, 0, 0, x, y, width, cellHeight);
        }
        column = end;
      }
    }
  }

  // The cursor's scan lines in its cell's foreground colour (on); or the cell as the screen has
  // it, put again from the screen's image, its glyph hidden where the phase hides it (off).
  /**
   * @param {{index: number, first: number, last: number}} cursor
   * @param {boolean} on
   * @param {boolean} glyphsHidden
   */
  drawCursor({ index, first, last }, on, glyphsHidden) {
    const { columns } = this.model;
    const column = index % columns,
      row = Math.floor(index / columns);
    const attribute = this.model.attribute(index);
    if (on) {
      this.context.fillStyle = this.palette.styles[this.palette.foreground(attribute)];
      this.context.fillRect(
        column * this.cellWidth,
        row * this.cellHeight + this.cursorLineHeight * first,
        this.cellWidth,
        this.cursorLineHeight * (last - first + 1),
      );
    } else {
      this.putCell(row, column);
      if (this.palette.blinks(attribute) && glyphsHidden) this.hideGlyph(index);
    }
  }

  /** @param {number} index */
  hideGlyph(index) {
    const { columns } = this.model;
    this.context.fillStyle = this.palette.styles[this.palette.background(this.model.attribute(index))];
    this.context.fillRect(
      (index % columns) * this.cellWidth,
      Math.floor(index / columns) * this.cellHeight,
      this.cellWidth,
      this.cellHeight,
    );
  }

  // The cell from the screen's image onto the canvas.
  /**
   * @param {number} row
   * @param {number} column
   */
  putCell(row, column) {
    const { width, cellWidth, cellHeight } = this;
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
    if (this.model.newLook(index) === null) return;
    const { width, cellWidth, cellHeight, palette } = this;
    const character = this.model.character(index),
      attribute = this.model.attribute(index);
    const foreground = palette.words[palette.foreground(attribute)];
    const background = palette.words[palette.background(attribute)];
    let at = row * cellHeight * width + column * cellWidth;
    for (let y = 0; y < cellHeight; ++y, at += width) {
      const bits = palette.glyphRow(character, y);
      for (let x = 0; x < cellWidth; ++x) {
        this.pixels[at + x] = bits & (0x80 >> x) ? foreground : background;
      }
    }
  }
}
