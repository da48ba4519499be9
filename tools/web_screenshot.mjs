// Takes the README's picture of the page: headless Chromium plays LSN1B to the complete Main
// Menu screen and saves the window as a PNG.
// Usage: node tools/web_screenshot.mjs OUT.png
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { launchChromium } from '../tests/web/support/chromium.mjs';
import { waitForRows } from '../tests/web/support/screen.mjs';
import { encodeState, zeroBlock } from '../tests/web/support/state_block.mjs';
import { kWebFolder } from '../tests/web/support/web_page.mjs';

const out = process.argv[2];
if (!out) {
  console.error('usage: node tools/web_screenshot.mjs OUT.png');
  process.exit(2);
}

// As LSN1B receives the block in the lesson: a colour monitor and a colour adapter.
const block = encodeState({ ...zeroBlock(), ProgramName: 'logo', ColorMonitor: 1, ColorAdapter: 1, TutorFlag: 1 });
const chromium = await launchChromium();
try {
  const page = await chromium.browser.newPage();
  await page.setViewport({ width: 960, height: 780 });
  await page.goto(`${pathToFileURL(path.join(kWebFolder, 'index.html')).href}?program=LSN1B&state=${block}`);
  await waitForRows(page, [[2, 'ZU RUZE VERADIDAZU']]);
  await page.keyboard.type('  x   xx x');
  await waitForRows(page, [[21, ' Edit  Print  Create']]);
  await page.keyboard.type('xx');
  await waitForRows(page, [[19, "Press any other key when you've finished."]]);
  await page.keyboard.type('x');
  await waitForRows(page, [[18, 'Press any key to continue.']]);
  // Two frames, so the canvas shows what the text does.
  await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
  await page.screenshot({ path: out });
} finally {
  await chromium.close();
}
