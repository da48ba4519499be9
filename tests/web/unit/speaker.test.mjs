// The speaker's tone queue in a fake Web Audio: a tone asked for while another sounds follows it,
// a newer one takes the place of the one still waiting, nothing is made before a key or a tap nor
// before the first tone, which waits for its frame, and nothing at all with sound off.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { fakeTimers } from './support/fake_timers.mjs';
import { Speaker } from '../../../src/browser/sound/speaker.js';

// A window whose AudioContexts note every oscillator: frequency, start, stop, and whether it was
// disconnected before its time.
function audioWindow() {
  const made = { contexts: [], oscillators: [] };
  class FakeAudioContext {
    constructor() {
      this.currentTime = 0;
      this.state = 'running';
      this.destination = {};
      made.contexts.push(this);
    }
    createGain() {
      return { gain: { value: 1 }, connect() {} };
    }
    createOscillator() {
      const oscillator = {
        type: 'sine',
        frequency: { value: 440 },
        start: null,
        stop: null,
        dropped: false,
        connect() {},
        disconnect() {
          oscillator.dropped = true;
        },
      };
      oscillator.start = (when) => {
        oscillator.startAt = when;
      };
      oscillator.stop = (when) => {
        oscillator.stopAt = when;
      };
      made.oscillators.push(oscillator);
      return oscillator;
    }
    suspend() {
      this.state = 'suspended';
    }
    resume() {
      this.state = 'running';
    }
  }
  const timers = fakeTimers();
  const window = {
    AudioContext: FakeAudioContext,
    requestAnimationFrame: timers.requestAnimationFrame,
    setTimeout: timers.setTimeout,
  };
  // The frame after the tone asked for, and the task after it, when the speaker makes its context.
  const settle = () => {
    timers.runFrames();
    timers.advance(0);
  };
  return { window, made, settle, timers };
}

const heard = (made) => made.oscillators.filter((o) => !o.dropped).map((o) => [o.frequency.value, o.startAt, o.stopAt]);

describe('Speaker', () => {
  it('queues tones as the PC speaker does', () => {
    const cases = [
      // [what, [time, frequency, seconds] asked for, what is heard: [frequency, start, stop]]
      ['one tone', [[0, 800, 0.25]], [[800, 0, 0.25]]],
      [
        'a tone asked for while another sounds follows it',
        [
          [0, 800, 0.25],
          [0.1, 220, 0.5],
        ],
        [
          [800, 0, 0.25],
          [220, 0.25, 0.75],
        ],
      ],
      [
        'the newest of the tones waiting takes the place of the others',
        [
          [0, 800, 0.25],
          [0.1, 220, 0.5],
          [0.2, 440, 0.1],
        ],
        [
          [800, 0, 0.25],
          [440, 0.25, 0.35],
        ],
      ],
      [
        'a tone waiting that has started is not replaced',
        [
          [0, 800, 0.25],
          [0.1, 220, 0.5],
          [0.3, 440, 0.1],
        ],
        [
          [800, 0, 0.25],
          [220, 0.25, 0.75],
          [440, 0.75, 0.85],
        ],
      ],
      [
        'a tone after the last has ended starts at once',
        [
          [0, 800, 0.25],
          [1, 220, 0.5],
        ],
        [
          [800, 0, 0.25],
          [220, 1, 1.5],
        ],
      ],
    ];
    for (const [what, asked, wanted] of cases) {
      const { window, made, settle } = audioWindow();
      const speaker = new Speaker(window);
      speaker.allow();
      for (const [i, [time, frequency, seconds]] of asked.entries()) {
        if (i > 0) made.contexts[0].currentTime = time;
        speaker.tone(frequency, seconds);
        if (i === 0) settle();
      }
      assert.deepEqual(heard(made), wanted, what);
      assert.ok(
        made.oscillators.every((o) => o.type === 'square'),
        `${what}: a wave other than square`,
      );
    }
  });

  it('makes its context at the first tone after a key or a tap, once its frame is out, and sounds the newest tone asked for', () => {
    const { window, made, settle, timers } = audioWindow();
    const speaker = new Speaker(window);
    speaker.setOn(true);
    speaker.tone(800, 0.25);
    settle();
    assert.equal(made.contexts.length, 0, 'a context before any key');
    speaker.allow();
    settle();
    assert.equal(made.contexts.length, 0, 'a context for a key that asks for no tone');
    speaker.tone(800, 0.25);
    speaker.tone(220, 0.5);
    assert.equal(made.contexts.length, 0, "the context made within the tone's own task");
    timers.runFrames();
    assert.equal(made.contexts.length, 0, "the context made in the frame that shows the tone's screen");
    timers.advance(0);
    assert.equal(made.contexts.length, 1);
    assert.deepEqual(heard(made), [[220, 0, 0.5]]);
    speaker.allow();
    speaker.tone(800, 0.25);
    settle();
    assert.equal(made.contexts.length, 1, 'a second context');
  });

  it('makes nothing with sound off, silences the tone waiting when turned off, and resumes at a key', () => {
    const { window, made, settle } = audioWindow();
    const speaker = new Speaker(window);
    speaker.setOn(false);
    speaker.allow();
    settle();
    speaker.tone(800, 0.25);
    assert.deepEqual([made.contexts.length, made.oscillators.length], [0, 0]);
    assert.equal(speaker.sounding, false);

    speaker.setOn(true);
    speaker.allow();
    speaker.tone(800, 0.25);
    settle();
    speaker.tone(220, 0.5);
    speaker.setOn(false);
    assert.equal(made.contexts[0].state, 'suspended');
    assert.deepEqual(heard(made), [[800, 0, 0.25]], 'the waiting tone sounds after sound was turned off');
    speaker.setOn(true);
    speaker.allow();
    assert.equal(made.contexts[0].state, 'running');
  });

  it('starts at the next tone when turned off before its context was made', () => {
    const { window, made, settle } = audioWindow();
    const speaker = new Speaker(window);
    speaker.allow();
    speaker.tone(800, 0.25);
    speaker.setOn(false);
    settle();
    assert.equal(made.contexts.length, 0, 'a context with sound off');
    speaker.setOn(true);
    speaker.allow();
    speaker.tone(220, 0.5);
    settle();
    assert.deepEqual([made.contexts.length, heard(made)], [1, [[220, 0, 0.5]]]);
  });

  it('says there is nothing to hear without Web Audio', () => {
    const speaker = new Speaker({ requestAnimationFrame() {}, setTimeout() {} });
    assert.deepEqual([speaker.available, speaker.sounding], [false, false]);
    speaker.allow();
    speaker.tone(800, 0.25);
  });
});
