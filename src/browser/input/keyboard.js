// Keys from the page by the browser's own names for them, which the module's key table
// (src/browser/module/page_keys.cpp) turns into the PC's keys: KeyboardEvent.code for the keypad keys it
// names by code, KeyboardEvent.key for the others, a typed character as itself. Keys wait in one
// queue that outlives the program that is running, so keys typed during a hand-over reach the next.

// The PC's keyboard buffer held 15 keys; a few hundred absorb any paste without holding up the page.
const kMostWaitingKeys = 512;

/**
 * The key table's names, from the screen's facts.
 * @typedef {object} KeyNames
 * @property {readonly string[]} keyCodes
 * @property {readonly string[]} keyNames
 * @property {string} typedCharacters
 */
/**
 * The page's clock: its timeouts and now().
 * @typedef {object} Timers
 * @property {(callback: () => void, ms: number) => number} setTimeout
 * @property {(timer: number) => void} clearTimeout
 * @property {() => number} now
 */
/**
 * What a key event holds that keyOfEvent reads.
 * @typedef {Pick<KeyboardEvent, 'key' | 'code' | 'altKey' | 'ctrlKey' | 'metaKey' | 'isComposing'> &
 *     {getModifierState?: (state: string) => boolean}} KeyEventParts
 */

// The name a keydown event's key is sent by, or null for one the programs never see: with Ctrl or
// a system key, a named key with Alt, a bare modifier, a key still being composed, a key the
// table leaves to the browser (Tab, F11, F12), or a character it does not take as typed (an emoji,
// a letter the code page lacks). names: the table's keyCodes, keyNames and typedCharacters.
/**
 * @param {KeyEventParts} event
 * @param {KeyNames} names
 * @returns {string | null}
 */
export function keyOfEvent(event, names) {
  if (event.isComposing || event.metaKey) return null;
  if (event.ctrlKey && !(event.getModifierState && event.getModifierState('AltGraph'))) return null;
  if (names.keyCodes.includes(event.code)) return event.altKey ? null : event.code;
  const name = event.key || '';
  if (names.keyNames.includes(name)) return event.altKey ? null : name;
  return Array.from(name).length === 1 && names.typedCharacters.includes(name) ? name : null;
}

export class Keyboard {
  // names: the key table's names (keyOfEvent); timers: setTimeout, clearTimeout and now() of the
  // page's clock.
  /**
   * @param {KeyNames} names
   * @param {Timers} timers
   */
  constructor(names, timers) {
    this.names = names;
    this.timers = timers;
    /** @type {string[]} */
    this.waiting = [];
    /** @type {((key: string) => void) | null} */
    this.waiter = null; // the program's wait for a key: called with the key
    this.accepting = false;
  }

  // Keys are kept from now on (false: the tutorial has ended or could not start).
  /** @param {boolean} accepting */
  accept(accepting) {
    this.accepting = accepting;
    if (!accepting) this.waiting.length = 0;
  }

  /** @param {string} key */
  press(key) {
    if (!this.accepting) return false;
    if (this.waiter) {
      const waiter = this.waiter;
      this.waiter = null;
      waiter(key);
    } else if (this.waiting.length < kMostWaitingKeys) {
      this.waiting.push(key);
    }
    return true;
  }

  // The next key's name at once, or null.
  /** @returns {string | null} */
  take() {
    return this.waiting.shift() ?? null;
  }

  // The next key's name, or null once now() reaches the deadline (a negative deadline: none).
  // Waits on the key event itself, with a timer only for the deadline.
  /**
   * @param {number} deadline
   * @returns {Promise<string | null>}
   */
  wait(deadline) {
    const waiting = this.waiting.shift();
    if (waiting !== undefined) return Promise.resolve(waiting);
    return new Promise((resolve) => {
      let timer = 0;
      this.waiter = (key) => {
        if (timer) this.timers.clearTimeout(timer);
        resolve(key);
      };
      if (deadline < 0) return;
      const expire = () => {
        const left = deadline - this.timers.now();
        if (left > 0) {
          timer = this.timers.setTimeout(expire, Math.ceil(left));
          return;
        }
        this.waiter = null;
        resolve(null);
      };
      expire();
    });
  }

  // Keys at the document while the focus is where the lessons take them (takesKey(key): at the
  // screen, or at a control all but the key that operates it); those the programs take do nothing
  // else. gesture() is called at each key and tap first: browsers let a page start its sound only
  // then. pressed(name) hears each key taken.
  /**
   * @param {object} page
   * @param {Pick<Document, 'addEventListener'>} page.document
   * @param {HTMLInputElement} page.typing
   * @param {Iterable<HTMLElement>} page.buttons
   * @param {(key: string) => boolean} page.takesKey
   * @param {() => void} page.gesture
   * @param {(name: string) => void} page.pressed
   */
  listen({ document, typing, buttons, takesKey, gesture, pressed }) {
    /** @param {string} name */
    const press = (name) => {
      if (!this.press(name)) return false;
      pressed(name);
      return true;
    };
    /** @param {string} text */
    const pressAll = (text) => {
      for (const character of text) press(character === '\n' ? 'Enter' : character);
    };
    document.addEventListener('keydown', (event) => {
      if (!takesKey(event.key)) return;
      gesture();
      const key = keyOfEvent(event, this.names);
      if (key === null) return;
      if (press(key)) event.preventDefault();
    });
    // A touch keyboard's characters come as input to the hidden field: each becomes a key. What an
    // input method or a predictive keyboard composes is taken once, when it is committed: the
    // composition's updates each repeat the whole text so far, and are no keys.
    typing.addEventListener('input', (/** @type {InputEvent} */ event) => {
      gesture();
      if (event.isComposing || event.inputType === 'insertCompositionText') return;
      if (event.inputType === 'deleteContentBackward') press('Backspace');
      else if (event.inputType === 'insertLineBreak') press('Enter');
      else pressAll(event.data || '');
      typing.value = '';
    });
    typing.addEventListener('compositionend', (/** @type {CompositionEvent} */ event) => {
      pressAll(event.data || '');
      typing.value = '';
    });
    for (const button of buttons) {
      // A press on a button leaves the focus where it is, so that a touch keyboard stays open.
      button.addEventListener('pointerdown', (event) => event.preventDefault());
      button.addEventListener('mousedown', (event) => event.preventDefault());
      button.addEventListener('click', () => {
        gesture();
        press(button.dataset.key ?? '');
      });
    }
  }
}
