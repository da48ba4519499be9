// The page's side of the bridge: each event of the module passed on to the parts of the page that
// answer it. A screen goes to the canvas, the mirror and the speech; every tone and beep is seen
// as well as heard, since a learner may not hear what the speaker plays; a hand-over, the end and
// a fault go to what the page does then.

/**
 * What the page does when a program hands over, the tutorial ends or stops on a fault.
 * @typedef {object} ProgramEvents
 * @property {(program: string, state: string) => void} handOver
 * @property {() => void} end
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
   * @param {import('../speech/announcer.js').Announcer} parts.announcer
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
    const { mirror, announcer, canvas, columns, keyPressed } = this.parts;
    // The start's screens go on the canvas at once, and their text after their frames; an answer's
    // text in its own frame.
    mirror.show(screen, !keyPressed());
    // The speech reads the cells: the selector moves in colour alone.
    announcer.show(screen.cells);
    canvas.update(screen.cells, (screen.cursorRow - 1) * columns + (screen.cursorColumn - 1), screen.cursorShown,
      screen.cursorStart, screen.cursorStop);
    this.parts.shown();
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
    this.parts.announcer.tone(frequency, seconds);
    this.sound(frequency, seconds);
  }

  /**
   * @param {number} frequency
   * @param {number} seconds
   */
  beep(frequency, seconds) {
    this.parts.announcer.refused();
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

  pauseHeld() {
    this.parts.announcer.holdsPause();
  }

  /**
   * @param {string} program
   * @param {string} state
   */
  handOver(program, state) {
    this.parts.mirror.flush();
    this.parts.program.handOver(program, state);
  }

  end() {
    this.parts.mirror.flush();
    this.parts.announcer.end();
    this.parts.program.end();
  }

  /** @param {string} line */
  fail(line) {
    this.parts.program.fail(line);
  }
}
