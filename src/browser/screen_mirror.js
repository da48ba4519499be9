// The screen's text for screen readers, in the hidden mirror beside the canvas: its rows as Unicode
// lines, and the cursor's place in data-cursor-row, -column and -visible. A screen reaches the
// mirror only once the frame that puts it on the canvas is out, so that the text's layout is never
// part of a key's answer; a newer screen before then takes the place of the one waiting. (The
// speech reads the screen's cells on its own: ./speech/announcer.js.)
export class ScreenMirror {
  /**
   * @param {HTMLElement} element
   * @param {{requestAnimationFrame(callback: () => void): unknown,
   *          setTimeout(callback: () => void, ms: number): unknown}} host
   */
  constructor(element, host) {
    this.element = element;
    this.host = host;
    /** @type {{text: string, row: number, column: number, shown: boolean} | null} */
    this.waiting = null;
  }

  /**
   * The screen's text and cursor, into the mirror after the next frame.
   * @param {string} text
   * @param {number} row
   * @param {number} column
   * @param {boolean} shown
   */
  show(text, row, column, shown) {
    const scheduled = this.waiting !== null;
    this.waiting = {text, row, column, shown};
    if (scheduled) return;
    this.host.requestAnimationFrame(() => this.host.setTimeout(() => this.flush(), 0));
  }

  // The screen waiting, into the mirror now: before the address of a hand-over names the next
  // program, or the page stops, the mirror holds the screen as it is.
  flush() {
    const waiting = this.waiting;
    if (!waiting) return;
    this.waiting = null;
    const mirror = this.element;
    if (mirror.textContent !== waiting.text) mirror.textContent = waiting.text;
    mirror.dataset.cursorRow = String(waiting.row);
    mirror.dataset.cursorColumn = String(waiting.column);
    mirror.dataset.cursorVisible = waiting.shown ? 'true' : 'false';
  }
}
