// What the learner must do, said last: a paragraph that asks a question, or tells what to press
// or type ("Press any key to continue.", "1. Type cd\zewp", "If yes, type y", "When the name is
// complete, press ..."). The end-lesson question is said with its keys, in its hint's words.

/** @typedef {import('./reading_order.js').Paragraph} Paragraph */

const kInstruction = /^(?:\d+\.\s+)?(?:(?:Press|Type)\b|(?:If|When)\b[^.?]*?, (?:press|type)\b)/;

/** @param {string} text */
export function isInstruction(text) {
  return kInstruction.test(text) || /\?$/.test(text);
}

/**
 * The paragraphs with the instructions after the rest, each group in its own order.
 * @param {Paragraph[]} said
 * @returns {Paragraph[]}
 */
export function instructionsLast(said) {
  return [...said.filter(p => !isInstruction(p.text)), ...said.filter(p => isInstruction(p.text))];
}

/**
 * The hint line said as words: "Return or Execute = Yes, Escape = No" as "Return or Execute for
 * Yes, Escape for No".
 * @param {string} hint
 */
export function spokenHint(hint) {
  return hint.replace(/ = /g, ' for ');
}
