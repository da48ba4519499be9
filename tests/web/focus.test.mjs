// The focus stays with the lesson: a click or a tap on a setting's word changes it and leaves the
// focus where it was; a key typed while a key button or a setting has the keyboard focus reaches
// the lesson, but Tab and the key that operates the control stay theirs; and what an input method
// composes is taken once, as it is committed.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { cursor, openPage, rowText, waitForRows } from './support/screen.mjs';
import { browserSession } from './support/web_page.mjs';

const kQuestion = [14, 'Are you using a color monitor? '];
const kAnswerColumn = kQuestion[1].length + 1;

const focusedId = (page) => page.evaluate(() => document.activeElement?.id || document.activeElement?.tagName || null);
const addressHas = (page, name) => page.evaluate((wanted) => new URLSearchParams(location.search).get(wanted), name);

// The middle of a setting's word: the label's text beside its box.
async function wordOf(page, setting) {
  return page.$eval(`#${setting}`, (input) => {
    const range = document.createRange();
    range.selectNodeContents(input.parentElement);
    range.setStartAfter(input);
    const box = range.getBoundingClientRect();
    return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
  });
}

describe('focus', { concurrency: true }, () => {
  const session = browserSession();

  for (const device of [
    {
      what: 'by a click',
      viewport: { width: 1280, height: 900 },
      at: (page, point) => page.mouse.click(point.x, point.y),
      focus: 'typing',
    },
    {
      what: 'by a tap on a phone',
      viewport: { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
      at: (page, point) => page.touchscreen.tap(point.x, point.y),
      focus: 'typing',
    },
  ]) {
    it(`changes a setting at its word ${device.what}, the focus left where it was`, async () => {
      const { page, errors } = await openPage(session.browser, session.address('http'), (page) =>
        page.setViewport(device.viewport),
      );
      await waitForRows(page, [kQuestion]);
      if (device.focus === 'typing') {
        const screen = await (await page.$('#screen')).boundingBox();
        await device.at(page, { x: screen.x + screen.width / 2, y: screen.y + screen.height / 2 });
      }
      assert.equal(await focusedId(page), device.focus);
      for (const [setting, name, after] of [
        ['sound', 'sound', 'off'],
        ['pauses', 'pauses', 'hold'],
      ]) {
        await device.at(page, await wordOf(page, setting));
        assert.equal(
          await page.$eval(`#${setting}`, (input) => input.checked),
          setting === 'pauses',
          `${setting} did not change`,
        );
        assert.equal(await addressHas(page, name), after);
        assert.equal(await focusedId(page), device.focus, `${setting} took the focus`);
      }
      // The next key is the lesson's, and does not turn the sound back on.
      await page.keyboard.type('y');
      await waitForRows(page, [[14, kQuestion[1] + 'y']]);
      assert.equal(await page.$eval('#sound', (input) => input.checked), false);
      assert.deepEqual(errors, []);
      await page.close();
    });
  }

  it('gives the lesson the keys typed at a focused control, all but Tab and the key that operates it', async () => {
    const { page, errors } = await openPage(session.browser, session.address('file'));
    await waitForRows(page, [kQuestion]);
    // At the Sound control: a letter is the lesson's, Space turns the sound off and is not typed.
    await page.focus('#sound');
    await page.keyboard.type('y');
    await waitForRows(page, [[14, kQuestion[1] + 'y']]);
    await page.keyboard.press(' ');
    await page.waitForFunction(() => !document.getElementById('sound').checked, { timeout: 5_000 });
    assert.equal((await cursor(page)).column, kAnswerColumn + 1, 'Space reached the lesson');
    // At the Space button: Backspace is the lesson's; Tab moves on.
    await page.focus('#keys button[data-key=" "]');
    await page.keyboard.press('Backspace');
    await page.waitForFunction(
      (column) => Number(document.getElementById('screen-text').dataset.cursorColumn) === column,
      { timeout: 5_000 },
      kAnswerColumn,
    );
    await page.keyboard.press('Tab');
    assert.equal(await focusedId(page), 'sound', 'Tab did not move on from the last key button');
    await page.keyboard.down('Shift');
    await page.keyboard.press('Tab');
    await page.keyboard.up('Shift');
    assert.equal(await page.evaluate(() => document.activeElement.dataset.key), ' ', 'Shift+Tab did not move back');
    assert.equal((await cursor(page)).column, kAnswerColumn, 'Tab reached the lesson');
    // At the Return button: n is the lesson's, and Enter operates the button: the answer is taken.
    await page.focus('#keys button[data-key="Enter"]');
    await page.keyboard.type('n');
    await waitForRows(page, [[14, kQuestion[1] + 'n']]);
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => new URLSearchParams(location.search).get('program') === 'logo', {
      timeout: 5_000,
    });
    assert.deepEqual(errors, []);
    await page.close();
  });

  it('takes what an input method composes once, as it is committed', async () => {
    const { page, errors } = await openPage(session.browser, session.address('file'));
    await waitForRows(page, [kQuestion]);
    await page.focus('#typing');
    const input = await page.createCDPSession();
    await input.send('Input.imeSetComposition', { text: 'c', selectionStart: 1, selectionEnd: 1 });
    await input.send('Input.imeSetComposition', { text: 'cd', selectionStart: 2, selectionEnd: 2 });
    assert.equal(await rowText(page, 14), kQuestion[1].trimEnd(), 'a key while composing');
    await input.send('Input.insertText', { text: 'cd' });
    await waitForRows(page, [[14, kQuestion[1] + 'cd']]);
    await page.keyboard.type('x');
    await waitForRows(page, [[14, kQuestion[1] + 'cdx']]);
    assert.equal(await rowText(page, 14), kQuestion[1] + 'cdx');
    assert.deepEqual(errors, []);
    await page.close();
  });
});
