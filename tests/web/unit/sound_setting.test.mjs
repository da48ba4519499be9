// The settings beside the screen, Sound and Hold pauses: the address over what was kept, and a
// page that may keep nothing.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { pausesHoldAtStart, storedPauses, storePauses } from '../../../src/browser/settings/pauses_setting.js';
import { soundAtStart, storedSound, storeSound } from '../../../src/browser/settings/sound_setting.js';

// A window whose localStorage keeps strings, or refuses to be given (a page that may keep nothing).
function fakeWindow({ refused = false } = {}) {
  const kept = new Map();
  const storage = { getItem: key => kept.get(key) ?? null, setItem: (key, value) => kept.set(key, String(value)) };
  return {
    get localStorage() {
      if (refused) throw new DOMException('The page may not keep anything', 'SecurityError');
      return storage;
    },
  };
}

describe('the Sound setting', () => {
  it('starts as the address says, else as it was kept, else on', () => {
    const cases = [
      [null, null, true],
      [null, 'on', true],
      [null, 'off', false],
      ['off', null, false],
      ['off', 'on', false],
      ['on', 'off', true],
      ['', 'off', true],
    ];
    for (const [address, stored, on] of cases) assert.equal(soundAtStart(address, stored), on, `${address} ${stored}`);
  });

  it('is kept across pages, and a page that may keep nothing starts with sound on', () => {
    const window = fakeWindow();
    assert.equal(storedSound(window), null);
    storeSound(window, false);
    assert.equal(storedSound(window), 'off');
    storeSound(window, true);
    assert.equal(storedSound(window), 'on');

    const refusing = fakeWindow({ refused: true });
    assert.doesNotThrow(() => storeSound(refusing, false));
    assert.equal(storedSound(refusing), null);
    assert.equal(soundAtStart(null, storedSound(refusing)), true);
  });
});

describe('Hold pauses', () => {
  it('starts as the address says, else as it was kept, else timed, and is kept apart from the sound', () => {
    const cases = [
      [null, null, false],
      [null, 'hold', true],
      [null, 'timed', false],
      ['hold', null, true],
      ['hold', 'timed', true],
      ['timed', 'hold', false],
      ['', 'hold', false],
    ];
    for (const [address, stored, hold] of cases) assert.equal(pausesHoldAtStart(address, stored), hold, `${address} ${stored}`);

    const window = fakeWindow();
    storePauses(window, true);
    storeSound(window, false);
    assert.deepEqual([storedPauses(window), storedSound(window)], ['hold', 'off']);
    storePauses(window, false);
    assert.equal(storedPauses(window), 'timed');
    const refusing = fakeWindow({ refused: true });
    assert.doesNotThrow(() => storePauses(refusing, true));
    assert.equal(pausesHoldAtStart(null, storedPauses(refusing)), false);
  });
});
