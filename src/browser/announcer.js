// What a screen reader hears of the screen: once the screen has settled, the text of the rows that
// changed, read as words (no box-drawing characters, a letter-spaced title such as
// "L E S S O N   O N E" as "LESSON ONE"); a new screen as a whole, once; and not again what the
// learner has just typed, which the screen reader has already spoken as a key.

// A screen that changes again within this time is still being drawn.
const kSettleMs = 150;
// The lines and blocks of the code page: frames and shading, nothing to read.
const kDrawingCharacters = /[\u2500-\u259f\u25a0]+/g;
const kSpacedLetters = /^[\p{L}\p{N}](?: [\p{L}\p{N}])+$/u;
// Underscores and dots a field is drawn with: typing over them is typing.
const kFieldFiller = /^[ _.\u00a0]*$/;

// A row's text as a screen reader should read it; empty for a row with nothing to read.
/** @param {string} line */
export function spokenRow(line) {
  // Drawing between two characters goes (the arrow of "RETURN (◄─┘)"); a frame's edges become blanks.
  const words = line.replace(kDrawingCharacters, (/** @type {string} */ drawing, /** @type {number} */ at) => {
    const before = line[at - 1], after = line[at + drawing.length];
    return before && after && before !== ' ' && after !== ' ' ? '' : ' ';
  }).trim().split(/\s{2,}/);
  return words.map((part) => (kSpacedLetters.test(part) ? part.replace(/ /g, '') : part))
      .join(' ')
      .replace(/\s+/g, ' ')
      .trim();
}

export class Announcer {
  /**
   * region: the live region; timers: setTimeout and clearTimeout; rows: the screen's rows.
   * @param {{textContent: string | null}} region
   * @param {Pick<import('./keyboard.js').Timers, 'setTimeout' | 'clearTimeout'>} timers
   * @param {number} rows
   */
  constructor(region, timers, rows) {
    this.region = region;
    this.timers = timers;
    /** @type {string[]} */
    this.lines = Array(rows).fill('');
    this.pending = '';
    this.timer = 0;
    this.typed = '';      // characters typed since the last announcement
    this.erased = false;  // and whether Backspace was among the keys
  }

  // A key the learner pressed, by its name.
  /** @param {string} name */
  pressed(name) {
    if (Array.from(name).length === 1) this.typed += name;
    else if (name === 'Backspace') this.erased = true;
  }

  // The screen's text, a line for each row; announced once it has not changed for a while.
  /** @param {string} text */
  show(text) {
    this.pending = text;
    if (this.timer) this.timers.clearTimeout(this.timer);
    this.timer = this.timers.setTimeout(() => this.settle(), kSettleMs);
  }

  settle() {
    this.timer = 0;
    const lines = this.pending.split('\n');
    /** @type {number[]} */
    const changed = [];
    lines.forEach((line, i) => {
      if (line !== this.lines[i]) changed.push(i);
    });
    const old = this.lines;
    this.lines = lines;
    let spoken;
    if (changed.length > lines.length / 2) {
      // A new scene: all of it, once.
      spoken = lines.map(spokenRow);
    } else {
      spoken = changed.filter((i) => !this.isTyping(old[i] || '', lines[i])).map((i) => spokenRow(lines[i]));
    }
    this.typed = '';
    this.erased = false;
    spoken = spoken.filter((row) => row !== '');
    if (spoken.length) this.region.textContent = spoken.join('\n');
  }

  // Whether a row's change is only the echo of what the learner typed: typed characters written
  // over blanks or a field's filler, or characters rubbed out after a Backspace.
  /**
   * @param {string} before
   * @param {string} after
   */
  isTyping(before, after) {
    let start = 0;
    while (start < before.length && start < after.length && before[start] === after[start]) ++start;
    let end = 0;
    while (end < before.length - start && end < after.length - start &&
           before[before.length - 1 - end] === after[after.length - 1 - end]) {
      ++end;
    }
    const removed = before.slice(start, before.length - end);
    const inserted = after.slice(start, after.length - end);
    const insertedBlank = kFieldFiller.test(inserted), removedBlank = kFieldFiller.test(removed);
    if (insertedBlank && removedBlank) return this.erased || this.typed !== '';
    if (insertedBlank) return this.erased;
    return removedBlank && this.typed.includes(inserted.trim());
  }
}
