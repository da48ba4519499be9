// The blink's and the cursor's clock: phases of the cursor since the start, the cursor shown in
// the even ones and blinking glyphs in the even pairs of them. One interval timer beats at the
// cursor's phase while it shows, at the blink's while only cells blink, and none otherwise; each
// beat calls the drawer's tick. steady (for a learner who asks for reduced motion): no beat, the
// glyphs and the cursor shown.

/**
 * @typedef {object} ClockHost
 * @property {(callback: () => void, ms: number) => number} setInterval
 * @property {(timer: number) => void} clearInterval
 */

export class BlinkClock {
  /**
   * @param {ClockHost} host
   * @param {{blinkPhaseMs: number, cursorPhaseMs: number}} phases
   * @param {boolean} steady
   * @param {() => void} tick called at each new phase
   */
  constructor(host, { blinkPhaseMs, cursorPhaseMs }, steady, tick) {
    this.host = host;
    this.blinkPhaseMs = blinkPhaseMs;
    this.cursorPhaseMs = cursorPhaseMs;
    this.steady = steady;
    this.tick = tick;
    this.halfPhase = 0;
    this.beat = { timer: 0, period: 0 };
  }

  glyphsHidden() {
    return !this.steady && ((this.halfPhase >> 1) & 1) === 1;
  }

  cursorOn() {
    return this.steady || (this.halfPhase & 1) === 0;
  }

  // The beat that what the screen shows needs: a cursor's, a blink's, or none.
  /**
   * @param {boolean} cursorShows
   * @param {boolean} cellsBlink
   */
  keep(cursorShows, cellsBlink) {
    const period = this.steady ? 0 : cursorShows ? this.cursorPhaseMs : cellsBlink ? this.blinkPhaseMs : 0;
    if (period === this.beat.period) return;
    if (this.beat.timer) this.host.clearInterval(this.beat.timer);
    this.beat = { timer: 0, period };
    if (!period) return;
    const step = period === this.cursorPhaseMs ? 1 : 2;
    // A blink-only beat starts at a shown pair of phases, so that the cursor, when it comes, shows.
    if (step === 2) this.halfPhase &= ~1;
    this.beat.timer = this.host.setInterval(() => {
      this.halfPhase += step;
      this.tick();
    }, period);
  }
}
