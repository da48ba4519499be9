// How the tutorial stops on the page: a fault as one line with the way back to the start, the
// end with its notice; the keys reach nothing after either.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { fakeTimers } from './support/fake_timers.mjs';
import { Keyboard } from '../../../src/browser/input/keyboard.js';
import { oneLine, showEnd, showFault } from '../../../src/browser/bridge/page_end.js';

// The part of the document that showFault makes and fills: elements with text and children.
function fakeDocument() {
  const element = (tag) => ({
    tag,
    textContent: '',
    children: [],
    append(child) {
      this.children.push(child);
    },
  });
  return { createElement: element, element };
}

function acceptingKeyboard() {
  const keyboard = new Keyboard({ keyCodes: [], keyNames: [], typedCharacters: 'y' }, fakeTimers());
  keyboard.accept(true);
  keyboard.press('y');
  return keyboard;
}

describe('the end and the faults', () => {
  it('says a fault in one line, whatever breaks it holds, and shows its bidirectional controls', () => {
    const cases = [
      ['The tutorial stopped.', 'The tutorial stopped.'],
      [
        'RuntimeError: unreachable\n    at wasm://wasm/1f2e:wasm-function[12]\n',
        'RuntimeError: unreachable at wasm://wasm/1f2e:wasm-function[12]',
      ],
      ['  a\r\n\tb  ', 'a b'],
      [new Error('The tutorial cannot start: no memory'), 'Error: The tutorial cannot start: no memory'],
      // A name that would show reversed, or isolated, shows its controls instead.
      ['no program "\u202eLSN1X\u202c"', 'no program "\\u202eLSN1X\\u202c"'],
      ['\u2067a\u2069 \u200f\u061c é', '\\u2067a\\u2069 \\u200f\\u061c é'],
    ];
    for (const [fault, line] of cases) assert.equal(oneLine(fault), line);
  });

  it('shows a fault with the link to the start, and takes no key after it', () => {
    const document = fakeDocument();
    const error = document.element('p');
    const keyboard = acceptingKeyboard();
    showFault(
      { keyboard, error, document },
      'The address is too long:\nits state block is over 4 KiB.',
      '?program=tutor',
    );
    assert.equal(error.textContent, 'The address is too long: its state block is over 4 KiB. ');
    assert.deepEqual(
      error.children.map((link) => [link.tag, link.href, link.textContent]),
      [['a', '?program=tutor', 'Start the tutorial from the beginning.']],
    );
    assert.equal(keyboard.take(), null, 'a key waiting from before the fault');
    assert.equal(keyboard.press('y'), false);
  });

  it("shows the end's notice and takes no key after it", () => {
    const ended = { hidden: true };
    const keyboard = acceptingKeyboard();
    showEnd({ keyboard, ended });
    assert.equal(ended.hidden, false);
    assert.equal(keyboard.take(), null);
    assert.equal(keyboard.press('y'), false);
  });
});
