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
