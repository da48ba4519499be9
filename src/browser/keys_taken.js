// Where the lessons take the keys: while the screen, its typing field or the page itself has the
// focus; with a button or the Sound control focused, the keys are theirs.

/**
 * focused: document.activeElement; page: the document's own elements and the screen's.
 * @param {object | null} focused
 * @param {{document: {body: object | null, documentElement: object}, canvas: object, typing: object}} page
 * @returns {boolean}
 */
export function takesKeys(focused, {document, canvas, typing}) {
  return !focused || focused === document.body || focused === document.documentElement || focused === canvas ||
      focused === typing;
}
