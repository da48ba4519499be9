// The page's side of the bridge: each event of the module passed on to the parts of the page that
// answer it. A screen goes to the canvas and the mirror, the module's words to the live region;
// every tone and beep is seen as well as heard, since a learner may not hear what the speaker
// plays; a hand-over, the end and a fault go to what the page does then.

/**
 * What the page does when a program hands over, the tutorial ends (with the words that said so)
 * or stops on a fault.
 * @typedef {object} ProgramEvents
 * @property {(program: string, state: string) => void} handOver
 * @property {(words: string) => void} end
 * @property {(line: string) => void} fail
 */

/** @implements {ZewpPage} */
export class PageSide {
  /**
   * @param {object} parts
   * @param {{title: string}} parts.document
   * @param {string} parts.title the page's title, before the program's name
   * @param {number} parts.columns the screen's, for the cursor's cell
   * @param {import('../screen/canvas/screen_canvas.js').ScreenCanvas} parts.canvas
   * @param {import('../screen/screen_mirror.js').ScreenMirror} parts.mirror
   * @param {import('../speech/live_region.js').LiveRegion} parts.liveRegion
   * @param {import('../sound/speaker.js').Speaker} parts.speaker
   * @param {import('../screen/frame_flash.js').FrameFlash} parts.flash
   * @param {import('../input/keyboard.js').Keyboard} parts.keyboard
   * @param {() => boolean} parts.pausesHeld the Hold pauses control
   * @param {() => boolean} parts.keyPressed whether the learner has pressed a key yet
   * @param {() => void} parts.shown called once a screen is shown
   * @param {ProgramEvents} parts.program
   */
  constructor(parts) {
    this.parts = parts;
  }

  /** @param {string} program */
  started(program) {
    this.parts.document.title = this.parts.title + ' \u2014 ' + program;
  }

  /** @param {ZewpScreen} screen */
  show(screen) {
    const { mirror, canvas, columns, keyPressed } = this.parts;
    // The start's screens go on the canvas at once, and their text after their frames; an answer's
    // text in its own frame.
    mirror.show(screen, !keyPressed());
    canvas.update(
      screen.cells,
      (screen.cursorRow - 1) * columns + (screen.cursorColumn - 1),
      screen.cursorShown,
      screen.cursorStart,
      screen.cursorStop,
    );
    this.parts.shown();
  }

  /** @param {string} words */
  announce(words) {
    this.parts.liveRegion.say(words);
  }

  takeKey() {
    return this.parts.keyboard.take();
  }

  /** @param {number} deadline */
  waitKey(deadline) {
    return this.parts.keyboard.wait(deadline);
  }

  /**
   * @param {number} frequency
   * @param {number} seconds
   */
  tone(frequency, seconds) {
    this.sound(frequency, seconds);
  }

  /**
   * @param {number} frequency
   * @param {number} seconds
   */
  beep(frequency, seconds) {
    this.sound(frequency, seconds);
  }

  /**
   * @param {number} frequency
   * @param {number} seconds
   */
  sound(frequency, seconds) {
    const { speaker, flash } = this.parts;
    if (speaker.sounding) speaker.tone(frequency, seconds);
    flash.flash();
  }

  pausesHold() {
    return this.parts.pausesHeld();
  }

  /**
   * @param {string} program
   * @param {string} state
   */
  handOver(program, state) {
    this.parts.mirror.flush();
    this.parts.program.handOver(program, state);
  }

  // The end's words, just announced, are taken back from the live region and said by what takes
  // the focus (the start of its name): a screen reader says the focus at once, and a live region
  // only after it.
  end() {
    this.parts.mirror.flush();
    this.parts.program.end(this.parts.liveRegion.takeBack());
  }

  /** @param {string} line */
  fail(line) {
    this.parts.program.fail(line);
  }
}
