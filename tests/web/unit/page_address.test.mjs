// The page's address: what a query asks for, the query of a hand-over and of the Sound control,
// and the address's parts as the module is given them.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { addressOf, copyIntoModule, readAddress, withPauses, withSound } from '../../../src/browser/settings/page_address.js';

describe('the address', () => {
  it('reads the program, the block, the sound and the pauses of a query, null for what it does not name', () => {
    const cases = [
      ['', { program: null, state: null, sound: null, pauses: null }],
      ['?program=LSN1X', { program: 'LSN1X', state: null, sound: null, pauses: null }],
      ['?program=LSN1X&state=00ff&sound=off', { program: 'LSN1X', state: '00ff', sound: 'off', pauses: null }],
      ['?state=&sound=on&pauses=timed', { program: null, state: '', sound: 'on', pauses: 'timed' }],
      ['?program=a%20b&program=c&pauses=hold', { program: 'a b', state: null, sound: null, pauses: 'hold' }],
    ];
    for (const [search, asked] of cases) assert.deepEqual(readAddress(search), asked, search);
  });

  it('names a program with its block, sound=off while the sound is off and pauses=hold while they hold, and reads back as it was', () => {
    const cases = [
      [['tutor', null, false, false], '?program=tutor'],
      [['LSN1B', '0a0b', false, false], '?program=LSN1B&state=0a0b'],
      [['menu', '0a0b', true, false], '?program=menu&state=0a0b&sound=off'],
      [['a&b', null, true, true], '?program=a%26b&sound=off&pauses=hold'],
      [['LSN1X', '00', false, true], '?program=LSN1X&state=00&pauses=hold'],
    ];
    for (const [[name, state, soundOff, pausesHold], search] of cases) {
      assert.equal(addressOf(name, state, soundOff, pausesHold), search);
      assert.deepEqual(readAddress(search),
        { program: name, state, sound: soundOff ? 'off' : null, pauses: pausesHold ? 'hold' : null }, search);
    }
  });

  it('keeps the rest of the query when the Sound control changes, and the page\'s own path for none', () => {
    const cases = [
      ['?program=LSN1X&state=00', false, '?program=LSN1X&state=00&sound=off'],
      ['?program=LSN1X&sound=off', true, '?program=LSN1X'],
      ['?sound=off', true, '/web/index.html'],
      ['', false, '?sound=off'],
      ['?sound=on', false, '?sound=off'],
    ];
    for (const [search, on, after] of cases) assert.equal(withSound(search, on, '/web/index.html'), after, `${search} ${on}`);
  });

  it('keeps the rest of the query when Hold pauses changes, the sound too', () => {
    const cases = [
      ['?program=LSN1B&state=00&sound=off', true, '?program=LSN1B&state=00&sound=off&pauses=hold'],
      ['?program=LSN1B&pauses=hold&sound=off', false, '?program=LSN1B&sound=off'],
      ['?pauses=hold', false, '/web/index.html'],
      ['?pauses=timed', true, '?pauses=hold'],
    ];
    for (const [search, hold, after] of cases) assert.equal(withPauses(search, hold, '/web/index.html'), after, `${search} ${hold}`);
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
