// The address's parts as the module is given them: copied into the instance's heap.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { copyIntoModule } from '../../../src/browser/bridge/program_runner.js';

// A module's heap and allocator, with room for parts of room bytes.
function fakeInstance(room) {
  const instance = { HEAPU8: new Uint8Array(1024), next: 16, allocated: [] };
  instance._zewp_address_part_room = () => room;
  instance._malloc = (size) => {
    instance.allocated.push(size);
    const pointer = instance.next;
    instance.next += size;
    return pointer;
  };
  return instance;
}

describe('copyIntoModule', () => {
  it("copies a part as UTF-8 up to the module's room, so that a part too long fills it", () => {
    const decode = (instance, [pointer, length]) =>
      new TextDecoder().decode(instance.HEAPU8.subarray(pointer, pointer + length));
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
