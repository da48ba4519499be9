// Timers, animation frames and a clock that run only when a test says so.
export function fakeTimers() {
  let now = 0;
  let nextId = 1;
  const timeouts = new Map();
  const intervals = new Map();
  const frames = [];
  return {
    now: () => now,
    setTimeout(callback, ms) {
      const id = nextId++;
      timeouts.set(id, { callback, at: now + ms });
      return id;
    },
    clearTimeout: (id) => timeouts.delete(id),
    setInterval(callback, ms) {
      const id = nextId++;
      intervals.set(id, { callback, period: ms });
      return id;
    },
    clearInterval: (id) => intervals.delete(id),
    requestAnimationFrame(callback) {
      frames.push(callback);
      return frames.length;
    },
    // The periods of the interval timers now running.
    intervalPeriods: () => [...intervals.values()].map((interval) => interval.period),
    pendingFrames: () => frames.length,
    runFrames() {
      for (const callback of frames.splice(0)) callback(now);
    },
    // Each interval's task once, as its period passes.
    tickIntervals() {
      for (const interval of [...intervals.values()]) interval.callback();
    },
    // The clock forward by ms, running the timeouts that come due.
    advance(ms) {
      now += ms;
      for (const [id, timeout] of [...timeouts]) {
        if (timeout.at <= now) {
          timeouts.delete(id);
          timeout.callback();
        }
      }
    },
    pendingTimeouts: () => timeouts.size,
  };
}
