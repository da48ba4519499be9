// The screen's text for screen readers, in the hidden mirror beside the canvas: its rows as Unicode
// lines, and the cursor's place in data-cursor-row, -column and -visible. A key's screen reaches
// the mirror in the animation frame that puts it on the canvas, so that its text is laid out and
// painted in that one frame: text changed just after the frame asked for a second one, and a key
// pressed soon after it then waited for the display's next beat rather than having its answer's
// frame at once. The first screen's text waits until its frame is out: the start's first frame
// has no text to lay out. A newer screen before then takes the place of the one waiting. (The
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
   * The screen's text and cursor, into the mirror in the next frame, or once it is out (afterFrame).
   * @param {string} text
   * @param {number} row
   * @param {number} column
   * @param {boolean} shown
   * @param {boolean} [afterFrame]
   */
  show(text, row, column, shown, afterFrame = false) {
    const scheduled = this.waiting !== null;
    this.waiting = {text, row, column, shown};
    if (scheduled) return;
    this.host.requestAnimationFrame(() => {
      if (afterFrame) this.host.setTimeout(() => this.flush(), 0);
      else this.flush();
    });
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
