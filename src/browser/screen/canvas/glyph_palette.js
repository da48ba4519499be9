// The atlas and the palette: each cell's glyph as its bits, and the PC's colours as the words of
// an ImageData and as fill styles, with the attribute byte read by the screen's layout of it
// (foreground, background, blink), all from the screen's facts.

// How a cell looks: a blank glyph by its background alone, any other by its character and
// attribute. The screen's image and the opaque canvas start as blanks on colour 0, black.
export const kBlankLook = 0x10000;

/**
 * The screen's facts that the drawing goes by.
 * @typedef {object} ScreenFacts
 * @property {number} columns
 * @property {number} rows
 * @property {number} cellWidth
 * @property {number} cellHeight
 * @property {readonly number[]} palette 0xRRGGBB by PC colour
 * @property {{foregroundMask: number, backgroundShift: number, backgroundMask: number, blinkBit: number}} attribute
 *   the attribute byte's fields
 * @property {number} cursorCellLines the scan lines of a cell that a cursor's shape counts
 * @property {number} blinkPhaseMs
 * @property {number} cursorPhaseMs
 */

export class GlyphPalette {
  /**
   * glyphs: cellHeight bytes a character, a bit a pixel, the leftmost the highest.
   * @param {Uint8Array} glyphs
   * @param {ScreenFacts} facts
   */
  constructor(glyphs, facts) {
    this.glyphs = glyphs;
    this.cellHeight = facts.cellHeight;
    this.layout = facts.attribute;
    // Whether each glyph has no pixel lit (-1: not looked at yet).
    this.blankGlyphs = new Int8Array(256).fill(-1);
    // An ImageData's bytes are R, G, B, A: the colours as words of this machine's byte order.
    const littleEndian = new Uint8Array(new Uint32Array([1]).buffer)[0] === 1;
    this.words = facts.palette.map((rgb) => {
      const r = rgb >> 16,
        g = (rgb >> 8) & 0xff,
        b = rgb & 0xff;
      const word = littleEndian ? (0xff << 24) | (b << 16) | (g << 8) | r : (r << 24) | (g << 16) | (b << 8) | 0xff;
      return word >>> 0;
    });
    this.styles = facts.palette.map((rgb) => '#' + rgb.toString(16).padStart(6, '0'));
  }

  /** @param {number} attribute */
  foreground(attribute) {
    return attribute & this.layout.foregroundMask;
  }

  /** @param {number} attribute */
  background(attribute) {
    return (attribute >> this.layout.backgroundShift) & this.layout.backgroundMask;
  }

  /** @param {number} attribute */
  blinks(attribute) {
    return (attribute & this.layout.blinkBit) !== 0;
  }

  // The glyph's pixel row y, as bits.
  /**
   * @param {number} character
   * @param {number} y
   */
  glyphRow(character, y) {
    return this.glyphs[character * this.cellHeight + y];
  }

  // What the cell shows: two cells of one look are drawn alike.
  /**
   * @param {number} character
   * @param {number} attribute
   */
  lookOf(character, attribute) {
    if (this.blankGlyphs[character] < 0) {
      const glyph = this.glyphs.subarray(character * this.cellHeight, (character + 1) * this.cellHeight);
      this.blankGlyphs[character] = glyph.every((bits) => bits === 0) ? 1 : 0;
    }
    return this.blankGlyphs[character] ? kBlankLook | this.background(attribute) : character | (attribute << 8);
  }
}
