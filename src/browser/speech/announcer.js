// The page's live region as a view of the screen: once the screen has settled, what is new on it
// since it was last said (./announcement.js); the device's events (the wrong-key tone, a beep,
// a held pause, the end) said in words. A screen still being drawn is not said.
import { announcement } from './announcement.js';
import { screenRows } from './screen_cells.js';

/**
 * @typedef {import('./screen_cells.js').CellFacts & import('./announcement.js').AnnouncementFacts & {
 *   wrongKeyTone: Sound }} SpeechFacts
 * @typedef {{ frequency: number, seconds: number }} Sound
 * @typedef {{ setTimeout: (callback: () => void, ms: number) => unknown, clearTimeout: (timer: any) => void }} Timers
 */

// A screen that changes again within this time is still being drawn.
export const kSettleMs = 150;
export const kWrongKeyWords = 'Wrong key.';
export const kRefusedKeyWords = 'Key refused.';
// A held pause ends only at Space, and nothing on the screen says so.
export const kHeldPauseWords = 'Press Space to go on.';
// Said again, the same words are set apart by this, so that the region changes and is read.
const kAgain = '\u00a0';

/**
 * @param {Sound} sound
 * @param {number} frequency
 * @param {number} seconds
 */
function isSound(sound, frequency, seconds) {
  return sound.frequency === frequency && Math.abs(sound.seconds - seconds) < 1e-6;
}

/** @returns {import('./announcement.js').SinceSaid} */
function nothingSince() {
  return { typed: '', erased: false, happened: [] };
}

export class Announcer {
  /**
   * @param {{ textContent: string | null }} region the live region
   * @param {Timers} timers
   * @param {SpeechFacts} facts
   */
  constructor(region, timers, facts) {
    this.region = region;
    this.timers = timers;
    this.facts = facts;
    /** @type {unknown} */
    this.timer = null;
    /** @type {import('./screen_cells.js').ScreenRow[] | null} the screen said last; none: a blank one */
    this.said = null;
    /** @type {ArrayLike<number> | null} the screen's cells as last shown */
    this.cells = null;
    this.since = nothingSince();
    this.pauseHeld = false;
  }

  // As at the start: a blank screen said, nothing in the region.
  reset() {
    this.cancel();
    this.said = null;
    this.cells = null;
    this.since = nothingSince();
    this.pauseHeld = false;
    this.region.textContent = '';
  }

  /** A key the learner pressed, by its name. @param {string} name */
  pressed(name) {
    if (Array.from(name).length === 1) this.since.typed += name;
    else if (name === 'Backspace') this.since.erased = true;
  }

  /** The screen's cells, as the page receives them; copied. @param {ArrayLike<number>} cells */
  show(cells) {
    this.cells = Array.from(cells);
    this.settleLater();
  }

  /** A tone of the PC speaker. @param {number} frequency @param {number} seconds */
  tone(frequency, seconds) {
    if (!isSound(this.facts.wrongKeyTone, frequency, seconds)) return;
    this.since.happened.push(kWrongKeyWords);
    this.settleLater();
  }

  // The console's beep, which refuses a key.
  refused() {
    this.since.happened.push(kRefusedKeyWords);
    this.settleLater();
  }

  // A timed pause that waits for Space: said last, after what the screen brings.
  holdsPause() {
    this.pauseHeld = true;
    this.settleLater();
  }

  // The tutorial has ended: nothing still waiting is said, and the region falls silent. The end
  // is said by the "Start again" button that takes the focus, as its description: a screen reader
  // says the focus at once, before anything the region would say.
  end() {
    this.cancel();
    this.since.happened = [];
    this.region.textContent = '';
  }

  settleLater() {
    this.cancel();
    this.timer = this.timers.setTimeout(() => this.settle(), kSettleMs);
  }

  cancel() {
    if (this.timer) this.timers.clearTimeout(this.timer);
    this.timer = null;
  }

  settle() {
    this.timer = null;
    const now = this.cells ? screenRows(this.cells, this.facts) : this.said;
    const news = now ? announcement(this.said, now, this.since, this.facts) : this.since.happened.join('\n');
    const text = this.pauseHeld ? (news ? news + '\n' : '') + kHeldPauseWords : news;
    this.said = now;
    this.since = nothingSince();
    this.pauseHeld = false;
    if (text) this.say(text);
  }

  /** @param {string} text */
  say(text) {
    this.region.textContent = this.region.textContent === text ? text + kAgain : text;
  }
}
