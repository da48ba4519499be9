// Plays the walk of Lesson One through the whole set (as lesson_walk writes it) on a loaded page
// with real key presses, checking at each step what the screen text, the canvas, the sounds and
// the address show: the walk's own rows and hand-overs, and what checks_along_the_walk.json adds.
import assert from 'node:assert/strict';
import {
  cellFaults,
  cursor,
  kColumns,
  kPalette,
  kRows,
  median,
  nextFrame,
  paletteFaults,
  pause,
  phaseLengths,
  recorded,
  sampleCells,
  sampleShownCell,
  screenDump,
  screenLines,
  waitForRows,
} from './screen.mjs';
import { lastsAbout, toneLengths } from './sounds.mjs';
import { decodeState, encodeState } from './state_block.mjs';

const kSoundSettle = 300; // ms after a sound in which no other may start

export async function pressKeys(page, keys = []) {
  for (const key of keys) {
    if (key.type !== undefined) await page.keyboard.type(key.type);
    else await page.keyboard.press(key.press);
  }
}

export async function waitForTitleEnding(page, name, timeout = 5_000) {
  try {
    await page.waitForFunction((wanted) => document.title.endsWith(wanted), { polling: 'raf', timeout }, name);
  } catch {
    assert.fail(`document.title "${await page.title()}" does not end with ${name}`);
  }
}

// The screen text's shape, and every pixel of the canvas in the palette.
export async function checkWholeScreen(page, where) {
  const lines = await screenLines(page);
  assert.equal(lines.length, kRows, `${where}: the screen text has ${lines.length} lines`);
  lines.forEach((line, i) =>
    assert.equal([...line].length, kColumns, `${where}: line ${i + 1} is not 80 characters: "${line}"`),
  );
  await nextFrame(page);
  const pixels = await paletteFaults(page);
  assert.deepEqual([pixels.width, pixels.height], [640, 400], `${where}: the canvas's backing store`);
  assert.equal(
    pixels.count,
    0,
    `${where}: ${pixels.count} pixels not an opaque palette colour, e.g. ${pixels.examples.join('; ')}`,
  );
}

async function checkCells(page, step, where) {
  if (!step.cells) return;
  const place = await cursor(page);
  for (const run of step.cells) {
    const skip = place.visible === 'true' && place.row === run.row ? [place.column] : [];
    const faults = await cellFaults(page, run, skip);
    assert.deepEqual(faults, [], `${where}: cells ${JSON.stringify(run)}`);
  }
}

// All cells of the run with a glyph show it and hide it together, about 267 ms each way.
async function checkBlink(page, run, where) {
  const line = (await screenLines(page))[run.row - 1];
  const glyphs = [...line].slice(run.column - 1, run.column - 1 + run.length).map((c) => c !== ' ');
  const samples = await sampleCells(page, run, kPalette[run.fg], 1_600);
  const phases = samples.map(({ shown }) => {
    const states = new Set(shown.filter((_, i) => glyphs[i]));
    assert.equal(states.size, 1, `${where}: blinking cells out of phase: ${JSON.stringify(shown)}`);
    return [...states][0];
  });
  assert.ok(
    phases.includes(true) && phases.includes(false),
    `${where}: the blinking cells never ${phases.includes(true) ? 'hide' : 'show'} their glyphs`,
  );
  samples.forEach(({ shown }) =>
    shown.forEach((on, i) => assert.ok(glyphs[i] || !on, `${where}: a blank cell shows ${kPalette[run.fg]}`)),
  );
  const lengths = phaseLengths(
    samples.map((s, i) => ({ ...s, phase: phases[i] })),
    (s) => s.phase,
  );
  const typical = median(lengths);
  assert.ok(
    typical >= 235 && typical <= 300,
    `${where}: blink phases of ${lengths.map(Math.round).join(', ')} ms, not about 267`,
  );
}

// The cursor as the window shows it: whole pixel rows, two for each line of its shape, blinking
// twice as fast as blinking text, about 133 ms each way.
async function checkCursorLines(page, wanted, where) {
  const rows = [];
  for (let line = wanted.start; line <= wanted.stop; ++line) rows.push(2 * line, 2 * line + 1);
  const samples = await sampleShownCell(page, wanted.row, wanted.column, kPalette[wanted.fg], 1_600);
  for (const sample of samples) {
    assert.ok(!sample.partial, `${where}: the cursor cell has a row only partly lit`);
    assert.ok(
      sample.lit.length === 0 || sample.lit.join() === rows.join(),
      `${where}: the cursor lights pixel rows ${sample.lit.join()} rather than ${rows.join()}`,
    );
  }
  const shown = samples.map((s) => s.lit.length > 0);
  assert.ok(
    shown.includes(true) && shown.includes(false),
    `${where}: the cursor does not blink (${samples.length} frames)`,
  );
  const lengths = phaseLengths(samples, (s) => s.lit.length > 0);
  const typical = median(lengths);
  assert.ok(
    typical >= 100 && typical <= 170,
    `${where}: cursor phases of ${lengths.map(Math.round).join(', ')} ms, not about 133`,
  );
}

async function waitForLog(page, ready, what, timeout = 5_000) {
  try {
    await page.waitForFunction(ready, { polling: 'raf', timeout });
  } catch {
    assert.fail(`${what} did not come within ${timeout} ms; the screen:\n${await screenDump(page)}`);
  }
}

// The sounds the step's keys make, each one square-wave OscillatorNode; no other within a while.
async function checkSounds(page, before, wanted, where) {
  await waitForLog(
    page,
    `window.__webTestLog.oscillators.filter(o => o.stopWhen !== null).length >= ${before + wanted.length}`,
    `${where}: ${wanted.length} sound(s)`,
  );
  await pause(kSoundSettle);
  const made = (await recorded(page)).oscillators.slice(before);
  assert.equal(made.length, wanted.length, `${where}: OscillatorNodes made: ${JSON.stringify(made)}`);
  wanted.forEach((sound, i) => {
    const got = made[i];
    assert.equal(got.type, 'square', `${where}: sound ${i + 1}'s wave`);
    assert.equal(got.frequency, sound.frequency, `${where}: sound ${i + 1}'s frequency when started`);
    assert.ok(
      lastsAbout(got, sound.seconds),
      `${where}: sound ${i + 1} lasts ${JSON.stringify(toneLengths(got))} s, not ${sound.seconds}`,
    );
  });
  return before + made.length;
}

// The address after a hand-over: replaced (not pushed) while the screen still showed what the
// handing-over program left, naming the next program and carrying exactly the expected block.
async function checkHandOver(page, handOver, block, index, where) {
  await waitForLog(
    page,
    `window.__webTestLog.addressChanges.length > ${index}`,
    `${where}: the address change of the hand-over to ${handOver.to}`,
  );
  const change = (await recorded(page)).addressChanges[index];
  assert.equal(change.pushed, false, `${where}: the hand-over added a history entry`);
  const hex = encodeState(block);
  const search = new URL(change.url).search;
  assert.equal(search, `?program=${handOver.to}&state=${hex}`, `${where}: the address`);
  const decoded = decodeState(new URL(change.url).searchParams.get('state'));
  assert.deepEqual(decoded, { block }, `${where}: the block in the address`);
  assert.equal(await page.evaluate(() => location.search), search, `${where}: the address now`);

  const lines = change.screenText?.split('\n') ?? [];
  for (const [row, text] of handOver.screenShows ?? []) {
    assert.ok(
      (lines[row - 1] ?? '').includes(text),
      `${where}: at the address change row ${row} did not show "${text}":\n${change.screenText}`,
    );
  }
  if (handOver.screenBlank) {
    assert.ok(
      lines.slice(0, kRows).every((line) => line.trim() === ''),
      `${where}: the screen was not blank at the address change:\n${change.screenText}`,
    );
  }
}

async function checkEnd(page, where) {
  try {
    await page.waitForSelector('#restart', { visible: true, timeout: 5_000 });
  } catch {
    assert.fail(`${where}: no #restart button after the end; the screen:\n${await screenDump(page)}`);
  }
}

// What a check asks of the screen as it is now: rows, cursor, every pixel, cells, blink, cursor.
async function checkScreen(page, check, where) {
  if (check.wait) await waitForRows(page, check.wait);
  const lines = await screenLines(page);
  for (const [row, text] of Object.entries(check.rows ?? {})) {
    assert.equal(lines[row - 1]?.trimEnd(), text, `${where}: row ${row}\n${await screenDump(page)}`);
  }
  if (check.cursor) {
    const [row, column, shown] = check.cursor;
    const place = await cursor(page);
    assert.equal(place.visible, String(shown), `${where}: data-cursor-visible`);
    if (row !== null) assert.deepEqual([place.row, place.column], [row, column], `${where}: the cursor`);
  }
  await checkWholeScreen(page, where);
  await checkCells(page, check, where);
  if (check.blink) await checkBlink(page, check.blink, where);
  if (check.cursorLines) await checkCursorLines(page, check.cursorLines, where);
}

// The walk's keys as the keyboard has them.
const kScanKeys = {
  72: 'ArrowUp',
  75: 'ArrowLeft',
  77: 'ArrowRight',
  80: 'ArrowDown',
  71: 'Home',
  79: 'End',
  73: 'PageUp',
  81: 'PageDown',
  82: 'Insert',
  83: 'Delete',
};
const kCharacterKeys = { 8: 'Backspace', 9: 'Tab', 13: 'Enter', 27: 'Escape' };

export function keyOfWalkStep({ character, scan }) {
  if (character === 0) {
    if (scan >= 59 && scan <= 68) return { press: `F${scan - 58}` };
    if (!kScanKeys[scan]) throw new Error(`no key for scan code ${scan}`);
    return { press: kScanKeys[scan] };
  }
  if (kCharacterKeys[character]) return { press: kCharacterKeys[character] };
  return { type: String.fromCharCode(character) };
}

async function screenState(page) {
  return page.$eval('#screen-text', (element) => JSON.stringify([element.textContent, element.dataset]));
}

// One program's part of the walk, key by key: after each key the screen must change and its row
// show the step's text; the checks of `part` apply where it names them. The last key hands over
// or ends the tutorial.
async function playPartSteps(page, part, steps, where) {
  const used = new Set();
  for (const [index, step] of steps.entries()) {
    const stepWhere = `${where}, walk step ${index + 1} (${step.row} "${step.shows}")`;
    const before = await screenState(page);
    await pressKeys(page, [keyOfWalkStep(step)]);
    if (step.row === 0) {
      assert.equal(index, steps.length - 1, `${stepWhere}: a hand-over before the part's end`);
      break;
    }
    await waitForRows(page, [[step.row, step.shows]]);
    await page
      .waitForFunction(
        (earlier) => {
          const element = document.getElementById('screen-text');
          return JSON.stringify([element.textContent, element.dataset]) !== earlier;
        },
        { polling: 'raf', timeout: 5_000 },
        before,
      )
      .catch(() => assert.fail(`${stepWhere}: the key changed nothing`));
    const check = part.after?.[step.shows];
    if (check) {
      used.add(step.shows);
      await checkScreen(page, check, stepWhere);
    } else {
      await checkWholeScreen(page, stepWhere);
    }
  }
  const unused = Object.keys(part.after ?? {}).filter((shows) => !used.has(shows));
  assert.deepEqual(unused, [], `${where}: checks for steps the walk does not have`);
}

// Plays the walk of the set from a page showing its first program, with the checks of each part
// beside it; returns the block handed over last.
export async function playWalk(page, walk, checks, startingBlock) {
  assert.deepEqual(
    checks.parts.map((part) => part.program),
    walk.map((part) => part.program),
    'the checks are for the parts of the walk',
  );
  let block = structuredClone(startingBlock);
  let oscillators = (await recorded(page)).oscillators.length;
  let handOvers = 0;
  const historyLength = await page.evaluate(() => history.length);
  for (const [index, part] of walk.entries()) {
    const check = checks.parts[index];
    const first = check.first ?? {};
    const wait = [[part.arrival.row, part.arrival.shows], ...(first.wait ?? [])];
    const where = `part ${index + 1} (${part.program}: ${wait.map(([row, text]) => `${row} "${text}"`).join(', ')})`;
    try {
      await waitForRows(page, wait);
      await waitForTitleEnding(page, part.program);
      const made = (await recorded(page)).oscillators;
      assert.equal(
        made.length,
        oscillators,
        `${where}: sounds for keys that are right: ${JSON.stringify(made.slice(oscillators))}`,
      );
      await checkScreen(page, { ...first, wait }, where);
      // Keys of our own before the walk's, and the sounds they make.
      await pressKeys(page, first.keys);
      if (first.sounds) oscillators = await checkSounds(page, oscillators, first.sounds, where);
      await playPartSteps(page, check, part.steps, where);
      if (part.handsOverTo) {
        block = { ...block, ...part.sets };
        await checkHandOver(page, { to: part.handsOverTo, ...check.handOver }, block, handOvers, where);
        handOvers += 1;
      } else {
        await checkEnd(page, where);
      }
    } catch (error) {
      if (!error.message.startsWith(where)) error.message = `${where}: ${error.message}`;
      throw error;
    }
  }
  const log = await recorded(page);
  assert.equal(log.addressChanges.length, handOvers, 'the address changed other than at the hand-overs');
  assert.equal(log.historyPushes, 0, 'history entries were added');
  assert.equal(await page.evaluate(() => history.length), historyLength, 'the history grew');
  return block;
}
