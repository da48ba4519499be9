// Keys from the page, mapped as the terminal maps its keys: a character as typed (Return 13,
// Backspace 8, Tab 9, Escape 27), or NUL and the scan code for a key without one. Keys wait in one
// queue that outlives the program that is running, so keys typed during a hand-over reach the next.
'use strict';

// A key travels to the program as a number: a Unicode character, or kScanKey plus a scan code.
const kScanKey = 0x110000;
// The PC's keyboard buffer held 15 keys; a few hundred absorb any paste without holding up the page.
const kMostWaitingKeys = 512;

const kScanCodes = {
  ArrowUp: 72, ArrowDown: 80, ArrowLeft: 75, ArrowRight: 77, Home: 71, End: 79, PageUp: 73, PageDown: 81,
  Insert: 82, Delete: 83, F1: 59, F2: 60, F3: 61, F4: 62, F5: 63, F6: 64, F7: 65, F8: 66, F9: 67, F10: 68,
};
const kControlCharacters = {Enter: 13, Backspace: 8, Tab: 9, Escape: 27};
const kShiftTabScan = 15;

// The key of a keydown event, or null for one the programs never see (with Ctrl or a system key,
// a bare modifier, or a key still being composed).
function keyOfEvent(event) {
  if (event.isComposing || event.metaKey) return null;
  if (event.ctrlKey && !(event.getModifierState && event.getModifierState('AltGraph'))) return null;
  const name = event.key;
  if (name === 'Tab' && event.shiftKey) return kScanKey + kShiftTabScan;
  if (name in kControlCharacters) return event.altKey ? null : kControlCharacters[name];
  if (name in kScanCodes) return event.altKey ? null : kScanKey + kScanCodes[name];
  const characters = Array.from(name || '');
  if (characters.length === 1) return characters[0].codePointAt(0);
  return null;
}

class Keyboard {
  constructor() {
    this.waiting = [];
    this.waiter = null;  // the program's wait for a key: called with the key
    this.accepting = false;
  }

  // Keys are kept from now on (false: the tutorial has ended or could not start).
  accept(accepting) {
    this.accepting = accepting;
    if (!accepting) this.waiting.length = 0;
  }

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

  // The next key at once, or -1.
  take() {
    return this.waiting.length ? this.waiting.shift() : -1;
  }

  // The next key, or -1 once performance.now() reaches the deadline (a negative deadline: none).
  // Waits on the key event itself, with a timer only for the deadline.
  wait(deadline) {
    if (this.waiting.length) return Promise.resolve(this.waiting.shift());
    return new Promise((resolve) => {
      let timer = 0;
      this.waiter = (key) => {
        if (timer) clearTimeout(timer);
        resolve(key);
      };
      if (deadline < 0) return;
      const expire = () => {
        const left = deadline - performance.now();
        if (left > 0) {
          timer = setTimeout(expire, Math.ceil(left));
          return;
        }
        this.waiter = null;
        resolve(-1);
      };
      expire();
    });
  }

  // Keys at the document, whatever has the focus; those the programs take do nothing else.
  // gesture() is called at each key first: browsers let a page start its sound only then.
  listen(document, typing, buttons, gesture) {
    document.addEventListener('keydown', (event) => {
      gesture();
      const key = keyOfEvent(event);
      if (key === null) return;
      if (this.press(key)) event.preventDefault();
    });
    // A touch keyboard's characters come as input to the hidden field: each becomes a key.
    typing.addEventListener('input', (event) => {
      gesture();
      if (event.inputType === 'deleteContentBackward') this.press(8);
      else if (event.inputType === 'insertLineBreak') this.press(13);
      else for (const character of event.data || '') this.press(character.codePointAt(0));
      typing.value = '';
    });
    for (const button of buttons) {
      button.addEventListener('click', () => {
        gesture();
        // The focus goes back to the page, so that Return or Space does not press the button again.
        button.blur();
        const key = button.dataset.scan ? kScanKey + Number(button.dataset.scan) : Number(button.dataset.key);
        this.press(key);
      });
    }
  }
}
