// The hidden mirror of the screen's text: the screen's cells as 25 lines of 80 characters, code
// page 437 as Unicode by the module's own code page; a screen reaches it in the frame that draws it
// (a first screen once that frame is out), the newest of those waiting, and at once when a
// hand-over or the end needs it as it is.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { fakeTimers } from './support/fake_timers.mjs';
import { kScreenFacts } from './support/screen_facts.mjs';
import { ScreenMirror } from '../../../src/browser/screen/screen_mirror.js';
import { screenText } from '../../../src/browser/screen/screen_text.js';

// A small screen of 3 columns and 2 rows, its cells' bytes spelling the text ("abcdef").
const kSmall = { columns: 3, rows: 2, codePage: kScreenFacts.codePage };
const cellsOf = (text) => Uint8Array.from([...text].flatMap((character) => [character.charCodeAt(0), 0x07]));
const screen = (text, cursorRow, cursorColumn, cursorShown) => ({
  cells: cellsOf(text),
  cursorRow,
  cursorColumn,
  cursorShown,
});

function mirrored() {
  const timers = fakeTimers();
  const element = { textContent: '', dataset: {} };
  const mirror = new ScreenMirror(element, timers, kSmall);
  return { mirror, element, timers };
}

describe('screenText', () => {
  it('gives the cells as 25 lines of exactly 80 characters, the code page as Unicode, no line end after the last', () => {
    const cells = new Uint8Array(2 * 25 * 80).fill(0x20);
    const put = (row, column, bytes) =>
      bytes.forEach((byte, i) => {
        cells[2 * ((row - 1) * 80 + column - 1 + i)] = byte;
      });
    // "╔═ RETURN (◄─┘)" in code page 437; NUL and the code page's own blank; é.
    put(1, 1, [0xc9, 0xcd, 0x20, ...[...'RETURN ('].map((c) => c.charCodeAt(0)), 0x11, 0xc4, 0xd9, 0x29]);
    put(2, 1, [0x00, 0xff]);
    put(25, 80, [0x82]);
    const text = screenText(cells, kScreenFacts);
    const lines = text.split('\n');
    assert.equal(lines.length, 25);
    for (const line of lines) assert.equal([...line].length, 80, line);
    assert.equal(lines[0], '╔═ RETURN (◄─┘)' + ' '.repeat(65));
    assert.equal(lines[1], ' \u00a0' + ' '.repeat(78));
    assert.equal(lines[24], ' '.repeat(79) + 'é');
    assert.notEqual(text.at(-1), '\n');
  });
});

describe('ScreenMirror', () => {
  it('takes a screen in the frame that draws it, the newest of those shown before then', () => {
    const { mirror, element, timers } = mirrored();
    mirror.show(screen('first.', 1, 1, false));
    const second = screen('second', 2, 3, true);
    mirror.show(second);
    second.cells.fill(0x21); // the module's memory, changed by its next screen
    assert.equal(element.textContent, '', 'the text laid out before the frame');
    timers.runFrames();
    assert.deepEqual(
      [element.textContent, element.dataset],
      ['sec\nond', { cursorRow: '2', cursorColumn: '3', cursorVisible: 'true' }],
    );
    assert.equal(timers.pendingFrames() + timers.pendingTimeouts(), 0);

    // The same text with the cursor moved: the cursor's place alone.
    mirror.show(screen('second', 2, 2, true));
    timers.runFrames();
    assert.deepEqual([element.textContent, element.dataset.cursorColumn], ['sec\nond', '2']);
  });

  it('takes a first screen once its frame is out, when asked to', () => {
    const { mirror, element, timers } = mirrored();
    mirror.show(screen('first.', 2, 3, true), true);
    timers.runFrames();
    assert.equal(element.textContent, '', 'the text laid out within the frame');
    timers.advance(0);
    assert.deepEqual(
      [element.textContent, element.dataset],
      ['fir\nst.', { cursorRow: '2', cursorColumn: '3', cursorVisible: 'true' }],
    );
    assert.equal(timers.pendingFrames() + timers.pendingTimeouts(), 0);
  });

  it('takes the screen waiting at once when flushed, and nothing more after its frame', () => {
    const { mirror, element, timers } = mirrored();
    mirror.show(screen('before', 2, 1, false));
    mirror.flush();
    assert.equal(element.textContent, 'bef\nore');
    element.textContent = 'changed since';
    timers.runFrames();
    mirror.flush();
    assert.equal(element.textContent, 'changed since', 'the screen taken again after its frame');
  });
});
