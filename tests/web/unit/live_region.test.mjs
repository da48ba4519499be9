// The live region says the module's words as they come, the same words again set apart so that a
// screen reader reads them again, and gives back the words just said for the end.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { LiveRegion } from '../../../src/browser/speech/live_region.js';

describe('LiveRegion', () => {
  it('says each time the words change, and the same words again set apart by a blank it does not say', () => {
    const region = { textContent: '' };
    const live = new LiveRegion(region);
    const seen = [];
    for (const words of ['Wrong key.', 'Wrong key.', 'Wrong key.', 'Press Space to go on.', 'Press Space to go on.']) {
      const before = region.textContent;
      live.say(words);
      assert.notEqual(region.textContent, before, `${words}: the region did not change`);
      assert.equal(region.textContent.trim(), words);
      seen.push(region.textContent);
    }
    assert.deepEqual(seen, [
      'Wrong key.',
      'Wrong key.\u00a0',
      'Wrong key.',
      'Press Space to go on.',
      'Press Space to go on.\u00a0',
    ]);
  });

  it('gives back the words just said, whole, and is left empty; starts again empty', () => {
    const region = { textContent: '' };
    const live = new LiveRegion(region);
    live.say('The tutorial has ended.');
    live.say('The tutorial has ended.');
    assert.equal(live.takeBack(), 'The tutorial has ended.');
    assert.equal(region.textContent, '');
    assert.equal(live.takeBack(), '', 'words given back twice');
    live.say('ZEWP Tutorial\nPress any key to continue.');
    live.reset();
    assert.equal(region.textContent, '');
  });
});
