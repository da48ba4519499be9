// The PC speaker in Web Audio: each tone one square-wave OscillatorNode. Browsers let a page start
// its sound only after a key or a tap; with sound off no OscillatorNode is made at all. Like the
// terminal's speaker, a tone asked for while another sounds follows it, and a newer one takes the
// place of the one still waiting.
// Making the audio context blocks the page for tens of milliseconds (hundreds on a slow machine),
// so no key pays for it: it is made at the first tone after a key or a tap, once the frame that
// shows that tone's screen is out, and the tone sounds as soon as it is there. Until a tone is
// asked for, nothing is made.

// The speaker is loud; a square wave at a fifth of full scale is comfortable.
const kSpeakerVolume = 0.2;

export class Speaker {
  /**
   * window: its AudioContext (none: no Web Audio), requestAnimationFrame and setTimeout.
   * @param {{AudioContext?: typeof AudioContext, webkitAudioContext?: typeof AudioContext,
   *          requestAnimationFrame(callback: () => void): unknown,
   *          setTimeout(callback: () => void, ms: number): unknown}} window
   */
  constructor(window) {
    this.window = window;
    this.audioContextClass = window.AudioContext || window.webkitAudioContext || null;
    this.on = true;
    /** @type {AudioContext | null} */
    this.context = null;
    /** @type {GainNode | null} */
    this.output = null;
    this.currentEnd = 0; // when the tone sounding ends, in the context's time
    /** @type {{oscillator: OscillatorNode, start: number, end: number} | null} */
    this.waiting = null; // the tone that starts then: its oscillator, start and end
    this.allowed = false; // a key or a tap has let the sound start
    this.starting = false; // the context is to be made after the frame
    /** @type {{frequency: number, seconds: number} | null} */
    this.early = null; // a tone asked for before the context was made
  }

  get available() {
    return this.audioContextClass !== null;
  }

  // Whether a tone asked for now is heard.
  get sounding() {
    return this.on && this.available;
  }

  // At a key or a tap: from then on the browser lets the sound start.
  allow() {
    if (!this.on || !this.available) return;
    this.allowed = true;
    if (this.context && this.context.state === 'suspended') this.context.resume();
  }

  // The context, made in a task of its own once the frame of the screen that asked for the first
  // tone is out.
  startSoon() {
    if (this.starting) return;
    this.starting = true;
    this.window.requestAnimationFrame(() => this.window.setTimeout(() => this.start(), 0));
  }

  start() {
    this.starting = false;
    const early = this.early;
    // Turned off meanwhile: the next tone with the sound on starts it.
    if (this.context || !this.audioContextClass || !this.on || !early) return;
    const context = new this.audioContextClass();
    const output = context.createGain();
    output.gain.value = kSpeakerVolume;
    output.connect(context.destination);
    this.context = context;
    this.output = output;
    this.early = null;
    this.tone(early.frequency, early.seconds);
  }

  /** @param {boolean} on */
  setOn(on) {
    this.on = on;
    if (!on) {
      this.silence();
      this.early = null;
      if (this.context) this.context.suspend();
    }
    // Turned on, the sound resumes at the next key or tap: the control's own click is one.
  }

  silence() {
    if (this.waiting) this.waiting.oscillator.disconnect();
    this.waiting = null;
    this.currentEnd = 0;
  }

  // A square wave of the frequency for the seconds given; nothing before a key or a tap. The first
  // tone waits for the context; a newer one before it is made takes its place. (A context still
  // resuming holds its time, so the tone sounds as soon as it runs.)
  /**
   * @param {number} frequency
   * @param {number} seconds
   */
  tone(frequency, seconds) {
    if (!this.on) return;
    if (!this.context || !this.output) {
      if (!this.allowed) return;
      this.early = { frequency, seconds };
      this.startSoon();
      return;
    }
    const now = this.context.currentTime;
    if (this.waiting && this.waiting.start <= now) {
      this.currentEnd = this.waiting.end;
      this.waiting = null;
    }
    if (this.waiting) {
      // The tone waiting has not started: this one comes in its place.
      this.waiting.oscillator.disconnect();
      this.waiting = null;
    }
    const start = Math.max(now, this.currentEnd);
    const oscillator = this.context.createOscillator();
    oscillator.type = 'square';
    oscillator.frequency.value = frequency; // before start(), so that the first cycle is right
    oscillator.connect(this.output);
    oscillator.onended = () => oscillator.disconnect();
    oscillator.start(start);
    oscillator.stop(start + seconds);
    if (start > now) this.waiting = { oscillator, start, end: start + seconds };
    else this.currentEnd = start + seconds;
  }
}
