// keyOfEvent and the keyboard's queue: which keydown events become which key names, and how keys
// wait for the program, from the document, the hidden typing field and the key buttons.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { fakeTimers } from './support/fake_timers.mjs';
import { Keyboard, keyOfEvent } from '../../../src/browser/input/keyboard.js';

// As screen_facts.js gives them, in part.
const kNames = {
  keyCodes: ['NumpadAdd', 'NumpadEnter'],
  keyNames: ['Enter', 'Backspace', 'Escape', 'ArrowLeft', 'ArrowRight', 'F1', 'F10'],
  // Printable ASCII and one letter beyond it.
  typedCharacters: String.fromCharCode(...Array.from({ length: 95 }, (_, i) => 0x20 + i)) + 'é',
};

function keydown(key, more = {}) {
  return { key, code: '', altKey: false, ctrlKey: false, metaKey: false, shiftKey: false, isComposing: false, ...more };
}

describe('keyOfEvent', () => {
  it('names a key by its code on the keypad, by its key otherwise, and leaves the rest to the browser', () => {
    const altGraph = { ctrlKey: true, altKey: true, getModifierState: (state) => state === 'AltGraph' };
    const cases = [
      [keydown('a', { code: 'KeyA' }), 'a'],
      [keydown('A', { code: 'KeyA', shiftKey: true }), 'A'],
      [keydown('+', { code: 'Equal', shiftKey: true }), '+'],
      [keydown('+', { code: 'NumpadAdd' }), 'NumpadAdd'],
      [keydown('Enter', { code: 'NumpadEnter' }), 'NumpadEnter'],
      [keydown('Enter', { code: 'Enter' }), 'Enter'],
      [keydown(' ', { code: 'Space' }), ' '],
      [keydown('ArrowRight', { code: 'ArrowRight' }), 'ArrowRight'],
      [keydown('ArrowLeft', { code: 'Numpad4' }), 'ArrowLeft'],
      [keydown('F10', { code: 'F10' }), 'F10'],
      [keydown('é', { code: 'Semicolon' }), 'é'],
      [keydown('@', { code: 'KeyQ', ...altGraph }), '@'],
      // The browser's: focus keys, its window's keys, keys with Ctrl, Alt or a system key.
      [keydown('Tab', { code: 'Tab' }), null],
      [keydown('Tab', { code: 'Tab', shiftKey: true }), null],
      [keydown('F11', { code: 'F11' }), null],
      [keydown('F12', { code: 'F12' }), null],
      [keydown('c', { code: 'KeyC', ctrlKey: true }), null],
      [keydown('v', { code: 'KeyV', metaKey: true }), null],
      [keydown('ArrowRight', { code: 'ArrowRight', altKey: true }), null],
      [keydown('+', { code: 'NumpadAdd', altKey: true }), null],
      // Characters the lessons do not take: the browser keeps its default for them.
      [keydown('😀'), null],
      [keydown('ł', { code: 'Semicolon' }), null],
      // No key yet: modifiers alone, dead keys, composition.
      [keydown('Shift', { code: 'ShiftLeft', shiftKey: true }), null],
      [keydown('Dead', { code: 'BracketLeft' }), null],
      [keydown('Unidentified'), null],
      [keydown('n', { code: 'KeyN', isComposing: true }), null],
      [keydown(''), null],
    ];
    for (const [event, name] of cases) assert.equal(keyOfEvent(event, kNames), name, JSON.stringify(event));
  });
});

// Listeners of a fake element: listeners[type] is what the page added.
function element(more = {}) {
  const listeners = {};
  return {
    listeners,
    addEventListener: (type, listener) => {
      listeners[type] = listener;
    },
    ...more,
  };
}

function listening({ takesKey = () => true } = {}) {
  const timers = fakeTimers();
  const keyboard = new Keyboard(kNames, timers);
  const document = element();
  const typing = element({ value: '' });
  const buttons = [element({ dataset: { key: 'ArrowRight' } }), element({ dataset: { key: 'NumpadAdd' } })];
  const pressed = [];
  let gestures = 0;
  keyboard.listen({
    document,
    typing,
    buttons,
    takesKey,
    gesture: () => ++gestures,
    pressed: (name) => pressed.push(name),
  });
  keyboard.accept(true);
  const drain = () => {
    const names = [];
    for (let name = keyboard.take(); name !== null; name = keyboard.take()) names.push(name);
    return names;
  };
  return { keyboard, timers, document, typing, buttons, pressed, drain, gestures: () => gestures };
}

function fire(target, type, more = {}) {
  let prevented = false;
  target.listeners[type]({
    type,
    preventDefault: () => {
      prevented = true;
    },
    ...more,
  });
  return prevented;
}

describe('Keyboard', () => {
  it('takes keys from the document, the typing field and the buttons, in order, each once', () => {
    const { document, typing, buttons, pressed, drain, gestures } = listening();
    const taken = [
      fire(document, 'keydown', keydown('y', { code: 'KeyY' })),
      fire(document, 'keydown', keydown('Tab', { code: 'Tab' })),
      fire(document, 'keydown', keydown('Enter', { code: 'NumpadEnter' })),
    ];
    assert.deepEqual(taken, [true, false, true], 'the default action prevented of the keys taken only');
    fire(typing, 'input', { inputType: 'insertText', data: 'cd\\' });
    fire(typing, 'input', { inputType: 'deleteContentBackward', data: null });
    fire(typing, 'input', { inputType: 'insertLineBreak', data: null });
    assert.equal(typing.value, '', 'the typing field keeps what was typed');
    assert.equal(fire(buttons[0], 'pointerdown'), true, 'a press on a button moves the focus');
    fire(buttons[0], 'click');
    fire(buttons[1], 'click');
    const names = ['y', 'NumpadEnter', 'c', 'd', '\\', 'Backspace', 'Enter', 'ArrowRight', 'NumpadAdd'];
    assert.deepEqual(drain(), names);
    assert.deepEqual(pressed, names);
    assert.equal(gestures(), 8, 'each event, a gesture that may start the sound');
  });

  it('leaves a key to the focused control when the lessons do not take it there', () => {
    const { document, drain } = listening({ takesKey: (key) => key !== ' ' });
    assert.equal(fire(document, 'keydown', keydown(' ', { code: 'Space' })), false);
    assert.equal(fire(document, 'keydown', keydown('x', { code: 'KeyX' })), true);
    assert.deepEqual(drain(), ['x']);
  });

  it('takes what an input method composes once, as it is committed', () => {
    // Composing "cd" and then a space, as a predictive keyboard sends it.
    const { typing, drain } = listening();
    const composing = (data) => ({ inputType: 'insertCompositionText', data, isComposing: true });
    typing.value = 'c';
    fire(typing, 'input', composing('c'));
    typing.value = 'cd';
    fire(typing, 'input', composing('cd'));
    assert.equal(typing.value, 'cd', 'the field was emptied under the composition');
    fire(typing, 'compositionend', { data: 'cd' });
    // A browser that says the commit once more as an input, no longer composing.
    fire(typing, 'input', { inputType: 'insertCompositionText', data: 'cd', isComposing: false });
    fire(typing, 'input', { inputType: 'insertText', data: ' ', isComposing: false });
    assert.deepEqual(drain(), ['c', 'd', ' ']);
    assert.equal(typing.value, '');
  });

  it('hands a waiting program the next key, or null at its deadline, and keeps no keys once it ends', async () => {
    const { keyboard, timers, document, drain } = listening();
    const waited = keyboard.wait(-1);
    fire(document, 'keydown', keydown('q'));
    assert.equal(await waited, 'q');

    const timed = keyboard.wait(500);
    timers.advance(499);
    fire(document, 'keydown', keydown('z'));
    assert.equal(await timed, 'z');
    assert.equal(timers.pendingTimeouts(), 0, "the deadline's timer outlives the wait");

    const expired = keyboard.wait(1_000);
    timers.advance(600);
    assert.equal(await expired, null);

    for (let i = 0; i < 600; ++i) fire(document, 'keydown', keydown('x'));
    assert.equal(drain().length, 512, 'the queue holds a few hundred keys');

    fire(document, 'keydown', keydown('a'));
    keyboard.accept(false);
    assert.equal(fire(document, 'keydown', keydown('b')), false, 'a key taken after the end');
    assert.deepEqual(drain(), []);
  });
});
