// Where the lessons take the keys: at the screen, its typing field and the page itself, not at
// a button or the Sound control.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { takesKeys } from '../../../src/browser/keys_taken.js';

describe('takesKeys', () => {
  it('takes the keys where the focus is the screen\'s or nobody\'s, and leaves them to the controls', () => {
    const place = name => ({ name });
    const page = { document: { body: place('body'), documentElement: place('html') }, canvas: place('canvas'), typing: place('typing') };
    const cases = [
      [null, true],
      [page.document.body, true],
      [page.document.documentElement, true],
      [page.canvas, true],
      [page.typing, true],
      [place('the Return button'), false],
      [place('the Sound control'), false],
      [place('Start again'), false],
    ];
    for (const [focused, taken] of cases) assert.equal(takesKeys(focused, page), taken, focused?.name ?? 'nothing');
  });
});
