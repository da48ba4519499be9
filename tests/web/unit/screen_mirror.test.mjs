// The hidden mirror of the screen's text: a screen reaches it in the frame that draws it (a first
// screen once that frame is out), the newest of those waiting, and at once when a hand-over or the
// end needs it as it is.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { fakeTimers } from './support/fake_timers.mjs';
import { ScreenMirror } from '../../../src/browser/screen/screen_mirror.js';

function mirrored() {
  const timers = fakeTimers();
  const element = { textContent: '', dataset: {} };
  const mirror = new ScreenMirror(element, timers);
  return { mirror, element, timers };
}

describe('ScreenMirror', () => {
  it('takes a screen in the frame that draws it, the newest of those shown before then', () => {
    const { mirror, element, timers } = mirrored();
    mirror.show('first', 1, 1, false);
    mirror.show('second', 3, 7, true);
    assert.equal(element.textContent, '', 'the text laid out before the frame');
    timers.runFrames();
    assert.deepEqual([element.textContent, element.dataset], ['second', { cursorRow: '3', cursorColumn: '7', cursorVisible: 'true' }]);
    assert.equal(timers.pendingFrames() + timers.pendingTimeouts(), 0);

    // The same text with the cursor moved: the cursor's place alone.
    mirror.show('second', 3, 8, true);
    timers.runFrames();
    assert.deepEqual([element.textContent, element.dataset.cursorColumn], ['second', '8']);
  });

  it('takes a first screen once its frame is out, when asked to', () => {
    const { mirror, element, timers } = mirrored();
    mirror.show('first', 2, 4, true, true);
    timers.runFrames();
    assert.equal(element.textContent, '', 'the text laid out within the frame');
    timers.advance(0);
    assert.deepEqual([element.textContent, element.dataset], ['first', { cursorRow: '2', cursorColumn: '4', cursorVisible: 'true' }]);
    assert.equal(timers.pendingFrames() + timers.pendingTimeouts(), 0);
  });

  it('takes the screen waiting at once when flushed, and nothing more after its frame', () => {
    const { mirror, element, timers } = mirrored();
    mirror.show('before the hand-over', 25, 1, false);
    mirror.flush();
    assert.equal(element.textContent, 'before the hand-over');
    element.textContent = 'changed since';
    timers.runFrames();
    mirror.flush();
    assert.equal(element.textContent, 'changed since', 'the screen taken again after its frame');
  });
});
