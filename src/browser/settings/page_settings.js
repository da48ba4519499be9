// The settings beside the screen, in one table: each setting's part of the address with its two
// values and its default (the module's, from the screen's facts), the control that shows it, and
// where the learner's choice is kept. A setting is on or off; the address names it only away from
// its default (sound=off, pauses=hold), and what the address says wins over what was kept.
import { storeSetting, storedSetting } from './kept_setting.js';

/**
 * A setting as the module names it.
 * @typedef {{name: string, on: string, off: string, onByDefault: boolean}} SettingNames
 * A setting of the page: control, the id of its checkbox in index.html; kept, its name in the
 * page's storage.
 * @typedef {SettingNames & {control: string, kept: string}} PageSetting
 * @typedef {import('./kept_setting.js').KeepingWindow} KeepingWindow
 */

/**
 * @param {{sound: SettingNames, pauses: SettingNames}} named the screen facts' settings
 * @returns {PageSetting[]} Sound, then Hold pauses: the order of their parts in the address
 */
export function pageSettings(named) {
  return [
    { ...named.sound, control: 'sound', kept: 'zewp-tutorial-sound' },
    { ...named.pauses, control: 'pauses', kept: 'zewp-tutorial-pauses' },
  ];
}

// The value away from the default: the one the address names.
/** @param {SettingNames} setting */
function awayValue(setting) {
  return setting.onByDefault ? setting.off : setting.on;
}

/**
 * Whether the setting starts on: as the address says (null: it says nothing), else as was kept
 * (null: nothing), else its default. A value that is not the one away from the default is the
 * default.
 * @param {SettingNames} setting
 * @param {string | null} addressValue
 * @param {string | null} keptValue
 */
export function onAtStart(setting, addressValue, keptValue) {
  return (addressValue ?? keptValue) === awayValue(setting) ? !setting.onByDefault : setting.onByDefault;
}

/**
 * The setting's value in the address: null at its default.
 * @param {SettingNames} setting
 * @param {boolean} on
 */
export function addressValue(setting, on) {
  return on === setting.onByDefault ? null : awayValue(setting);
}

/**
 * What was kept of the setting, or null (nothing, or a page that may not keep anything).
 * @param {KeepingWindow} window
 * @param {PageSetting} setting
 */
export function keptValue(window, setting) {
  return storedSetting(window, setting.kept);
}

/**
 * @param {KeepingWindow} window
 * @param {PageSetting} setting
 * @param {boolean} on
 */
export function keepChoice(window, setting, on) {
  storeSetting(window, setting.kept, on ? setting.on : setting.off);
}
