// The page where a GPU composites it (SwiftShader's, so that any machine has one): what the
// window shows of the canvas's small changes. A canvas the compositor takes its changes from
// late, or never, shows a cursor that does not blink though the canvas's own pixels do.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { cursor, openPage, phaseLengths, median, sampleShownCell, waitForRows } from './support/screen.mjs';
import { browserSession } from './support/web_page.mjs';

describe('the page composited by a GPU', () => {
  const session = browserSession({ gpuCompositing: true });

  it("shows the cursor blinking at tutor's question, whole pixel rows at its beat", async () => {
    const systemInfo = await (await session.browser.target().createCDPSession()).send('SystemInfo.getInfo');
    assert.equal(systemInfo.gpu.featureStatus.gpu_compositing, 'enabled', 'Chromium does not composite with a GPU');
    const { page, errors } = await openPage(session.browser, session.address('http'));
    await waitForRows(page, [[14, 'Are you using a color monitor? ']]);
    const place = await cursor(page);
    assert.deepEqual([place.row, place.column, place.visible], [14, 32, 'true']);
    // The question is light grey on black, and so is the cursor.
    const samples = await sampleShownCell(page, place.row, place.column, 'aaaaaa', 1_600);
    const shown = samples.map((sample) => sample.lit.length > 0);
    assert.ok(
      shown.includes(true) && shown.includes(false),
      `the window's cursor does not blink (${samples.length} frames)`,
    );
    assert.ok(
      samples.every((sample) => !sample.partial),
      'a frame shows a pixel row of the cursor only partly lit',
    );
    const typical = median(phaseLengths(samples, (sample) => sample.lit.length > 0));
    assert.ok(typical >= 100 && typical <= 170, `cursor phases of about ${Math.round(typical)} ms, not about 133`);
    assert.deepEqual(errors, []);
    await page.close();
  });
});
