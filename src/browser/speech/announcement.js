// What is said when the screen has settled, from the screen said last and the screen now: what
// the device did (a wrong key, a refused key), the selector's move, the pieces of text that are
// new in reading order, and what the learner must do last. Nothing of the echo of typing.
import { instructionsLast, spokenHint } from './instruction.js';
import { paragraphs, readingOrder } from './reading_order.js';
import { rowPieces } from './row_pieces.js';
import { isTypingEcho } from './typing_echo.js';

/**
 * @typedef {import('./screen_cells.js').ScreenRow} ScreenRow
 * @typedef {import('./row_pieces.js').Piece} Piece
 * @typedef {{ selectorAttributes: readonly number[], endLesson: { question: string, hint: string } }} AnnouncementFacts
 * @typedef {{ typed: string, erased: boolean, happened: string[] }} SinceSaid
 *   typed, erased: the characters typed and whether Backspace was pressed; happened: the words of
 *   the device's events, in order.
 */

/**
 * Each piece of a row paired with the piece the row had before in its place, with the same text;
 * on a row that says the same words as before, the words only moved: they are no news.
 * @param {Piece[]} now
 * @param {Piece[]} before
 * @returns {Map<Piece, Piece>}
 */
function unchanged(now, before) {
  const words = (/** @type {Piece[]} */ pieces) => pieces.map(piece => piece.says).join(' ');
  const moved = words(now) === words(before);
  const pairs = new Map();
  now.forEach((piece, i) => {
    const old = moved ? before[i] : before.find(other => other.start === piece.start && other.text === piece.text);
    if (old) pairs.set(piece, old);
  });
  return pairs;
}

/**
 * The selector's moves among a row's pieces that stay: each run of them that has just come into
 * the selector's colours, as "Create, selected".
 * @param {Piece[]} pieces
 * @param {Map<Piece, Piece>} before
 */
function selectorMoves(pieces, before) {
  /** @type {string[]} */
  const moves = [];
  /** @type {Piece[]} */
  let run = [];
  const close = () => {
    if (run.length) moves.push(`${run.map(piece => piece.says).join(' ')}, selected`);
    run = [];
  };
  for (const piece of pieces) {
    if (piece.selected && !before.get(piece)?.selected) run.push(piece);
    else close();
  }
  close();
  return moves;
}

/**
 * @param {ScreenRow[] | null} before the screen said last; none for a blank one
 * @param {ScreenRow[]} now
 * @param {SinceSaid} since
 * @param {AnnouncementFacts} facts
 * @returns {string} empty for nothing to say
 */
export function announcement(before, now, since, facts) {
  const pieceRows = now.map((row, i) => rowPieces(row, i, facts.selectorAttributes));
  /** @type {Set<Piece>} */
  const said = new Set();
  /** @type {string[]} */
  const moves = [];
  pieceRows.forEach((pieces, i) => {
    const old = before ? rowPieces(before[i], i, facts.selectorAttributes) : [];
    if (before && before[i].text !== now[i].text && isTypingEcho(before[i].text, now[i].text, since)) return;
    const pairs = unchanged(pieces, old);
    for (const piece of pieces) {
      if (!pairs.has(piece)) said.add(piece);
    }
    moves.push(...selectorMoves(pieces.filter(piece => pairs.has(piece)), pairs));
  });
  const { question, hint } = facts.endLesson;
  const asked = [...said].some(piece => piece.says === question);
  const says = (/** @type {Piece} */ piece) => {
    if (piece.says === question) return `${question} ${spokenHint(hint)}`;
    if (piece.says === hint) return asked ? '' : spokenHint(hint);
    return piece.says;
  };
  const text = paragraphs(readingOrder(pieceRows).filter(({ piece }) => said.has(piece)), says);
  return [...new Set(since.happened), ...moves, ...instructionsLast(text).map(p => p.text)].join('\n');
}
