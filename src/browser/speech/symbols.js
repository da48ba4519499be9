// What a listener is not told: the lines and blocks of frames and pictures, rulers and runs of a
// repeated symbol; and a title set letter by letter ("L E S S O N") said as its word.

// The code page's lines, blocks and shading, and the square marks a lesson draws (■).
const kDrawing = /[\u2500-\u25a0]/u;
const kBlank = /[\s\u00a0]/u;
// Three or more of one symbol in a row: a rule, a ruler's dots, a field's filler.
const kRepeatedSymbol = /([^\p{L}\p{N}\s])\1{2,}/gu;
// A ruler: a run of one symbol, with no more than a letter at either end ("L····R").
const kRuler = /^[\p{L}\p{N}]?([^\p{L}\p{N}\s])\1{2,}[\p{L}\p{N}]?$/u;
const kSpacedLetters = /^[\p{L}\p{N}](?: [\p{L}\p{N}])+$/u;

/** @param {string} character */
export function isDrawing(character) {
  return kDrawing.test(character);
}

/** @param {string} character */
export function isBlank(character) {
  return kBlank.test(character);
}

/**
 * A piece of a row's text as words; empty for a piece with nothing to say.
 * @param {string} text
 * @returns {string}
 */
export function spokenText(text) {
  const trimmed = text.trim();
  if (kRuler.test(trimmed)) return '';
  if (kSpacedLetters.test(trimmed)) return trimmed.replace(/ /g, '');
  return trimmed.replace(kRepeatedSymbol, ' ').replace(/\s+/g, ' ').trim();
}
