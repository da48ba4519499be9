// What the page's live region says over the walk of Lesson One through the whole set, in Debian's
// headless Chromium, played as a listener would: each key pressed once the words said so far could
// have been spoken at the speaking rate, and no key at a timed pause, which is left to end by
// itself (with --address-extra pauses=hold, a timed pause waits for Space, which is pressed as
// any key is). Every change of #announcer is recorded with the key before it, and so is the
// button that takes the focus at the end, by its name. Printed: the characters said per
// key (mean, median, the largest three verbatim), the number of announcements, and those the
// lesson replaced before they could have been spoken; with --transcript FILE, every announcement
// in order.
// Usage: node bench/speech_walk.mjs [--address-extra NAME=VALUE]... [--rate CHARACTERS_A_SECOND]
//                                   [--timed-pause-wait SECONDS] [--transcript FILE]
import { writeFileSync } from 'node:fs';
import { median, openPage, pause, waitForRows } from '../tests/web/support/screen.mjs';
import { keyOfWalkStep, pressKeys } from '../tests/web/support/walk_player.mjs';
import { openBrowserAndServer, walkOfTheSet } from '../tests/web/support/web_page.mjs';

function parseOptions(argv) {
  const options = { extras: [], rate: 15, timedPauseWait: 15, transcript: null };
  for (let i = 0; i < argv.length; i += 2) {
    const [name, value] = [argv[i], argv[i + 1]];
    if (value === undefined) throw new Error(`${name} needs a value`);
    if (name === '--address-extra') options.extras.push(value);
    else if (name === '--rate') options.rate = Number(value);
    else if (name === '--timed-pause-wait') options.timedPauseWait = Number(value);
    else if (name === '--transcript') options.transcript = value;
    else throw new Error(`unknown option ${name}`);
  }
  return options;
}

// Put into the page before its own script: every text #announcer takes, with when; and at the end
// the button that takes the focus, by its name, as a screen reader says them.
function recordAnnouncements() {
  const heard = [];
  Object.defineProperty(window, '__announced', { value: heard });
  // From the document's start: the first words may come before the document has loaded.
  new MutationObserver((records) => {
    const region = document.getElementById('announcer');
    if (region && records.some((record) => region.contains(record.target)))
      heard.push({ at: performance.now(), text: region.textContent });
  }).observe(document, { childList: true, characterData: true, subtree: true });
  document.addEventListener('focusin', (event) => {
    const button = event.target;
    if (!(button instanceof HTMLButtonElement)) return;
    const labels = (button.getAttribute('aria-labelledby') ?? '').split(' ').filter(Boolean);
    const name = labels.length
      ? labels.map((id) => document.getElementById(id)?.textContent ?? '').join(' ')
      : button.textContent;
    heard.push({ at: performance.now(), text: `${name} button.` });
  });
}

const announced = (page) => page.evaluate(() => window.__announced.filter((entry) => entry.text.trim() !== ''));
const pageNow = (page) => page.evaluate(() => performance.now());
const keyName = (step) => {
  const key = keyOfWalkStep(step);
  return key.type !== undefined ? JSON.stringify(key.type) : key.press;
};

// Until the words said so far could have been spoken, and the screen has had time to settle.
async function listen(page, rate) {
  for (;;) {
    await pause(400);
    const heard = await announced(page);
    const last = heard.at(-1);
    const now = await pageNow(page);
    const left = last ? last.at + (1000 * last.text.trim().length) / rate - now : 0;
    if (left <= 0) return;
    await pause(left);
  }
}

async function showsWithin(page, pairs, seconds) {
  try {
    await waitForRows(page, pairs, seconds * 1000);
    return true;
  } catch {
    return false;
  }
}

// The walk played; the keys pressed, with when, and what was said, with when. A Space that a
// typing step does not type is a timed pause's (the title card's too): without Hold pauses it is
// left to end by itself, and pressed only if it has not within the wait; with them, it is
// pressed as any key is.
async function playWalk(page, walk, options) {
  const holding = options.extras.includes('pauses=hold');
  const keys = [];
  for (const [index, part] of walk.entries()) {
    await waitForRows(page, [[part.arrival.row, part.arrival.shows]], 60_000);
    for (const step of part.steps) {
      const next = walk[index + 1];
      const answer = step.row !== 0 ? [[step.row, step.shows]] : next ? [[next.arrival.row, next.arrival.shows]] : null;
      const timedPause = step.character === 32 && !step.shows.startsWith('C>') && answer !== null;
      if (timedPause && !holding && (await showsWithin(page, answer, options.timedPauseWait))) continue;
      await listen(page, options.rate);
      // A pause that Hold pauses does not hold (the title card's) may have ended meanwhile.
      if (timedPause && holding && (await showsWithin(page, answer, 0.1))) continue;
      keys.push({ key: keyName(step), at: await pageNow(page) });
      await pressKeys(page, [keyOfWalkStep(step)]);
      if (step.row !== 0) await waitForRows(page, answer, 60_000);
    }
  }
  await page.waitForSelector('#restart', { visible: true, timeout: 10_000 });
  await pause(1_000);
  return { keys, heard: await announced(page) };
}

function report({ keys, heard }, options) {
  const length = (entry) => entry.text.trim().length;
  // Each announcement to the key before it (none: before the first key).
  const perKey = keys.map((key) => ({ ...key, said: [] }));
  for (const entry of heard) {
    const key = perKey.findLast((k) => k.at <= entry.at);
    key?.said.push(entry);
  }
  const characters = perKey.map((key) => key.said.reduce((sum, entry) => sum + length(entry), 0));
  const mean = characters.reduce((a, b) => a + b, 0) / characters.length;
  const largest = perKey
    .map((key, i) => ({ key: key.key, characters: characters[i], text: key.said.map((e) => e.text.trim()).join('\n') }))
    .sort((a, b) => b.characters - a.characters)
    .slice(0, 3);
  const replaced = [];
  heard.forEach((entry, i) => {
    const next = heard[i + 1];
    if (!next) return;
    const spoken = entry.at + (1000 * length(entry)) / options.rate;
    if (next.at < spoken) {
      const keyBetween = keys.some((key) => key.at > entry.at && key.at < next.at);
      replaced.push({
        characters: length(entry),
        after: (next.at - entry.at) / 1000,
        keyBetween,
        text: entry.text.trim(),
      });
    }
  });
  const total = characters.reduce((a, b) => a + b, 0);
  const lines = [
    `# What the live region says over the walk of the set${options.extras.length ? ` (${options.extras.join('&')})` : ''}`,
    '',
    `- keys pressed: ${keys.length}; announcements: ${heard.length}; characters said: ${total}` +
      ` (${(total / options.rate / 60).toFixed(1)} minutes at ${options.rate} characters a second)`,
    `- characters per key: mean ${mean.toFixed(1)}, median ${median(characters)}`,
    `- announcements replaced before they could be spoken: ${replaced.length}` +
      ` (${replaced.filter((r) => !r.keyBetween).length} by the lesson moving on, ${replaced.filter((r) => r.keyBetween).length} after a key)`,
    ...replaced.map(
      (r) =>
        `  - ${r.characters} characters, replaced after ${r.after.toFixed(1)} s${r.keyBetween ? ' (a key between)' : ''}: ${JSON.stringify(r.text)}`,
    ),
    '- the largest three, verbatim:',
    ...largest.map(
      (l) =>
        `  - ${l.characters} characters after ${l.key}:\n${l.text
          .split('\n')
          .map((t) => `    > ${t}`)
          .join('\n')}`,
    ),
  ];
  return lines.join('\n');
}

function transcript({ keys, heard }) {
  const events = [
    ...keys.map((key) => ({ at: key.at, line: `[key ${key.key}]` })),
    ...heard.map((entry) => ({ at: entry.at, line: entry.text.trim() })),
  ];
  return (
    events
      .sort((a, b) => a.at - b.at)
      .map((event) => `${(event.at / 1000).toFixed(1).padStart(6)}  ${event.line}`)
      .join('\n') + '\n'
  );
}

const options = parseOptions(process.argv.slice(2));
const walk = walkOfTheSet();
const session = await openBrowserAndServer();
try {
  const search = options.extras.length ? `?${options.extras.join('&')}` : '';
  const { page, errors } = await openPage(session.browser, session.address('http', search), (page) =>
    page.evaluateOnNewDocument(recordAnnouncements),
  );
  const played = await playWalk(page, walk, options);
  if (errors.length) console.error(`the page's errors: ${errors.join('; ')}`);
  console.log(report(played, options));
  if (options.transcript) writeFileSync(options.transcript, transcript(played));
} finally {
  await session.close();
}
