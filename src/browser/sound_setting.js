// The Sound control as the learner last left it, kept by the page where it may keep anything; the
// address's sound=off or sound=on wins over what was kept.

export const kSoundSetting = 'zewp-tutorial-sound';

// 'on', 'off' or null (nothing kept, or a page that may not keep anything). window: its
// localStorage, which a browser may refuse to give.
/**
 * @param {{localStorage: Pick<Storage, 'getItem' | 'setItem'>}} window
 * @returns {string | null}
 */
export function storedSound(window) {
  try {
    return window.localStorage.getItem(kSoundSetting);
  } catch {
    return null;
  }
}

/**
 * @param {{localStorage: Pick<Storage, 'getItem' | 'setItem'>}} window
 * @param {boolean} on
 */
export function storeSound(window, on) {
  try {
    window.localStorage.setItem(kSoundSetting, on ? 'on' : 'off');
  } catch {
    // A page that may not keep anything starts with sound on the next time.
  }
}

// Whether the page starts with sound on: the address's sound, else what was kept, else on.
/**
 * @param {string | null} addressSound
 * @param {string | null} stored
 */
export function soundAtStart(addressSound, stored) {
  return addressSound === 'off' ? false : addressSound !== null ? true : stored !== 'off';
}
