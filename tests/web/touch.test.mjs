// The page on a phone and a tablet with touch (emulated): all of it in the window with nothing to
// scroll, the screen as wide as a phone in portrait, and a tap on the screen, a tap on a key
// button and typed text all reaching the lesson while the typing field keeps the focus, so that
// the system keyboard stays open; and a window that the system keyboard shrinks, with the screen
// still large and every key button and setting above the keyboard.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { nextFrame, openPage, waitForRows } from './support/screen.mjs';
import { browserSession } from './support/web_page.mjs';

// The share of the window's width, or of its height, that the screen must fill at the least.
const kDevices = [
  {
    what: 'a phone in portrait',
    viewport: { width: 390, height: 844, deviceScaleFactor: 3 },
    widthShare: 0.95,
    heightShare: 0,
  },
  {
    what: 'a phone in landscape',
    viewport: { width: 844, height: 390, deviceScaleFactor: 3 },
    widthShare: 0,
    heightShare: 0.9,
  },
  {
    what: 'a tablet in landscape',
    viewport: { width: 1024, height: 768, deviceScaleFactor: 2 },
    widthShare: 0,
    heightShare: 0.8,
  },
];

async function layout(page) {
  return page.evaluate(() => {
    const screen = document.getElementById('screen').getBoundingClientRect();
    const buttons = [...document.querySelectorAll('#keys button')].map((button) => button.getBoundingClientRect());
    const controls = [
      ...buttons,
      ...[...document.querySelectorAll('.setting')].map((setting) => setting.getBoundingClientRect()),
    ];
    return {
      scrollWidth: document.scrollingElement.scrollWidth,
      scrollHeight: document.scrollingElement.scrollHeight,
      innerWidth,
      innerHeight,
      screen: { width: screen.width, height: screen.height, bottom: screen.bottom },
      smallestButton: Math.min(...buttons.map((box) => Math.min(box.width, box.height))),
      lowestButton: Math.max(...buttons.map((box) => box.bottom)),
      controlsInside: controls.every(
        (box) => box.left >= 0 && box.top >= 0 && box.right <= innerWidth && box.bottom <= innerHeight,
      ),
      hint: document.getElementById('touch-hint').hidden ? null : document.getElementById('touch-hint').textContent,
    };
  });
}

// The page in the window with nothing to scroll, the screen filling at least the device's shares
// of the window's width and height, and every key button a fingertip's size.
function assertFillsWindow(shape, device, where) {
  assert.ok(
    shape.scrollWidth <= shape.innerWidth && shape.scrollHeight <= shape.innerHeight,
    `${where}: the page scrolls`,
  );
  assert.ok(
    shape.screen.width >= device.widthShare * shape.innerWidth,
    `${where}: the screen is narrower than ${device.widthShare * 100} %`,
  );
  assert.ok(
    shape.screen.height >= device.heightShare * shape.innerHeight,
    `${where}: the screen is lower than ${device.heightShare * 100} %`,
  );
  assert.ok(shape.smallestButton >= 40, `${where}: a key button smaller than a fingertip`);
}

const focusedId = (page) => page.evaluate(() => document.activeElement?.id ?? null);

describe('touch', { concurrency: true }, () => {
  const session = browserSession();

  for (const device of kDevices) {
    it(`fits ${device.what} and takes taps and typing with the typing field keeping the focus`, async () => {
      const { page, errors } = await openPage(session.browser, session.address('http'), (page) =>
        page.setViewport({ ...device.viewport, isMobile: true, hasTouch: true }),
      );
      await waitForRows(page, [[14, 'Are you using a color monitor? ']]);
      const shape = await layout(page);
      const where = `${device.what}: ${JSON.stringify(shape)}`;
      assertFillsWindow(shape, device, where);
      assert.ok(shape.lowestButton <= shape.innerHeight, `${where}: a button below the window`);
      assert.ok(Math.abs(shape.screen.width / shape.screen.height - 4 / 3) < 0.01, `${where}: the screen is not 4:3`);
      assert.match(shape.hint ?? '', /tap the screen to type/i, `${where}: no hint to tap the screen`);

      const screen = await page.$('#screen');
      const box = await screen.boundingBox();
      await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
      assert.equal(await focusedId(page), 'typing', `${where}: a tap on the screen did not focus the typing field`);
      await page.keyboard.type('y');
      await waitForRows(page, [[14, 'Are you using a color monitor? y']]);
      const returnButton = await page.$('#keys button[data-key="Enter"]');
      const button = await returnButton.boundingBox();
      await page.touchscreen.tap(button.x + button.width / 2, button.y + button.height / 2);
      await waitForRows(page, [[9, 'Z E W P']]);
      assert.equal(await focusedId(page), 'typing', `${where}: a tap on a key button took the focus`);
      await page.keyboard.type(' ');
      await waitForRows(page, [[19, 'Press the number of your choice.']]);
      assert.equal(await focusedId(page), 'typing', `${where}: typing moved the focus`);
      assert.deepEqual(errors, []);
      await page.close();
    });
  }

  // The system keyboard takes the lower part of the window once the typing field has the focus.
  // At the least, the screen keeps this share of the window's width in portrait, and in landscape,
  // where a 4:3 screen that wide could not be so low, this share of its height.
  const kShrunk = [
    {
      what: 'a small phone in portrait',
      viewport: { width: 360, height: 740, deviceScaleFactor: 3 },
      keyboardHeight: 388,
      widthShare: 0.6,
      heightShare: 0,
    },
    {
      what: 'a phone in landscape',
      viewport: { width: 740, height: 360, deviceScaleFactor: 3 },
      keyboardHeight: 160,
      widthShare: 0,
      heightShare: 0.9,
    },
  ];
  for (const device of kShrunk) {
    it(`keeps the screen large and every key button and setting in the window, ${device.what} with its keyboard open`, async () => {
      const { page, errors } = await openPage(session.browser, session.address('http'), (page) =>
        page.setViewport({ ...device.viewport, isMobile: true, hasTouch: true }),
      );
      await waitForRows(page, [[14, 'Are you using a color monitor? ']]);
      const screen = await (await page.$('#screen')).boundingBox();
      await page.touchscreen.tap(screen.x + screen.width / 2, screen.y + screen.height / 2);
      await page.setViewport({
        ...device.viewport,
        height: device.viewport.height - device.keyboardHeight,
        isMobile: true,
        hasTouch: true,
      });
      await page.waitForFunction(
        (height) => innerHeight === height,
        { timeout: 5_000 },
        device.viewport.height - device.keyboardHeight,
      );
      await nextFrame(page);
      const shape = await layout(page);
      const where = `${device.what}: ${JSON.stringify(shape)}`;
      assert.ok(shape.controlsInside, `${where}: a key button or a setting outside the window`);
      assertFillsWindow(shape, device, where);
      assert.equal(await focusedId(page), 'typing', `${where}: the typing field lost the focus`);
      await page.keyboard.type('y');
      await waitForRows(page, [[14, 'Are you using a color monitor? y']]);
      assert.deepEqual(errors, []);
      await page.close();
    });
  }
});
