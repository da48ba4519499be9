// The Tutorial Directory's choice of Lesson One's main part on the page, as a learner takes it from
// the start: tutor answered, the title card, the directory, then 3. The Document Directory comes in
// colour after a yes and mapped for monochrome after a no, the address carries the block with the
// adapter check; and once the learner has ended the lesson and left, Start again starts from the
// beginning.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { cellFaults, openPage, waitForRows } from './support/screen.mjs';
import { playLesson } from './support/lesson_places.mjs';
import { decodeState, zeroBlock } from './support/state_block.mjs';
import { browserSession } from './support/web_page.mjs';

const kAddressOf = (page) => page.evaluate(() => location.search);

describe('the directory', { concurrency: true }, () => {
  const session = browserSession();

  const cases = [
    { answer: 'y', monitor: 1, frame: 6, status: 14 },
    { answer: 'n', monitor: 0, frame: 7, status: 15 },
  ];
  for (const c of cases) {
    it(`starts the main part in the colours the opening leaves (answered ${c.answer}), and Start again starts from tutor`, async () => {
      const { page, errors } = await openPage(session.browser, session.address('http'));
      await waitForRows(page, [[14, 'Are you using a color monitor? ']]);
      await page.keyboard.type(c.answer);
      await page.keyboard.press('Enter');
      await waitForRows(page, [[9, 'Z E W P']]);
      await page.keyboard.press(' ');
      await waitForRows(page, [
        [12, '3   Lesson One    from the Document Directory'],
        [19, 'Press the number of your choice.'],
      ]);
      await page.keyboard.type('3');
      await waitForRows(page, [
        [2, 'ZU RUZE VERADIDAZU'],
        [10, 'The Document Directory has appeared.'],
      ]);

      const address = new URLSearchParams(await kAddressOf(page));
      assert.equal(address.get('program'), 'LSN1B');
      assert.deepEqual(decodeState(address.get('state') ?? ''), {
        block: { ...zeroBlock(), ProgramName: 'menu', TutorFlag: 1, ColorMonitor: c.monitor, ColorAdapter: 1 },
      });
      assert.deepEqual(await cellFaults(page, { row: 2, column: 1, length: 79, fg: c.frame, bg: 0 }), []);
      assert.deepEqual(await cellFaults(page, { row: 4, column: 1, length: 70, fg: c.status, bg: 0 }), []);

      // Ended at the tour's first "Press any key to continue.", back in the directory, and out.
      await playLesson(page, 'LSN1B', 2);
      await page.keyboard.press('Escape');
      await waitForRows(page, [[1, 'Do you want to end this lesson?']]);
      await page.keyboard.press('Enter');
      await waitForRows(page, [[19, 'Press the number of your choice.']]);
      await page.keyboard.type('2');
      await page.waitForSelector('#restart', { visible: true, timeout: 5_000 });
      await page.click('#restart');
      await waitForRows(page, [[14, 'Are you using a color monitor? ']]);
      assert.equal(await kAddressOf(page), '?program=tutor');
      assert.deepEqual(errors, []);
      await page.close();
    });
  }
});
