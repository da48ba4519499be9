// The length of a recorded tone. A page may give start() a time or none; a time already past
// (the context's clock moves on between the page's reading of it and the call) starts the tone
// at once, so both the length asked for and the length that sounds are taken.
const kTolerance = 0.015; // seconds

export function toneLengths(oscillator) {
  const asked = oscillator.stopWhen - oscillator.when;
  const sounding = oscillator.stopWhen - Math.max(oscillator.when, oscillator.startedAt);
  return { asked, sounding };
}

export function lastsAbout(oscillator, seconds) {
  const { asked, sounding } = toneLengths(oscillator);
  return Math.abs(asked - seconds) < kTolerance || Math.abs(sounding - seconds) < kTolerance;
}
