// The page's sounds as OscillatorNodes: the beep at a wrong answer, and none at all with sound
// off, from the address or the control beside the screen.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { openPage, pause, recorded, waitForRows } from './support/screen.mjs';
import { lastsAbout } from './support/sounds.mjs';
import { browserSession } from './support/web_page.mjs';

const kQuestion = [14, 'Are you using a color monitor? '];

async function answer(page, text) {
  await page.keyboard.type(text);
  await page.keyboard.press('Enter');
}

async function oscillatorsAfter(page, ms = 500) {
  await pause(ms);
  return (await recorded(page)).oscillators;
}

describe('sound', { concurrency: true }, () => {
  const session = browserSession();

  it('beeps once at 800 Hz for a quarter second at an answer that is neither y nor n', async () => {
    const { page, errors } = await openPage(session.browser, session.address('file'));
    await waitForRows(page, [kQuestion]);
    await answer(page, 'q');
    await waitForRows(page, [[16, 'Please press y or n']]);
    const made = await oscillatorsAfter(page);
    assert.equal(made.length, 1, JSON.stringify(made));
    assert.equal(made[0].type, 'square');
    assert.equal(made[0].frequency, 800);
    assert.ok(lastsAbout(made[0], 0.25), JSON.stringify(made[0]));
    assert.deepEqual(errors, []);
  });

  it('makes no OscillatorNode with ?sound=off until the control turns sound on', async () => {
    const { page, errors } = await openPage(session.browser, session.address('file', '?sound=off'));
    await waitForRows(page, [kQuestion]);
    await answer(page, 'q');
    await waitForRows(page, [[16, 'Please press y or n']]);
    assert.equal((await oscillatorsAfter(page)).length, 0, 'a sound with sound off');

    await page.click('#sound');
    await answer(page, 'q');
    await page
      .waitForFunction(() => window.__webTestLog.oscillators.length > 0, { timeout: 5_000 })
      .catch(() => assert.fail('no sound after #sound turned it on'));
    assert.deepEqual(
      (await oscillatorsAfter(page)).map((o) => o.frequency),
      [800],
    );

    await page.click('#sound');
    await answer(page, 'q');
    assert.equal((await oscillatorsAfter(page)).length, 1, 'a sound after #sound turned it off again');
    assert.deepEqual(errors, []);
  });
});
