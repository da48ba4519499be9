// The frame's flash for a tone that cannot be heard: on for the screen's flash time, started again
// by a flash during a flash.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { fakeTimers } from './support/fake_timers.mjs';
import { FrameFlash } from '../../../src/browser/screen/frame_flash.js';

// An element that logs its class changes and each read of its layout.
function fakeFrame() {
  const classes = new Set();
  const log = [];
  return {
    log,
    flashing: () => classes.has('flash'),
    classList: {
      add: (name) => {
        classes.add(name);
        log.push(`+${name}`);
      },
      remove: (name) => {
        classes.delete(name);
        log.push(`-${name}`);
      },
    },
    get offsetWidth() {
      log.push('layout');
      return 640;
    },
  };
}

describe('FrameFlash', () => {
  it('shows the flash for its time, and a second flash within it starts the animation and the time again', () => {
    const timers = fakeTimers();
    const frame = fakeFrame();
    const flash = new FrameFlash(frame, timers, 100);
    flash.flash();
    assert.ok(frame.flashing());
    timers.advance(60);
    flash.flash();
    // Taken off, laid out, put on again: the browser starts the animation anew.
    assert.deepEqual(frame.log, ['-flash', 'layout', '+flash', '-flash', 'layout', '+flash']);
    timers.advance(60);
    assert.ok(frame.flashing(), "the second flash ended with the first one's time");
    timers.advance(40);
    assert.ok(!frame.flashing());
    assert.equal(timers.pendingTimeouts(), 0);
  });
});
