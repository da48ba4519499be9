// Where the lessons take the keys: every key while the typing field (the screen's) or the page
// itself has the focus; while a key button, a setting or a link has it, every key but the one that
// operates that control (Enter or Space at a button, Space at a checkbox, Enter at a link), so
// that a key typed there still reaches the lesson. Tab and Shift+Tab stay the browser's anyway:
// the key table leaves them to it.

// The keys that operate each kind of control, by tag name (and type, for an input).
const kOperatingKeys = {
  BUTTON: ['Enter', ' '],
  'INPUT checkbox': [' '],
  A: ['Enter'],
};

/**
 * focused: document.activeElement; page: the document's own elements and the screen's; key: the
 * keydown event's key.
 * @param {{tagName?: string, type?: string} | null} focused
 * @param {{document: {body: object | null, documentElement: object}, typing: object}} page
 * @param {string} key
 * @returns {boolean}
 */
export function takesKey(focused, { document, typing }, key) {
  if (!focused || focused === document.body || focused === document.documentElement || focused === typing) {
    return true;
  }
  const kind = focused.tagName === 'INPUT' ? 'INPUT ' + focused.type : (focused.tagName ?? '');
  const operating = /** @type {Record<string, string[]>} */ (kOperatingKeys)[kind];
  return operating !== undefined && !operating.includes(key);
}
