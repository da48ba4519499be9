// A setting beside the screen as the learner last left it, kept by the page where it may keep
// anything: a browser may refuse to give localStorage, or to write to it.

/** @typedef {{localStorage: Pick<Storage, 'getItem' | 'setItem'>}} KeepingWindow */

/**
 * The kept value, or null (nothing kept, or a page that may not keep anything).
 * @param {KeepingWindow} window
 * @param {string} name
 * @returns {string | null}
 */
export function storedSetting(window, name) {
  try {
    return window.localStorage.getItem(name);
  } catch {
    return null;
  }
}

/**
 * @param {KeepingWindow} window
 * @param {string} name
 * @param {string} value
 */
export function storeSetting(window, name, value) {
  try {
    window.localStorage.setItem(name, value);
  } catch {
    // A page that may not keep anything starts with the setting's default the next time.
  }
}
