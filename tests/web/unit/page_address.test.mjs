// The page's address: what a query asks for, the query of a hand-over and of a setting's control,
// and the address's parts as the module is given them.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { addressOf, copyIntoModule, readAddress, withSetting } from '../../../src/browser/settings/page_address.js';

const kSettingNames = ['sound', 'pauses'];

describe('the address', () => {
  it('reads the program, the block and each setting of a query, null for what it does not name', () => {
    const cases = [
      ['', { program: null, state: null, settings: { sound: null, pauses: null } }],
      ['?program=LSN1X', { program: 'LSN1X', state: null, settings: { sound: null, pauses: null } }],
      ['?program=LSN1X&state=00ff&sound=off', { program: 'LSN1X', state: '00ff', settings: { sound: 'off', pauses: null } }],
      ['?state=&sound=on&pauses=timed', { program: null, state: '', settings: { sound: 'on', pauses: 'timed' } }],
      ['?program=a%20b&program=c&pauses=hold', { program: 'a b', state: null, settings: { sound: null, pauses: 'hold' } }],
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
      assert.equal(addressOf(name, state, [['sound', sound], ['pauses', pauses]]), search);
      assert.deepEqual(readAddress(search, kSettingNames), { program: name, state, settings: { sound, pauses } }, search);
    }
  });

  it('keeps the rest of the query when a setting changes, and the page\'s own path for none', () => {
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

// A module's heap and allocator, with room for parts of room bytes.
function fakeInstance(room) {
  const instance = { HEAPU8: new Uint8Array(1024), next: 16, allocated: [] };
  instance._zewp_address_part_room = () => room;
  instance._malloc = size => {
    instance.allocated.push(size);
    const pointer = instance.next;
    instance.next += size;
    return pointer;
  };
  return instance;
}

describe('copyIntoModule', () => {
  it('copies a part as UTF-8 up to the module\'s room, so that a part too long fills it', () => {
    const decode = (instance, [pointer, length]) => new TextDecoder().decode(instance.HEAPU8.subarray(pointer, pointer + length));
    const cases = [
      ['LSN1X', 8, 'LSN1X'],
      ['', 8, ''],
      ['LSN1XLSN1B', 8, 'LSN1XLSN'],
      // A character of two bytes that would end past the room is cut: the part still fills it.
      ['abcdefgé', 8, 'abcdefg\ufffd'],
      ['é'.repeat(300_000), 8, 'éééé'],
    ];
    for (const [text, room, copied] of cases) {
      const instance = fakeInstance(room);
      const part = copyIntoModule(instance, text);
      assert.equal(decode(instance, part), copied, text.slice(0, 20));
      assert.equal(part[1], Math.min(new TextEncoder().encode(text).length, room), text.slice(0, 20));
      assert.ok(instance.allocated[0] >= Math.max(part[1], 1), 'the copy is larger than what was allocated');
    }
  });

  it('gives none as no part, allocating nothing', () => {
    const instance = fakeInstance(8);
    assert.deepEqual(copyIntoModule(instance, null), [0, -1]);
    assert.deepEqual(instance.allocated, []);
  });
});
