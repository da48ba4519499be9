// What the page's address starts: a program and its block by the rules of ZEWP_TUTORIAL_STATE,
// refused with one line when malformed; and the address a hand-over leaves, which a reload
// starts again.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { openPage, pause, recorded, waitForRows } from './support/screen.mjs';
import { encodeState, zeroBlock } from './support/state_block.mjs';
import { waitForTitleEnding } from './support/walk_player.mjs';
import { kOrigins, browserSession } from './support/web_page.mjs';

const kValid = encodeState({ ...zeroBlock(), ProgramName: 'LSN1X', ColorMonitor: 1 });

const kRefused = [
  { what: 'an unknown program', search: '?program=nosuch', names: 'nosuch' },
  { what: 'a program name in the wrong case', search: '?program=lsn1x', names: 'lsn1x' },
  { what: 'a block that is not hexadecimal', search: '?program=tutor&state=zz', names: 'state' },
  { what: 'a block of odd length', search: `?program=tutor&state=${kValid.slice(0, -1)}`, names: 'state' },
  { what: 'a block shorter than 24 bytes', search: `?program=tutor&state=${kValid.slice(0, 46)}`, names: 'state' },
  { what: 'a block whose name does not fit', search: `?program=tutor&state=${kValid.slice(0, -2)}`, names: 'state' },
  { what: 'an empty block', search: '?program=menu&state=', names: 'state' },
  // Its override shown as an escape, not reversing the line.
  { what: 'a name with a bidirectional override', search: '?program=%E2%80%AEX1NSL', names: '"\\u202eX1NSL"' },
];

// The line's own text, without the link back to the start that follows it.
async function errorLine(page) {
  return page.$eval('#error', (element) => ({
    text: [...element.childNodes]
      .filter((node) => node.nodeType === Node.TEXT_NODE)
      .map((node) => node.textContent)
      .join(''),
    shown: element.offsetParent !== null || element.getClientRects().length > 0,
  }));
}

describe('the address', { concurrency: true }, () => {
  const session = browserSession();

  for (const origin of kOrigins) {
    it(`refuses what the terminal programs refuse, with one line and nothing running (${origin})`, async () => {
      for (const refused of kRefused) {
        const where = `${refused.what} (${refused.search})`;
        const { page, errors } = await openPage(session.browser, session.address(origin, refused.search));
        await page
          .waitForFunction(() => document.getElementById('error')?.textContent.trim() !== '', { timeout: 5_000 })
          .catch(() => assert.fail(`${where}: #error stays empty`));
        const line = await errorLine(page);
        assert.ok(line.shown, `${where}: #error is not shown`);
        assert.ok(
          !/[\r\n]/.test(line.text.trim()),
          `${where}: #error has more than one line: ${JSON.stringify(line.text)}`,
        );
        assert.ok(
          line.text.toLowerCase().includes(refused.names.toLowerCase()),
          `${where}: #error does not name ${refused.names}: ${line.text}`,
        );
        // Keys reach nothing: the screen stays blank, no sound, the address as it was.
        await page.keyboard.type('y1 ');
        await page.keyboard.press('Enter');
        await pause(500);
        const text = await page.$eval('#screen-text', (element) => element.textContent);
        assert.equal(text.trim(), '', `${where}: the screen text is not blank`);
        const log = await recorded(page);
        assert.deepEqual([log.oscillators.length, log.addressChanges.length], [0, 0], `${where}: something ran`);
        assert.equal(await page.evaluate(() => location.search), refused.search, `${where}: the address changed`);
        assert.deepEqual(errors, [], `${where}: uncaught errors`);
        await page.close();
      }
    });
  }

  // From the file system only: a web server refuses a request line this long before the page loads.
  it('refuses a program name or block over 4 KiB with the one line, whatever its length (file)', async () => {
    const cases = [
      {
        what: 'a block of 300,000 characters',
        search: `?program=LSN1X&state=${'0'.repeat(300_000)}`,
        names: 'state block',
      },
      { what: 'a block of 4 KiB and one', search: `?state=${'a'.repeat(4097)}`, names: 'state block' },
      { what: 'a name of 300,000 characters', search: `?program=${'x'.repeat(300_000)}`, names: 'program name' },
    ];
    for (const { what, search, names } of cases) {
      const { page, errors } = await openPage(session.browser, session.address('file', search));
      const faults = [];
      page.on('console', (message) => {
        if (/RuntimeError|out of bounds/.test(message.text())) faults.push(message.text());
      });
      await page
        .waitForFunction(() => document.getElementById('error')?.textContent.trim() !== '', { timeout: 5_000 })
        .catch(() => assert.fail(`${what}: #error stays empty`));
      const line = await errorLine(page);
      assert.ok(line.shown, `${what}: #error is not shown`);
      assert.equal(line.text.trim(), `The address is too long: its ${names} is over 4 KiB.`, what);
      await page.keyboard.type('y ');
      await pause(300);
      assert.equal(
        (await page.$eval('#screen-text', (element) => element.textContent)).trim(),
        '',
        `${what}: something ran`,
      );
      assert.deepEqual([errors, faults], [[], []], `${what}: faults`);
      await page.close();
    }
  });

  it('takes the block in upper-case hexadecimal too, as the terminal programs do', async () => {
    const { page, errors } = await openPage(
      session.browser,
      session.address('file', `?program=LSN1X&state=${kValid.toUpperCase()}`),
    );
    await waitForRows(page, [[3, 'L E S S O N   O N E']]);
    await waitForTitleEnding(page, 'LSN1X');
    assert.equal((await errorLine(page)).text.trim(), '');
    assert.deepEqual(errors, []);
  });

  it('is started again by a reload after a hand-over, and a key sent with the hand-over key reaches the next program', async () => {
    const { page, errors } = await openPage(session.browser, session.address('http'));
    await waitForRows(page, [[14, 'Are you using a color monitor? ']]);
    await page.keyboard.type('y');
    await waitForRows(page, [[14, 'Are you using a color monitor? y']]);
    // Return from the row of key buttons under the screen.
    const buttons = await page.$$eval('#keys button', (all) => all.map((button) => button.textContent.trim()));
    const returnButton = buttons.findIndex((label) => /return/i.test(label));
    assert.ok(returnButton >= 0, `no Return among the key buttons: ${JSON.stringify(buttons)}`);
    await (await page.$$('#keys button'))[returnButton].click();
    const tutorBlock = { ...zeroBlock(), ProgramName: 'tutor', TutorFlag: 1, ColorMonitor: 1 };
    await page.waitForFunction(() => new URLSearchParams(location.search).get('program') === 'logo', {
      timeout: 5_000,
    });
    assert.equal(await page.evaluate(() => location.search), `?program=logo&state=${encodeState(tutorBlock)}`);

    await page.reload({ waitUntil: 'load' });
    await waitForRows(page, [[9, 'Z E W P']]);
    await waitForTitleEnding(page, 'logo');
    // Space ends the card; the 1, sent with it without waiting, is for menu. (Chromium hands the
    // page the second key only once the first one's work is done, here just after menu starts.)
    await Promise.all([page.keyboard.press(' '), page.keyboard.press('1')]);
    await waitForRows(page, [[3, 'L E S S O N   O N E']]);
    await waitForTitleEnding(page, 'LSN1X');
    const changes = (await recorded(page)).addressChanges.map((change) => new URL(change.url).search);
    assert.deepEqual(changes, [
      `?program=menu&state=${encodeState({ ...tutorBlock, ProgramName: 'logo' })}`,
      `?program=LSN1X&state=${encodeState({ ...tutorBlock, ProgramName: 'menu' })}`,
    ]);
    assert.deepEqual(errors, []);
  });
});
