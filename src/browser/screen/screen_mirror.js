// The screen's text in the hidden mirror beside the canvas, for the tests and tools (a screen
// reader hears the live region instead): its rows as Unicode lines (./screen_text.js), and the
// cursor's place in data-cursor-row, -column and -visible. A key's screen reaches the mirror in the
// animation frame that puts it on the canvas, so that its text is laid out and painted in that one
// frame: text changed just after the frame asked for a second one, and a key pressed soon after it
// then waited for the display's next beat rather than having its answer's frame at once. The first
// screen's text waits until its frame is out: the start's first frame has no text to lay out. A
// newer screen before then takes the place of the one waiting.
import { screenText } from './screen_text.js';

export class ScreenMirror {
  /**
   * @param {HTMLElement} element
   * @param {{requestAnimationFrame(callback: () => void): unknown,
   *          setTimeout(callback: () => void, ms: number): unknown}} host
   * @param {{columns: number, rows: number, codePage: string}} facts
   */
  constructor(element, host, facts) {
    this.element = element;
    this.host = host;
    this.facts = facts;
    /** @type {{cells: Uint8Array, row: number, column: number, shown: boolean} | null} */
    this.waiting = null;
  }

  /**
   * The screen's text and cursor, into the mirror in the next frame, or once it is out (afterFrame).
   * @param {{cells: Uint8Array, cursorRow: number, cursorColumn: number, cursorShown: boolean}} screen its
   *   cells (a code page 437 byte and an attribute for each) are copied
   * @param {boolean} [afterFrame]
   */
  show({ cells, cursorRow, cursorColumn, cursorShown }, afterFrame = false) {
    const scheduled = this.waiting !== null;
    this.waiting = { cells: cells.slice(), row: cursorRow, column: cursorColumn, shown: cursorShown };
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
    const text = screenText(waiting.cells, this.facts);
    if (mirror.textContent !== text) mirror.textContent = text;
    mirror.dataset.cursorRow = String(waiting.row);
    mirror.dataset.cursorColumn = String(waiting.column);
    mirror.dataset.cursorVisible = waiting.shown ? 'true' : 'false';
  }
}
