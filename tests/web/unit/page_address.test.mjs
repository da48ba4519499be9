// The page's address: what a query asks for, and the query of a hand-over and of a setting's
// control.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { addressOf, readAddress, withSetting } from '../../../src/browser/settings/page_address.js';

const kSettingNames = ['sound', 'pauses'];

describe('the address', () => {
  it('reads the program, the block and each setting of a query, null for what it does not name', () => {
    const cases = [
      ['', { program: null, state: null, settings: { sound: null, pauses: null } }],
      ['?program=LSN1X', { program: 'LSN1X', state: null, settings: { sound: null, pauses: null } }],
      [
        '?program=LSN1X&state=00ff&sound=off',
        { program: 'LSN1X', state: '00ff', settings: { sound: 'off', pauses: null } },
      ],
      ['?state=&sound=on&pauses=timed', { program: null, state: '', settings: { sound: 'on', pauses: 'timed' } }],
      [
        '?program=a%20b&program=c&pauses=hold',
        { program: 'a b', state: null, settings: { sound: null, pauses: 'hold' } },
      ],
    ];
    for (const [search, asked] of cases) assert.deepEqual(readAddress(search, kSettingNames), asked, search);
  });

  it('names a program with its block and the settings away from their defaults, and reads back as it was', () => {
    const cases = [
      [['tutor', null, null, null], '?program=tutor'],
      [['LSN1B', '0a0b', null, null], '?program=LSN1B&state=0a0b'],
      [['menu', '0a0b', 'off', null], '?program=menu&state=0a0b&sound=off'],
      [['a&b', null, 'off', 'hold'], '?program=a%26b&sound=off&pauses=hold'],
      [['LSN1X', '00', null, 'hold'], '?program=LSN1X&state=00&pauses=hold'],
    ];
    for (const [[name, state, sound, pauses], search] of cases) {
      assert.equal(
        addressOf(name, state, [
          ['sound', sound],
          ['pauses', pauses],
        ]),
        search,
      );
      assert.deepEqual(
        readAddress(search, kSettingNames),
        { program: name, state, settings: { sound, pauses } },
        search,
      );
    }
  });

  it("keeps the rest of the query when a setting changes, and the page's own path for none", () => {
    const cases = [
      ['?program=LSN1X&state=00', 'sound', 'off', '?program=LSN1X&state=00&sound=off'],
      ['?program=LSN1X&sound=off', 'sound', null, '?program=LSN1X'],
      ['?sound=off', 'sound', null, '/web/index.html'],
      ['', 'sound', 'off', '?sound=off'],
      ['?sound=on', 'sound', 'off', '?sound=off'],
      ['?program=LSN1B&state=00&sound=off', 'pauses', 'hold', '?program=LSN1B&state=00&sound=off&pauses=hold'],
      ['?program=LSN1B&pauses=hold&sound=off', 'pauses', null, '?program=LSN1B&sound=off'],
      ['?pauses=hold', 'pauses', null, '/web/index.html'],
      ['?pauses=timed', 'pauses', 'hold', '?pauses=hold'],
    ];
    for (const [search, name, value, after] of cases) {
      assert.equal(withSetting(search, name, value, '/web/index.html'), after, `${search} ${name}=${value}`);
    }
  });
});
