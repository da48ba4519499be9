// What the page keeps and shows around the lessons: the Sound setting and Hold pauses across
// reloads and hand-overs, a pause held until Space, no AudioContext before the first key, every wrong key seen, heard or not,
// blink and the cursor held still for a learner who asks for reduced motion, the address after
// "Start again", and the way back to the start from a bad address.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { kPlaces, playLesson, startOf } from './support/lesson_places.mjs';
import {
  kPalette,
  openPage,
  paletteFaults,
  pause,
  recorded,
  rowText,
  sampleCells,
  waitForRows,
} from './support/screen.mjs';
import { browserSession, screenFacts } from './support/web_page.mjs';

const kQuestion = [14, 'Are you using a color monitor? '];
const kFlashMs = (await screenFacts()).flashMs;

// Each time the frame around the screen starts or stops flashing: the time, and how it looks.
// The moment the page adds the class that starts a flash is noted as it happens (the observer
// hears of it only once the page's script has done its work). As a flash starts, a timer of the
// flash's length starts beside the page's own, just after it: on a busy machine both fire late,
// and the flash must end no later than that timer.
function recordFlashes(flashMs) {
  const flashes = [];
  const timerEnds = [];
  const starts = [];
  Object.defineProperty(window, '__flashes', { value: flashes });
  Object.defineProperty(window, '__flashTimerEnds', { value: timerEnds });
  Object.defineProperty(window, '__flashStarts', { value: starts });
  const add = DOMTokenList.prototype.add;
  DOMTokenList.prototype.add = function addNoted(...tokens) {
    if (tokens.includes('flash')) starts.push(performance.now());
    return add.apply(this, tokens);
  };
  document.addEventListener('DOMContentLoaded', () => {
    const monitor = document.getElementById('monitor');
    new MutationObserver(() => {
      const style = getComputedStyle(monitor);
      const on = monitor.classList.contains('flash');
      flashes.push({
        time: performance.now(),
        on,
        animation: style.animationName,
        border: style.borderTopColor,
      });
      if (on) setTimeout(() => timerEnds.push(performance.now()), flashMs);
    }).observe(monitor, { attributes: true, attributeFilter: ['class'] });
  });
}

function withoutWebAudio() {
  delete window.AudioContext;
  delete window.webkitAudioContext;
}

// A wrong key at the DOS prompt: the wrong-key tone.
async function wrongKeyAtThePrompt(page) {
  await kPlaces['the DOS prompt'](page);
  await page.keyboard.type('x');
  await pause(300);
}

async function wrongAnswer(page) {
  await waitForRows(page, [kQuestion]);
  await page.keyboard.type('q');
  await page.keyboard.press('Enter');
  await waitForRows(page, [[16, 'Please press y or n']]);
  await pause(300);
}

describe('settings', { concurrency: true }, () => {
  const session = browserSession();

  // Making it blocks the page a while: no key that asks for no tone pays for it.
  it('makes no AudioContext before the first tone after a key, and one at it', async () => {
    const { page, errors } = await openPage(session.browser, session.address('file'));
    await waitForRows(page, [kQuestion]);
    await pause(500);
    assert.equal((await recorded(page)).audioContexts, 0, 'contexts made before the first key');
    await page.keyboard.type('y');
    await pause(500);
    assert.equal((await recorded(page)).audioContexts, 0, 'contexts made for a key with no tone');
    await page.keyboard.press('Backspace');
    await page.keyboard.type('q');
    await page.keyboard.press('Enter');
    await page
      .waitForFunction(() => window.__webTestLog.audioContexts === 1, { timeout: 5_000 })
      .catch(() => assert.fail('no AudioContext at the first tone, the beep of a refused answer'));
    assert.deepEqual(errors, []);
    await page.close();
  });

  it('keeps the Sound control across a reload and sound=off across a hand-over', async () => {
    const { page, errors } = await openPage(session.browser, session.address('http'));
    await waitForRows(page, [kQuestion]);
    await page.click('#sound');
    assert.equal(await page.evaluate(() => new URLSearchParams(location.search).get('sound')), 'off');
    await page.goto(session.address('http'), { waitUntil: 'load' });
    await waitForRows(page, [kQuestion]);
    assert.equal(await page.$eval('#sound', (element) => element.checked), false, 'the Sound control after a reload');
    await page.keyboard.type('y');
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => new URLSearchParams(location.search).get('program') === 'logo', {
      timeout: 5_000,
    });
    assert.equal(
      await page.evaluate(() => new URLSearchParams(location.search).get('sound')),
      'off',
      'sound=off after the hand-over',
    );
    assert.equal((await recorded(page)).oscillators.length, 0);
    await page.click('#sound');
    await page.goto(session.address('http'), { waitUntil: 'load' });
    assert.equal(await page.$eval('#sound', (element) => element.checked), true, 'the Sound control turned on again');
    assert.deepEqual(errors, []);
    await page.close();
  });

  it('keeps Hold pauses across a reload and pauses=hold across a hand-over; a pause then waits for Space', async () => {
    const { page, errors } = await openPage(session.browser, session.address('http'));
    const addressPauses = () => page.evaluate(() => new URLSearchParams(location.search).get('pauses'));
    await waitForRows(page, [kQuestion]);
    await page.click('#pauses');
    assert.equal(await addressPauses(), 'hold');
    await page.keyboard.type('y');
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => new URLSearchParams(location.search).get('program') === 'logo', {
      timeout: 5_000,
    });
    assert.equal(await addressPauses(), 'hold', 'pauses=hold after the hand-over');

    // LSN1B from an address without it: as it was kept. The directory's first note outlasts its
    // five seconds; Escape still asks, and Space goes on.
    await page.goto(session.address('http', startOf('LSN1B')), { waitUntil: 'load' });
    assert.equal(await page.$eval('#pauses', (element) => element.checked), true, 'Hold pauses after a reload');
    await waitForRows(page, [[10, 'The Document Directory has appeared.']]);
    await pause(6_500);
    assert.ok(!(await rowText(page, 13)).includes('Title Line'), 'the pause ended by time');
    await page.keyboard.press('Escape');
    await waitForRows(page, [[1, 'Do you want to end this lesson?']]);
    await page.keyboard.press('Escape');
    await page.waitForFunction(() => document.getElementById('screen-text').textContent.split('\n')[0].trim() === '', {
      timeout: 5_000,
    });
    await page.keyboard.press(' ');
    await waitForRows(page, [[13, 'The Title Line shows the time']]);

    await page.click('#pauses');
    assert.equal(await addressPauses(), null, 'pauses=hold once turned off');
    await page.goto(session.address('http'), { waitUntil: 'load' });
    assert.equal(await page.$eval('#pauses', (element) => element.checked), false, 'Hold pauses turned off again');
    assert.deepEqual(errors, []);
    await page.close();
  });

  // sounds: the frequencies heard meanwhile.
  for (const [what, search, prepare, reduced, wrong, sounds] of [
    ['with sound off', '?sound=off', async () => {}, false, wrongAnswer, []],
    ['without Web Audio', '', (page) => page.evaluateOnNewDocument(withoutWebAudio), false, wrongAnswer, []],
    [
      'as a steady outline with reduced motion',
      '?sound=off',
      (page) => page.emulateMediaFeatures([{ name: 'prefers-reduced-motion', value: 'reduce' }]),
      true,
      wrongAnswer,
      [],
    ],
    ['with the sound on as well', startOf('LSN1X'), async () => {}, false, wrongKeyAtThePrompt, [220]],
  ]) {
    it(`shows a wrong key by flashing the frame around the screen, ${what}, never the screen`, async () => {
      const { page, errors } = await openPage(session.browser, session.address('file', search), async (page) => {
        await prepare(page);
        await page.evaluateOnNewDocument(recordFlashes, kFlashMs);
      });
      await wrong(page);
      await page.waitForFunction(() => window.__flashTimerEnds.length === 1, { timeout: 5_000 });
      const [flashes, [timerEnd], [start]] = await page.evaluate(() => [
        window.__flashes,
        window.__flashTimerEnds,
        window.__flashStarts,
      ]);
      assert.equal(flashes.length, 2, `one flash: ${JSON.stringify(flashes)}`);
      const [on, off] = flashes;
      assert.deepEqual([on.on, off.on], [true, false]);
      // Never shorter than the flash's time (a timer is never early), and over no later than a
      // timer of that length started with it.
      assert.ok(off.time - start >= kFlashMs - 1, `a flash of ${off.time - start} ms`);
      assert.ok(
        off.time <= timerEnd,
        `a flash of ${off.time - start} ms, over ${off.time - timerEnd} ms after its time`,
      );
      if (reduced) {
        assert.equal(on.animation, 'none', 'the flash moves with reduced motion');
        assert.notEqual(on.border, 'rgba(0, 0, 0, 0)', 'no steady outline');
      } else {
        assert.equal(on.animation, 'flash');
      }
      assert.equal((await paletteFaults(page)).count, 0, "the screen's own pixels changed");
      assert.deepEqual(
        (await recorded(page)).oscillators.map((oscillator) => oscillator.frequency),
        sounds,
      );
      assert.deepEqual(errors, []);
      await page.close();
    });
  }

  it('shows blinking cells and the cursor steadily with reduced motion', async () => {
    const reduce = (page) => page.emulateMediaFeatures([{ name: 'prefers-reduced-motion', value: 'reduce' }]);
    const cases = [
      {
        what: 'the blinking "2% FULL"',
        program: 'LSN1B',
        ready: [2, 'ZU RUZE VERADIDAZU'],
        keys: 9,
        run: { row: 4, column: 73, length: 2 },
        fg: 0,
      },
      {
        what: 'the cursor at the DOS prompt',
        program: 'LSN1X',
        ready: [3, 'L E S S O N   O N E'],
        keys: 7,
        run: { row: 21, column: 3, length: 1 },
        fg: 7,
      },
    ];
    for (const { what, program, ready, keys, run, fg } of cases) {
      const { page, errors } = await openPage(session.browser, session.address('file', startOf(program)), reduce);
      await waitForRows(page, [ready]);
      await playLesson(page, program, keys);
      await pause(300);
      const samples = await sampleCells(page, run, kPalette[fg], 1_200);
      assert.ok(samples.length > 10, `${what}: ${samples.length} frames`);
      assert.ok(
        samples.every((sample) => sample.shown.every(Boolean)),
        `${what} blinks: ${JSON.stringify(samples.map((s) => s.shown))}`,
      );
      assert.deepEqual(errors, []);
      await page.close();
    }
  });

  it('starts again with the address of tutor and no block', async () => {
    const { page, errors } = await openPage(session.browser, session.address('http', startOf('menu')));
    await kPlaces['the ended page'](page);
    await page.click('#restart');
    await waitForRows(page, [kQuestion]);
    assert.equal(await page.evaluate(() => location.search), '?program=tutor');
    await page.reload({ waitUntil: 'load' });
    await waitForRows(page, [kQuestion]);
    assert.ok((await page.title()).endsWith('tutor'));
    assert.deepEqual(errors, []);
    await page.close();
  });

  it('offers the start of the tutorial under a bad address', async () => {
    const { page, errors } = await openPage(session.browser, session.address('file', '?program=nosuch'));
    await page.waitForSelector('#error a', { timeout: 5_000 });
    assert.match(
      await page.$eval('#error a', (element) => element.textContent),
      /start the tutorial from the beginning/i,
    );
    await Promise.all([page.waitForNavigation({ waitUntil: 'load' }), page.click('#error a')]);
    await waitForRows(page, [kQuestion]);
    assert.equal(await page.evaluate(() => location.search), '?program=tutor');
    assert.equal(await page.$eval('#error', (element) => element.textContent), '');
    assert.deepEqual(errors, []);
    await page.close();
  });
});
