// The page for a learner with a screen reader or the keyboard alone: no violation that axe-core
// finds, a live region of its own that says what changed once the screen settles, and the focus
// keys left to the browser.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { axeViolations, kPlaces, kPlaceStarts, playLesson, startOf } from './support/lesson_places.mjs';
import { openPage, pause, recorded, waitForRows } from './support/screen.mjs';
import { browserSession } from './support/web_page.mjs';

// Every text the announcer takes, in order, watched from the document's start: the first words may
// come before the document has loaded.
function recordAnnouncements() {
  const heard = [];
  Object.defineProperty(window, '__announced', { value: heard });
  new MutationObserver((records) => {
    const region = document.getElementById('announcer');
    if (region && records.some((record) => region.contains(record.target))) heard.push(region.textContent);
  }).observe(document, { childList: true, characterData: true, subtree: true });
}

const announced = (page) => page.evaluate(() => [...window.__announced]);
const kDrawing = /[\u2500-\u259f]/;

// What a screen reader is given of the page: every node of the browser's accessibility tree that
// is not left out, each with its role, name, description and properties; the focused one inside
// the document; and whether the screen's text is among them.
async function accessibilityTree(page) {
  const client = await page.createCDPSession();
  try {
    await client.send('Accessibility.enable');
    const { nodes } = await client.send('Accessibility.getFullAXTree');
    const read = (node) => ({
      role: node.role?.value,
      name: node.name?.value ?? '',
      description: node.description?.value ?? '',
      properties: Object.fromEntries((node.properties ?? []).map((p) => [p.name, p.value.value])),
    });
    const shown = nodes.filter((node) => !node.ignored).map(read);
    const { root } = await client.send('DOM.getDocument', { depth: 0 });
    const { nodeId } = await client.send('DOM.querySelector', { nodeId: root.nodeId, selector: '#screen-text' });
    const { node: mirror } = await client.send('DOM.describeNode', { nodeId });
    const mirrorShown = nodes.some((node) => node.backendDOMNodeId === mirror.backendNodeId && !node.ignored);
    return {
      shown,
      focused: shown.find((node) => node.properties.focused && node.role !== 'RootWebArea'),
      mirrorShown,
    };
  } finally {
    await client.detach();
  }
}

describe('access', { concurrency: true }, () => {
  const session = browserSession();

  for (const [place, reach] of Object.entries(kPlaces)) {
    it(`has no violation axe-core finds at ${place}`, async () => {
      const { page, errors } = await openPage(session.browser, session.address('http', kPlaceStarts[place]));
      await reach(page);
      await pause(200);
      assert.deepEqual(await axeViolations(page), []);
      assert.deepEqual(errors, []);
      await page.close();
    });
  }

  // A screen reader passes every key to the page while the focus is at a text field that takes
  // typing (Orca and NVDA switch to focus mode there by themselves); elsewhere its own browsing
  // keys win. The screen's text is there only as the live region says it.
  for (const [place, reach] of Object.entries(kPlaces)) {
    it(`gives a screen reader the focus at a text field, the screen as a picture and none of its text at ${place}`, async () => {
      const { page, errors } = await openPage(session.browser, session.address('http', kPlaceStarts[place]));
      await reach(page);
      await pause(300);
      const { shown, focused, mirrorShown } = await accessibilityTree(page);
      const where = `${place}: ${JSON.stringify(focused)}`;
      if (place === 'the ended page') {
        assert.deepEqual([focused?.role, focused?.name], ['button', 'The tutorial has ended. Start again'], where);
      } else {
        assert.equal(focused?.role, 'textbox', where);
        assert.equal(focused.properties.editable, 'plaintext', where);
        assert.notEqual(focused.properties.readonly, true, where);
        assert.equal(focused.name, 'Type here for the tutorial', where);
      }
      assert.ok(
        shown.some((node) => node.role === 'image' && /screen/.test(node.name)),
        `${place}: no picture of the screen with its name`,
      );
      assert.equal(mirrorShown, false, `${place}: the screen's text is read as a copy of the screen`);
      const symbols = shown.filter((node) => kDrawing.test(node.name) || kDrawing.test(node.description));
      assert.deepEqual(symbols, [], `${place}: drawing characters are given to the screen reader`);
      assert.deepEqual(errors, []);
      await page.close();
    });
  }

  it('announces a new screen once, as words, and not the echo of what the learner types', async () => {
    const { page, errors } = await openPage(session.browser, session.address('file', startOf('LSN1X')), (page) =>
      page.evaluateOnNewDocument(recordAnnouncements),
    );
    await waitForRows(page, [
      [3, 'L E S S O N   O N E'],
      [23, 'Press any key to continue.'],
    ]);
    await pause(400);
    const opening = await announced(page);
    assert.equal(opening.length, 1, `the opening of the lesson: ${JSON.stringify(opening)}`);
    assert.match(opening[0], /^LESSON ONE$/m);
    assert.match(opening[0], /Press any key to continue\./);
    assert.doesNotMatch(opening[0], kDrawing);

    await playLesson(page, 'LSN1X', 7);
    await waitForRows(page, [[21, 'C>']]);
    await pause(300);
    const before = (await announced(page)).length;
    for (const character of 'cd\\zewp') {
      await page.keyboard.type(character);
      await pause(200);
    }
    await waitForRows(page, [[10, '2. Press the RETURN (◄─┘) key.']]);
    await pause(300);
    const typing = (await announced(page)).slice(before);
    assert.ok(typing.length >= 1, 'the answer to the typing is not announced');
    assert.ok(
      typing.every((text) => !/C>c/.test(text)),
      `the typing is announced again: ${JSON.stringify(typing)}`,
    );
    assert.equal(typing.at(-1), '2. Press the Return key.');
    assert.equal(
      await page.$eval('#screen-text', (element) => element.getAttribute('aria-live')),
      null,
      '#screen-text is live',
    );
    assert.deepEqual(errors, []);
    await page.close();
  });

  it('says a wrong key, and at the end gives the focus to "Start again", which says the end', async () => {
    const { page, errors } = await openPage(session.browser, session.address('file', startOf('menu')), (page) =>
      page.evaluateOnNewDocument(recordAnnouncements),
    );
    await waitForRows(page, [[19, 'Press the number of your choice.']]);
    await pause(400);
    const before = (await announced(page)).length;
    await page.keyboard.type('x');
    await pause(400);
    assert.deepEqual(
      (await announced(page)).slice(before).map((text) => text.trim()),
      ['Wrong key.'],
      'a key the menu does not take',
    );
    await page.keyboard.type('2');
    await page.waitForSelector('#restart', { visible: true, timeout: 5_000 });
    await pause(400);
    // Said once, before the button, as the start of the focused button's name: the live region,
    // which a screen reader says after the focus, says nothing more.
    assert.equal(await page.$eval('#announcer', (element) => element.textContent), '');
    assert.equal(await page.evaluate(() => document.activeElement?.id), 'restart', 'the focus after the end');
    assert.equal((await accessibilityTree(page)).focused?.name, 'The tutorial has ended. Start again');
    await page.keyboard.press('Enter');
    await waitForRows(page, [[14, 'Are you using a color monitor? ']]);
    await pause(400);
    assert.match(
      await page.$eval('#announcer', (element) => element.textContent),
      /Are you using a color monitor\?/,
      'the first screen after "Start again"',
    );
    assert.deepEqual(errors, []);
    await page.close();
  });

  it('says again that a held pause waits for Space after No at the end-lesson question', async () => {
    const { page, errors } = await openPage(
      session.browser,
      session.address('file', startOf('LSN1B', '&pauses=hold')),
      (page) => page.evaluateOnNewDocument(recordAnnouncements),
    );
    const kHeld = 'Press Space to go on.';
    const lastSaid = async () => ((await announced(page)).at(-1) ?? '').trim();
    await waitForRows(page, [[10, 'The Document Directory has appeared.']]);
    await pause(400);
    assert.match(await lastSaid(), /Press Space to go on\.$/, "the held pause's words at its start");
    await page.keyboard.press('Escape');
    await waitForRows(page, [[1, 'Do you want to end this lesson?']]);
    await pause(400);
    assert.match(await lastSaid(), /^Do you want to end this lesson\?/);
    await page.keyboard.press('Escape');
    await page.waitForFunction(() => document.getElementById('screen-text').textContent.split('\n')[0].trim() === '', {
      timeout: 5_000,
    });
    await pause(400);
    assert.equal(await lastSaid(), kHeld, 'the held pause after No');
    assert.deepEqual(errors, []);
    await page.close();
  });

  it('leaves Tab and Shift+Tab to the browser: from the screen to the Sound control and back', async () => {
    const { page, errors } = await openPage(session.browser, session.address('file'));
    await waitForRows(page, [[14, 'Are you using a color monitor? ']]);
    const focused = () => page.evaluate(() => document.activeElement?.id || document.activeElement?.textContent.trim());
    assert.equal(await focused(), 'typing', "the screen's typing field has no focus at the start");
    const ring = await page.$eval('#monitor', (element) => getComputedStyle(element).outlineStyle);
    assert.notEqual(ring, 'none', 'no focus ring around the focused screen');
    const path = [];
    for (let i = 0; i < 10 && (await focused()) !== 'sound'; ++i) {
      await page.keyboard.press('Tab');
      path.push(await focused());
    }
    assert.equal(path.at(-1), 'sound', `Tab did not reach the Sound control: ${path.join(', ')}`);
    assert.ok(path.includes('Return'), `Tab passed the key buttons by: ${path.join(', ')}`);
    for (let i = 0; i < 10 && (await focused()) !== 'typing'; ++i) {
      await page.keyboard.down('Shift');
      await page.keyboard.press('Tab');
      await page.keyboard.up('Shift');
    }
    assert.equal(await focused(), 'typing', "Shift+Tab did not come back to the screen's typing field");
    // The lesson saw none of it, and takes its keys again.
    assert.equal((await recorded(page)).oscillators.length, 0, 'a wrong-key sound for a focus key');
    await page.keyboard.type('y');
    await waitForRows(page, [[14, 'Are you using a color monitor? y']]);
    assert.deepEqual(errors, []);
    await page.close();
  });
});
