// The whole set in a real browser with real key presses, once from the file system with the
// all-zero block of a bare address, once from a web server with a block given in the address.
import { readFileSync } from 'node:fs';
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { openPage, screenLines, waitForRows } from './support/screen.mjs';
import { encodeState, zeroBlock } from './support/state_block.mjs';
import { playWalk, waitForTitleEnding } from './support/walk_player.mjs';
import { browserSession, walkOfTheSet } from './support/web_page.mjs';

const checks = JSON.parse(readFileSync(new URL('./checks_along_the_walk.json', import.meta.url), 'utf8'));
const walk = walkOfTheSet();

// Values in fields no program writes, and a pacing factor that Lesson One must set back to 1.
function givenBlock() {
  return { ...zeroBlock(), Reserved1: [0x5a, 0xa5, 0x01, 0xfe], Reserved2: [0x80, 0x7f, 0xc3, 0x3c], PacingFactor: 3 };
}

describe('Lesson One in the browser', () => {
  const session = browserSession();

  it('plays the whole set from the file system, from tutor to the end, and starts again', async () => {
    const { page, errors } = await openPage(session.browser, session.address('file'));
    await playWalk(page, walk, checks, zeroBlock());
    // The end leaves the screen as menu left it; restart starts tutor with an all-zero block.
    assert.ok(
      (await screenLines(page)).every((line) => line.trim() === ''),
      'the screen after the end',
    );
    await page.click('#restart');
    await waitForRows(page, [[14, 'Are you using a color monitor? ']]);
    await waitForTitleEnding(page, 'tutor');
    await page.keyboard.type('n');
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => new URLSearchParams(location.search).get('program') === 'logo', {
      timeout: 5_000,
    });
    const block = { ...zeroBlock(), ProgramName: 'tutor', TutorFlag: 1 };
    assert.equal(await page.evaluate(() => location.search), `?program=logo&state=${encodeState(block)}`);
    assert.deepEqual(errors, []);
  });

  it('plays the whole set from a web server with the block given in the address', async () => {
    const { page, errors } = await openPage(
      session.browser,
      session.address('http', `?program=tutor&state=${encodeState(givenBlock())}`),
    );
    await playWalk(page, walk, checks, givenBlock());
    assert.deepEqual(errors, []);
  });
});
