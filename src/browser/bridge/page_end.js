// How the tutorial stops on the page: at the end of the set, with the way to start again; or at
// a fault, with one line and the way back to the start. Either way the keys reach nothing more.

// The characters that change the order in which the text around them is shown (the embeddings,
// overrides and isolates, and the marks): a name from the address could make a line read as
// something it does not say.
const kBidirectionalControls = /[\u061c\u200e\u200f\u202a-\u202e\u2066-\u2069]/g;

// A fault's text as one line: whatever it says, without its line breaks, and its bidirectional
// controls as visible escapes (\u202e).
/** @param {unknown} fault */
export function oneLine(fault) {
  return String(fault)
    .replace(/\s+/g, ' ')
    .trim()
    .replace(kBidirectionalControls, (control) => '\\u' + control.charCodeAt(0).toString(16).padStart(4, '0'));
}

/**
 * @typedef {{accept(accepting: boolean): void}} KeysTaken
 */
/**
 * parts: the keyboard and the notice of the end.
 * @param {{keyboard: KeysTaken, ended: Pick<HTMLElement, 'hidden'>}} parts
 */
export function showEnd({ keyboard, ended }) {
  keyboard.accept(false);
  ended.hidden = false;
}

// parts: the keyboard and the line of faults, with the document to make its link in; start: the
// address of the tutorial's start.
/**
 * @param {{keyboard: KeysTaken, error: {textContent: string | null, append(link: HTMLAnchorElement): void},
 *          document: {createElement(tag: 'a'): HTMLAnchorElement}}} parts
 * @param {unknown} fault
 * @param {string} start
 */
export function showFault({ keyboard, error, document }, fault, start) {
  error.textContent = oneLine(fault) + ' ';
  const link = document.createElement('a');
  link.href = start;
  link.textContent = 'Start the tutorial from the beginning.';
  error.append(link);
  keyboard.accept(false);
}
