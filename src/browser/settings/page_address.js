// The page's address: the program it starts, with its block as hexadecimal text, and each
// setting beside the screen that is away from its default (sound=off, pauses=hold), so that a
// reload or a hand-over keeps them so.

// What an address's query asks for: the program (null: the first), the block (null: the
// program's own start) and the value of each setting named (null where the query has none).
/**
 * @param {string} search
 * @param {readonly string[]} settingNames
 * @returns {{program: string | null, state: string | null, settings: Record<string, string | null>}}
 */
export function readAddress(search, settingNames) {
  const address = new URLSearchParams(search);
  return {
    program: address.get('program'),
    state: address.get('state'),
    settings: Object.fromEntries(settingNames.map((name) => [name, address.get(name)])),
  };
}

/**
 * The query of a program with its block (null: none) and the settings' values, in their order
 * (null: a setting the address leaves out).
 * @param {string} name
 * @param {string | null} state
 * @param {readonly [string, string | null][]} settings
 */
export function addressOf(name, state, settings) {
  let search = '?program=' + encodeURIComponent(name);
  if (state !== null) search += '&state=' + state;
  for (const [setting, value] of settings) {
    if (value !== null) search += '&' + setting + '=' + encodeURIComponent(value);
  }
  return search;
}

/**
 * The address once a setting beside the screen changes: the query as it was with name=value, or
 * without the name for null; pathname, the page's own, where nothing is left of the query.
 * @param {string} search
 * @param {string} name
 * @param {string | null} value
 * @param {string} pathname
 */
export function withSetting(search, name, value, pathname) {
  const address = new URLSearchParams(search);
  if (value === null) address.delete(name);
  else address.set(name, value);
  const query = address.toString();
  return query ? '?' + query : pathname;
}

// A part of the address in the module's heap, as [pointer, length] (null: [0, -1]). An address can
// be of any length: at most the room the module names is copied, and the module refuses a part
// that fills it. The copy lives as long as the instance.
/**
 * @typedef {object} ModuleHeap
 * @property {() => number} _zewp_address_part_room
 * @property {(size: number) => number} _malloc
 * @property {Uint8Array} HEAPU8
 */
/**
 * @param {ModuleHeap} instance
 * @param {string | null} text
 * @returns {[number, number]}
 */
export function copyIntoModule(instance, text) {
  if (text === null) return [0, -1];
  const room = instance._zewp_address_part_room();
  const bytes = new TextEncoder().encode(text.slice(0, room)).subarray(0, room);
  const pointer = instance._malloc(Math.max(bytes.length, 1));
  instance.HEAPU8.set(bytes, pointer);
  return [pointer, bytes.length];
}
