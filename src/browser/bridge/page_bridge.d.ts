// The bridge between the module and the page, declared once: the page's side, ZewpPage, is what
// every instance of the module is made with (its Module.page). The module calls it through its
// JavaScript library (module/page_calls.js) and the page implements it (page_side.js); the type
// check holds both to this interface. Each method is one event of the module, or one question.

/** The screen, crossing once each time it is shown. */
interface ZewpScreen {
  /** A code page 437 byte and an attribute for each cell, row by row: valid for the call only. */
  readonly cells: Uint8Array;
  /** The cursor's cell, 1-based. */
  readonly cursorRow: number;
  readonly cursorColumn: number;
  /** Whether a cursor is to be seen: the visible flag and a shape that draws. */
  readonly cursorShown: boolean;
  /** Its shape: the start and stop scan lines of the cell. */
  readonly cursorStart: number;
  readonly cursorStop: number;
}

interface ZewpPage {
  /** A program of the set has started, by its name. */
  started(program: string): void;
  show(screen: ZewpScreen): void;
  /**
   * Words for a listener, the module's speech once the screen has settled (what is new on it, a
   * wrong or a refused key, a held pause, the end): a line for each thing said.
   */
  announce(words: string): void;
  /** The next key's name at once, or null. */
  takeKey(): string | null;
  /** The next key's name, or null once performance.now() reaches the deadline (negative: none). */
  waitKey(deadline: number): Promise<string | null>;
  /** A tone of the PC speaker. */
  tone(frequency: number, seconds: number): void;
  /** The console's beep, which refuses a key. */
  beep(frequency: number, seconds: number): void;
  /** Whether the learner holds the pauses: a question, which changes nothing. */
  pausesHold(): boolean;
  /** The program ends here and the next one starts with the block, as hexadecimal text. */
  handOver(program: string, state: string): void;
  /** The tutorial has ended: the words announced last said so. */
  end(): void;
  /** The tutorial cannot go on: one line to show. */
  fail(line: string): void;
}
