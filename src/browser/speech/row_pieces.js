// A row of the screen in pieces: runs of text set apart by two blanks or more, or by drawing, each
// with its columns and what it says. A key label is one piece, though its cap is drawn: it is said
// as words with the text around it (./key_labels.js), which may go on in the next row.
import { keyLabelSpans } from './key_labels.js';
import { isBlank, isDrawing, spokenText } from './symbols.js';

/**
 * @typedef {import('./screen_cells.js').ScreenRow} ScreenRow
 * @typedef {{ row: number, start: number, end: number, text: string, says: string, selected: boolean }} Piece
 *   start, end: its first column and the column after it (0-based); text: as the screen shows it;
 *   says: its words, key labels as shown; selected: every cell with a character in the selector's colours.
 */

/**
 * @param {number[]} attributes
 * @param {number} start
 * @param {number} end
 * @param {string} text the row's
 * @param {readonly number[]} selectorAttributes
 */
function inSelector(attributes, start, end, text, selectorAttributes) {
  for (let column = start; column < end; ++column) {
    if (!isBlank(text[column]) && !selectorAttributes.includes(attributes[column] & 0x7f)) return false;
  }
  return true;
}

/**
 * The pieces that say something, left to right.
 * @param {ScreenRow} screenRow
 * @param {number} row its number, 0-based
 * @param {readonly number[]} selectorAttributes
 * @returns {Piece[]}
 */
export function rowPieces(screenRow, row, selectorAttributes) {
  const { text, attributes } = screenRow;
  const inLabel = new Array(text.length).fill(false);
  for (const { start, end } of keyLabelSpans(text)) inLabel.fill(true, start, end);
  /** @type {Piece[]} */
  const pieces = [];
  let start = -1;
  let blanks = 0;
  const close = (/** @type {number} */ end) => {
    if (start < 0) return;
    const shown = text.slice(start, end);
    const says = spokenText(shown);
    if (says) {
      pieces.push({ row, start, end, text: shown, says, selected: inSelector(attributes, start, end, text, selectorAttributes) });
    }
    start = -1;
  };
  for (let column = 0; column <= text.length; ++column) {
    const character = column < text.length ? text[column] : ' ';
    if (column === text.length || (isDrawing(character) && !inLabel[column])) {
      close(column - blanks);
      blanks = 0;
    } else if (isBlank(character)) {
      ++blanks;
      if (blanks === 2) close(column - 1);
    } else {
      if (start < 0) start = column;
      blanks = 0;
    }
  }
  return pieces;
}
