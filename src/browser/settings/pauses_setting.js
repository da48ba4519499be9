// Hold pauses, for a learner who listens to the screen: each timed pause of the lessons then waits
// for Space. Kept as the Sound control is; the address's pauses=hold or pauses=timed wins over
// what was kept, and without either the lessons keep their own timing.
import {storeSetting, storedSetting} from './kept_setting.js';

export const kPausesSetting = 'zewp-tutorial-pauses';

// 'hold', 'timed' or null (nothing kept, or a page that may not keep anything).
/**
 * @param {import('./kept_setting.js').KeepingWindow} window
 * @returns {string | null}
 */
export function storedPauses(window) {
  return storedSetting(window, kPausesSetting);
}

/**
 * @param {import('./kept_setting.js').KeepingWindow} window
 * @param {boolean} hold
 */
export function storePauses(window, hold) {
  storeSetting(window, kPausesSetting, hold ? 'hold' : 'timed');
}

// Whether the page starts with Hold pauses: the address's pauses, else what was kept, else not.
/**
 * @param {string | null} addressPauses
 * @param {string | null} stored
 */
export function pausesHoldAtStart(addressPauses, stored) {
  return addressPauses !== null ? addressPauses === 'hold' : stored === 'hold';
}
