// The settings beside the screen, Sound and Hold pauses, from the one table with the module's
// names and values (the screen's facts as the build writes them): the address over what was kept,
// the address's part of each, and a page that may keep nothing.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import {
  addressValue,
  keepChoice,
  keptValue,
  onAtStart,
  pageSettings,
} from '../../../src/browser/settings/page_settings.js';
import { kScreenFacts } from './support/screen_facts.mjs';

const [kSound, kPauses] = pageSettings(kScreenFacts.settings);

// A window whose localStorage keeps strings, or refuses to be given (a page that may keep nothing).
function fakeWindow({ refused = false } = {}) {
  const kept = new Map();
  const storage = { getItem: (key) => kept.get(key) ?? null, setItem: (key, value) => kept.set(key, String(value)) };
  return {
    kept,
    get localStorage() {
      if (refused) throw new DOMException('The page may not keep anything', 'SecurityError');
      return storage;
    },
  };
}

describe('the settings beside the screen', () => {
  it('are Sound, then Hold pauses, by the names and values the terminal spells too', () => {
    assert.deepEqual(
      pageSettings(kScreenFacts.settings).map((s) => [s.name, s.on, s.off, s.onByDefault, s.control, s.kept]),
      [
        ['sound', 'on', 'off', true, 'sound', 'zewp-tutorial-sound'],
        ['pauses', 'hold', 'timed', false, 'pauses', 'zewp-tutorial-pauses'],
      ],
    );
  });

  it('start as the address says, else as they were kept, else at their defaults', () => {
    const cases = [
      // [setting, the address's value, the kept value, on]
      [kSound, null, null, true],
      [kSound, null, 'on', true],
      [kSound, null, 'off', false],
      [kSound, 'off', null, false],
      [kSound, 'off', 'on', false],
      [kSound, 'on', 'off', true],
      [kSound, '', 'off', true],
      [kPauses, null, null, false],
      [kPauses, null, 'hold', true],
      [kPauses, null, 'timed', false],
      [kPauses, 'hold', null, true],
      [kPauses, 'hold', 'timed', true],
      [kPauses, 'timed', 'hold', false],
      [kPauses, '', 'hold', false],
    ];
    for (const [setting, address, kept, on] of cases) {
      assert.equal(onAtStart(setting, address, kept), on, `${setting.name}: ${address} ${kept}`);
    }
  });

  it('are in the address only away from their defaults', () => {
    assert.deepEqual([addressValue(kSound, true), addressValue(kSound, false)], [null, 'off']);
    assert.deepEqual([addressValue(kPauses, false), addressValue(kPauses, true)], [null, 'hold']);
  });

  it('are each kept apart across pages, and a page that may keep nothing starts at their defaults', () => {
    const window = fakeWindow();
    assert.deepEqual([keptValue(window, kSound), keptValue(window, kPauses)], [null, null]);
    keepChoice(window, kPauses, true);
    keepChoice(window, kSound, false);
    assert.deepEqual([keptValue(window, kSound), keptValue(window, kPauses)], ['off', 'hold']);
    keepChoice(window, kSound, true);
    keepChoice(window, kPauses, false);
    assert.deepEqual(
      [...window.kept],
      [
        ['zewp-tutorial-pauses', 'timed'],
        ['zewp-tutorial-sound', 'on'],
      ],
    );

    const refusing = fakeWindow({ refused: true });
    for (const setting of [kSound, kPauses]) {
      assert.doesNotThrow(() => keepChoice(refusing, setting, !setting.onByDefault));
      assert.equal(onAtStart(setting, null, keptValue(refusing, setting)), setting.onByDefault, setting.name);
    }
  });
});
