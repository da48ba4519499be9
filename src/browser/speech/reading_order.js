// The order a listener hears a screen in: row by row, except where text is set in two columns
// side by side, which are read one after the other; and the lines grouped into paragraphs, their
// key labels said as words.
import { sayKeyLabels } from './key_labels.js';
import { isDrawing } from './symbols.js';

/**
 * @typedef {import('./row_pieces.js').Piece} Piece
 * @typedef {{ piece: Piece, side: number }} PlacedPiece side: 0 outside columns, 1 left, 2 right
 * @typedef {{ text: string, pieces: Piece[] }} Paragraph
 */

// Text is in columns when two columns of pieces, each starting at one column, stand side by side
// on at least this many rows; fewer could be a table's rows, which are read across.
const kColumnRows = 3;
// The blanks between the columns at the least.
const kGutter = 3;
// A line that begins an item of a list ("2. Press ...") or a case ("If no, type n").
const kNextItem = /^(?:\d+\.\s|If\b)/;

/**
 * The rows on which pieces start at that column, by column.
 * @param {Piece[][]} pieceRows
 */
function rowsByStart(pieceRows) {
  /** @type {Map<number, Map<number, Piece>>} */
  const starts = new Map();
  for (const pieces of pieceRows) {
    for (const piece of pieces) {
      if (!starts.has(piece.start)) starts.set(piece.start, new Map());
      starts.get(piece.start)?.set(piece.row, piece);
    }
  }
  return starts;
}

/**
 * The columns of the screen, if it has two side by side: the right one's first column and the
 * rows they share.
 * @param {Piece[][]} pieceRows
 * @returns {{ right: number, top: number, bottom: number } | null}
 */
export function findColumns(pieceRows) {
  const starts = [...rowsByStart(pieceRows)].filter(([, rows]) => rows.size >= kColumnRows).sort(([a], [b]) => a - b);
  let best = null;
  for (const [i, [, leftRows]] of starts.entries()) {
    for (const [right, rightRows] of starts.slice(i + 1)) {
      const shared = [...rightRows.keys()].filter(row => leftRows.has(row));
      const apart = shared.every(row => (leftRows.get(row)?.end ?? 0) + kGutter <= right);
      if (shared.length >= kColumnRows && apart && (!best || shared.length > best.rows)) {
        best = { right, top: Math.min(...shared), bottom: Math.max(...shared), rows: shared.length };
      }
    }
  }
  return best && { right: best.right, top: best.top, bottom: best.bottom };
}

/**
 * Every piece of the screen in the order it is read.
 * @param {Piece[][]} pieceRows
 * @returns {PlacedPiece[]}
 */
export function readingOrder(pieceRows) {
  const columns = findColumns(pieceRows);
  const placed = pieceRows.flat().map(piece => {
    const inColumns = columns !== null && piece.row >= columns.top && piece.row <= columns.bottom;
    return { piece, side: !inColumns ? 0 : piece.start < columns.right ? 1 : 2 };
  });
  // Rows above the columns, the left column, the right column, the rows below.
  const band = (/** @type {PlacedPiece} */ { piece, side }) => (side === 0 ? (columns && piece.row > columns.bottom ? 3 : 0) : side);
  return placed.sort((a, b) => band(a) - band(b) || a.piece.row - b.piece.row || a.piece.start - b.piece.start);
}

/**
 * The pieces said, as paragraphs: a line is a row's pieces on one side, and lines of rows one
 * after another on one side make a paragraph. A piece in the selector's colours among others on
 * its line is said to be selected, as is a line that is all in those colours.
 * @param {PlacedPiece[]} ordered
 * @param {(piece: Piece) => string} says the words of a piece
 * @returns {Paragraph[]}
 */
export function paragraphs(ordered, says) {
  /** @type {{ row: number, side: number, pieces: Piece[] }[]} */
  const lines = [];
  for (const { piece, side } of ordered) {
    const line = lines.at(-1);
    if (line && line.row === piece.row && line.side === side) line.pieces.push(piece);
    else lines.push({ row: piece.row, side, pieces: [piece] });
  }
  /** @type {Paragraph[]} */
  const result = [];
  let previous = null;
  let previousText = '';
  for (const line of lines) {
    const words = line.pieces.map(says).filter(Boolean);
    if (!words.length) continue;
    const allSelected = line.pieces.every(piece => piece.selected);
    let text;
    if (allSelected) {
      text = `${words.join(' ')}, selected`;
    } else {
      text = line.pieces.map((piece, i) => {
        const word = says(piece);
        if (!word || !piece.selected) return word;
        return `${word}, selected${i < line.pieces.length - 1 ? ',' : ''}`;
      }).filter(Boolean).join(' ');
    }
    const paragraph = result.at(-1);
    if (paragraph && previous && previous.side === line.side && previous.row + 1 === line.row) {
      // One item of a list, or one case, after another whose line does not end its sentence.
      const stop = kNextItem.test(text) && kNextItem.test(previousText) && /[\p{L}\p{N}]$/u.test(previousText) ? '.' : '';
      paragraph.text += `${stop} ${text}`;
      paragraph.pieces.push(...line.pieces);
    } else {
      result.push({ text, pieces: [...line.pieces] });
    }
    previous = line;
    previousText = text;
  }
  for (const paragraph of result) {
    paragraph.text = [...sayKeyLabels(paragraph.text)].filter(character => !isDrawing(character)).join('');
  }
  return result;
}
