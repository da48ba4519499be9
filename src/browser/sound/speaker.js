// The PC speaker in Web Audio: each tone one square-wave OscillatorNode. Browsers let a page start
// its sound only after a key or a tap, so the sound starts at the first one; with sound off no
// OscillatorNode is made at all. Like the terminal's speaker, a tone asked for while another
// sounds follows it, and a newer one takes the place of the one still waiting.
// Making the audio context takes tens of milliseconds, so it is made once the frame that answers
// the first key is out, when the page is next idle (and soon, with the key's leave to start the
// sound still fresh); a tone that the key's answer asks for sounds as soon as the context is
// there. Nothing is made before the first key or tap.

// The speaker is loud; a square wave at a fifth of full scale is comfortable.
const kSpeakerVolume = 0.2;
// The context is made at the latest this long after the first key's frame, idle or not.
const kStartWithinMs = 250;

export class Speaker {
  /**
   * window: its AudioContext (none: no Web Audio), requestAnimationFrame and setTimeout.
   * @param {{AudioContext?: typeof AudioContext, webkitAudioContext?: typeof AudioContext,
   *          requestAnimationFrame(callback: () => void): unknown,
   *          requestIdleCallback?: (callback: () => void, options: {timeout: number}) => unknown,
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
    this.currentEnd = 0;  // when the tone sounding ends, in the context's time
    /** @type {{oscillator: OscillatorNode, start: number, end: number} | null} */
    this.waiting = null;  // the tone that starts then: its oscillator, start and end
    this.allowed = false;  // a key or a tap has let the sound start
    /** @type {{frequency: number, seconds: number} | null} */
    this.early = null;     // a tone asked for before the context was made
  }

  get available() {
    return this.audioContextClass !== null;
  }

  // Whether a tone asked for now is heard.
  get sounding() {
    return this.on && this.available;
  }

  // At a key or a tap: the moment the browser allows the sound to start.
  allow() {
    if (!this.on || !this.available) return;
    if (this.context) {
      if (this.context.state === 'suspended') this.context.resume();
      return;
    }
    if (this.allowed) return;
    this.allowed = true;
    const start = () => this.start();
    this.window.requestAnimationFrame(() => {
      if (this.window.requestIdleCallback) this.window.requestIdleCallback(start, {timeout: kStartWithinMs});
      else this.window.setTimeout(start, 0);
    });
  }

  start() {
    if (this.context || !this.audioContextClass) return;
    if (!this.on) {
      // Turned off before its start: the next key or tap with the sound on starts it.
      this.allowed = false;
      return;
    }
    const context = new this.audioContextClass();
    const output = context.createGain();
    output.gain.value = kSpeakerVolume;
    output.connect(context.destination);
    this.context = context;
    this.output = output;
    const early = this.early;
    this.early = null;
    if (early) this.tone(early.frequency, early.seconds);
  }

  /** @param {boolean} on */
  setOn(on) {
    this.on = on;
    if (!on) {
      this.silence();
      this.early = null;
      if (this.context) this.context.suspend();
    }
    // Turned on, the sound starts (or resumes) at the next key or tap: the control's own click is one.
  }

  silence() {
    if (this.waiting) this.waiting.oscillator.disconnect();
    this.waiting = null;
    this.currentEnd = 0;
  }

  // A square wave of the frequency for the seconds given; nothing before a key or a tap. (A context
  // still resuming holds its time, so the tone sounds as soon as it runs.)
  /**
   * @param {number} frequency
   * @param {number} seconds
   */
  tone(frequency, seconds) {
    if (!this.on) return;
    if (!this.context || !this.output) {
      if (this.allowed) this.early = {frequency, seconds};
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
    oscillator.frequency.value = frequency;  // before start(), so that the first cycle is right
    oscillator.connect(this.output);
    oscillator.onended = () => oscillator.disconnect();
    oscillator.start(start);
    oscillator.stop(start + seconds);
    if (start > now) this.waiting = {oscillator, start, end: start + seconds};
    else this.currentEnd = start + seconds;
  }
}
