// What the page keeps and shows around the lessons: the Sound setting across reloads and
// hand-overs, no AudioContext before the first key, a wrong key seen when it cannot be heard,
// blink and the cursor held still for a learner who asks for reduced motion, the address after
// "Start again", and the way back to the start from a bad address.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { kPlaces, playLesson, startOf } from './support/lesson_places.mjs';
import { kPalette, openPage, paletteFaults, pause, recorded, sampleCells, waitForRows } from './support/screen.mjs';
import { browserSession } from './support/web_page.mjs';

const kQuestion = [14, 'Are you using a color monitor? '];

// Each time the frame around the screen starts or stops flashing: the time, and how it looks.
function recordFlashes() {
  const flashes = [];
  Object.defineProperty(window, '__flashes', { value: flashes });
  document.addEventListener('DOMContentLoaded', () => {
    const monitor = document.getElementById('monitor');
    new MutationObserver(() => {
      const style = getComputedStyle(monitor);
      flashes.push({
        time: performance.now(),
        on: monitor.classList.contains('flash'),
        animation: style.animationName,
        border: style.borderTopColor,
      });
    }).observe(monitor, { attributes: true, attributeFilter: ['class'] });
  });
}

function withoutWebAudio() {
  delete window.AudioContext;
  delete window.webkitAudioContext;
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

  it('makes no AudioContext before the first key, and one at it', async () => {
    const { page, errors } = await openPage(session.browser, session.address('file'));
    await waitForRows(page, [kQuestion]);
    await pause(500);
    assert.equal((await recorded(page)).audioContexts, 0, 'contexts made before the first key');
    await page.keyboard.type('y');
    await page.waitForFunction(() => window.__webTestLog.audioContexts === 1, { timeout: 5_000 })
      .catch(() => assert.fail('no AudioContext at the first key'));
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
    assert.equal(await page.$eval('#sound', element => element.checked), false, 'the Sound control after a reload');
    await page.keyboard.type('y');
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => new URLSearchParams(location.search).get('program') === 'logo', { timeout: 5_000 });
    assert.equal(await page.evaluate(() => new URLSearchParams(location.search).get('sound')), 'off', 'sound=off after the hand-over');
    assert.equal((await recorded(page)).oscillators.length, 0);
    await page.click('#sound');
    await page.goto(session.address('http'), { waitUntil: 'load' });
    assert.equal(await page.$eval('#sound', element => element.checked), true, 'the Sound control turned on again');
    assert.deepEqual(errors, []);
    await page.close();
  });

  for (const [what, search, prepare, reduced] of [
    ['with sound off', '?sound=off', async () => {}, false],
    ['without Web Audio', '', page => page.evaluateOnNewDocument(withoutWebAudio), false],
    ['as a steady outline with reduced motion', '?sound=off',
      page => page.emulateMediaFeatures([{ name: 'prefers-reduced-motion', value: 'reduce' }]), true],
  ]) {
    it(`shows a wrong key by flashing the frame around the screen, ${what}, never the screen`, async () => {
      const { page, errors } = await openPage(session.browser, session.address('file', search), async page => {
        await prepare(page);
        await page.evaluateOnNewDocument(recordFlashes);
      });
      await wrongAnswer(page);
      const flashes = await page.evaluate(() => window.__flashes);
      assert.equal(flashes.length, 2, `one flash: ${JSON.stringify(flashes)}`);
      const [on, off] = flashes;
      assert.deepEqual([on.on, off.on], [true, false]);
      assert.ok(off.time - on.time >= 80 && off.time - on.time <= 250, `a flash of ${off.time - on.time} ms`);
      if (reduced) {
        assert.equal(on.animation, 'none', 'the flash moves with reduced motion');
        assert.notEqual(on.border, 'rgba(0, 0, 0, 0)', 'no steady outline');
      } else {
        assert.equal(on.animation, 'flash');
      }
      assert.equal((await paletteFaults(page)).count, 0, 'the screen\'s own pixels changed');
      assert.equal((await recorded(page)).oscillators.length, 0);
      assert.deepEqual(errors, []);
      await page.close();
    });
  }

  it('shows blinking cells and the cursor steadily with reduced motion', async () => {
    const reduce = page => page.emulateMediaFeatures([{ name: 'prefers-reduced-motion', value: 'reduce' }]);
    const cases = [
      { what: 'the blinking "2% FULL"', program: 'LSN1B', ready: [2, 'ZU RUZE VERADIDAZU'], keys: 9, run: { row: 4, column: 73, length: 2 }, fg: 0 },
      { what: 'the cursor at the DOS prompt', program: 'LSN1X', ready: [3, 'L E S S O N   O N E'], keys: 7, run: { row: 21, column: 3, length: 1 }, fg: 7 },
    ];
    for (const { what, program, ready, keys, run, fg } of cases) {
      const { page, errors } = await openPage(session.browser, session.address('file', startOf(program)), reduce);
      await waitForRows(page, [ready]);
      await playLesson(page, program, keys);
      await pause(300);
      const samples = await sampleCells(page, run, kPalette[fg], 1_200);
      assert.ok(samples.length > 10, `${what}: ${samples.length} frames`);
      assert.ok(samples.every(sample => sample.shown.every(Boolean)), `${what} blinks: ${JSON.stringify(samples.map(s => s.shown))}`);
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
    assert.match(await page.$eval('#error a', element => element.textContent), /start the tutorial from the beginning/i);
    await Promise.all([page.waitForNavigation({ waitUntil: 'load' }), page.click('#error a')]);
    await waitForRows(page, [kQuestion]);
    assert.equal(await page.evaluate(() => location.search), '?program=tutor');
    assert.equal(await page.$eval('#error', element => element.textContent), '');
    assert.deepEqual(errors, []);
    await page.close();
  });
});
