// Where the lessons take the keys: every key at the screen's typing field and the page itself;
// at a button, a setting or a link every key but the one that operates it.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { takesKey } from '../../../src/browser/input/keys_taken.js';

describe('takesKey', () => {
  it("takes every key where the focus is the screen's or nobody's, and at a control all but the one that operates it", () => {
    const place = (name, tagName = 'DIV', type = undefined) => ({ name, tagName, type });
    const page = {
      document: { body: place('body', 'BODY'), documentElement: place('html', 'HTML') },
      typing: place('typing', 'INPUT', 'text'),
    };
    const button = place('the Return button', 'BUTTON', 'button');
    const checkbox = place('the Sound control', 'INPUT', 'checkbox');
    const link = place("the new version's link", 'A');
    const cases = [
      [null, ['a', 'Enter', ' ', 'Escape'], []],
      [page.document.body, ['a', 'Enter', ' '], []],
      [page.document.documentElement, ['a', 'Enter', ' '], []],
      [page.typing, ['a', 'Enter', ' ', 'Backspace', 'ArrowRight'], []],
      [button, ['a', 'Escape', 'ArrowRight', '+'], ['Enter', ' ']],
      [checkbox, ['a', 'Enter', 'Escape', 'ArrowLeft'], [' ']],
      [link, ['a', ' ', 'Escape'], ['Enter']],
      [place('something else that took the focus', 'SELECT'), [], ['a', 'Enter', ' ']],
    ];
    for (const [focused, taken, left] of cases) {
      for (const key of taken)
        assert.equal(takesKey(focused, page, key), true, `${focused?.name ?? 'nothing'}: ${key}`);
      for (const key of left)
        assert.equal(takesKey(focused, page, key), false, `${focused?.name ?? 'nothing'}: ${key}`);
    }
  });
});
