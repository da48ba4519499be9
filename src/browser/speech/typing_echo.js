// Whether a row's change is only the echo of what the learner typed, which the screen reader has
// already said as keys: the typed characters written over blanks, a field's filler or the marks a
// lesson draws at the typing place (█ ■); characters rubbed out after a Backspace; and the numbers
// that count the typing (an editing screen's position) moving on.

const kFieldFiller = /^[\s_.\u00a0\u2580-\u25a0]*$/u;
const kCount = /^[\s\d]*$/;

/**
 * @param {string} before the row's text before
 * @param {string} after and now
 * @param {{ typed: string, erased: boolean }} keys the characters typed and whether Backspace was
 *   pressed since the screen was last said
 */
export function isTypingEcho(before, after, { typed, erased }) {
  if (!typed && !erased) return false;
  let start = 0;
  while (start < before.length && start < after.length && before[start] === after[start]) ++start;
  let end = 0;
  while (end < before.length - start && end < after.length - start &&
         before[before.length - 1 - end] === after[after.length - 1 - end]) {
    ++end;
  }
  const removed = before.slice(start, before.length - end);
  const inserted = after.slice(start, after.length - end);
  if (kCount.test(removed) && kCount.test(inserted)) return true;
  const insertedBlank = kFieldFiller.test(inserted), removedBlank = kFieldFiller.test(removed);
  if (insertedBlank) return removedBlank || erased;
  const written = inserted.replace(/[\u2580-\u25a0]/gu, '').trim();
  return removedBlank && written !== '' && typed.includes(written);
}
