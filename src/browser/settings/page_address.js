// The page's address: the program it starts, with its block as hexadecimal text; sound=off while
// the sound is off and pauses=hold while the pauses hold, so that a reload or a hand-over keeps
// them so.

// What an address's query asks for: the program (null: the first), the block (null: the
// program's own start), the sound ('off', 'on' or null: as the learner last left it) and the
// pauses ('hold', 'timed' or null: likewise).
/**
 * @param {string} search
 * @returns {{program: string | null, state: string | null, sound: string | null, pauses: string | null}}
 */
export function readAddress(search) {
  const address = new URLSearchParams(search);
  return {
    program: address.get('program'),
    state: address.get('state'),
    sound: address.get('sound'),
    pauses: address.get('pauses'),
  };
}

/**
 * The query of a program with its block (null: none).
 * @param {string} name
 * @param {string | null} state
 * @param {boolean} soundOff
 * @param {boolean} [pausesHold]
 */
export function addressOf(name, state, soundOff, pausesHold = false) {
  let search = '?program=' + encodeURIComponent(name);
  if (state !== null) search += '&state=' + state;
  if (soundOff) search += '&sound=off';
  if (pausesHold) search += '&pauses=hold';
  return search;
}

// The address once a setting beside the screen changes: the query as it was with name=value, or
// without the name for null; pathname, the page's own, where nothing is left of the query.
/**
 * @param {string} search
 * @param {string} name
 * @param {string | null} value
 * @param {string} pathname
 */
function withSetting(search, name, value, pathname) {
  const address = new URLSearchParams(search);
  if (value === null) address.delete(name);
  else address.set(name, value);
  const query = address.toString();
  return query ? '?' + query : pathname;
}

// The address once the Sound control is turned on (no sound in it) or off (sound=off).
/**
 * @param {string} search
 * @param {boolean} on
 * @param {string} pathname
 */
export function withSound(search, on, pathname) {
  return withSetting(search, 'sound', on ? null : 'off', pathname);
}

// The address once Hold pauses is turned on (pauses=hold) or off (no pauses in it).
/**
 * @param {string} search
 * @param {boolean} hold
 * @param {string} pathname
 */
export function withPauses(search, hold, pathname) {
  return withSetting(search, 'pauses', hold ? 'hold' : null, pathname);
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
