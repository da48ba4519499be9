// The Sound control as the learner last left it, kept by the page where it may keep anything; the
// address's sound=off or sound=on wins over what was kept.
import {storeSetting, storedSetting} from './kept_setting.js';

export const kSoundSetting = 'zewp-tutorial-sound';

// 'on', 'off' or null (nothing kept, or a page that may not keep anything).
/**
 * @param {import('./kept_setting.js').KeepingWindow} window
 * @returns {string | null}
 */
export function storedSound(window) {
  return storedSetting(window, kSoundSetting);
}

/**
 * @param {import('./kept_setting.js').KeepingWindow} window
 * @param {boolean} on
 */
export function storeSound(window, on) {
  storeSetting(window, kSoundSetting, on ? 'on' : 'off');
}

// Whether the page starts with sound on: the address's sound, else what was kept, else on.
/**
 * @param {string | null} addressSound
 * @param {string | null} stored
 */
export function soundAtStart(addressSound, stored) {
  return addressSound === 'off' ? false : addressSound !== null ? true : stored !== 'off';
}
