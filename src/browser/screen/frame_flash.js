// Every tone is seen, heard or not: the frame around the screen flashes (or, for a learner who
// asks for less motion, shows a steady outline; page.css) for the screen's flash time. The
// screen's pixels stay the PC's. A flash during a flash starts again.
export class FrameFlash {
  /**
   * frame: the element whose class "flash" shows it; timers: setTimeout and clearTimeout.
   * @param {{classList: {add(name: string): void, remove(name: string): void}, offsetWidth: number}} frame
   * @param {{setTimeout(callback: () => void, ms: number): number, clearTimeout(timer: number): void}} timers
   * @param {number} ms
   */
  constructor(frame, timers, ms) {
    this.frame = frame;
    this.timers = timers;
    this.ms = ms;
    this.timer = 0;
  }

  flash() {
    this.frame.classList.remove('flash');
    if (this.timer) this.timers.clearTimeout(this.timer);
    void this.frame.offsetWidth; // the animation starts again at each flash
    this.frame.classList.add('flash');
    this.timer = this.timers.setTimeout(() => {
      this.timer = 0;
      this.frame.classList.remove('flash');
    }, this.ms);
  }
}
