// The page's figures in Debian's headless Chromium, printed as a Markdown report:
//   - from navigation to the first full screen (tutor's question, text and canvas both);
//   - from a key event to the animation frame that shows its answer on the canvas;
//   - the script time the page spends over 10 seconds at a key wait (CDP Performance.getMetrics);
//   - the bytes the page loads.
// Usage: node bench/web_bench.mjs [--loads N] [--presses N] [--idle SECONDS]
import { readdirSync, statSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { launchChromium } from '../tests/web/support/chromium.mjs';
import { serveFolder } from '../tests/web/support/static_server.mjs';
import { encodeState, zeroBlock } from '../tests/web/support/state_block.mjs';
import { kWebFolder } from '../tests/web/support/web_page.mjs';
import { pathToFileURL } from 'node:url';

const options = { loads: 10, presses: 20, idle: 10 };
for (let i = 2; i < process.argv.length; i += 2) {
  const name = process.argv[i].replace(/^--/, '');
  if (!(name in options)) throw new Error(`unknown option ${process.argv[i]}`);
  options[name] = Number(process.argv[i + 1]);
}

const kQuestionRow = 14;
const kQuestion = 'Are you using a color monitor? ';
const kAnswerColumn = kQuestion.length + 1;
// The block LSN1B gets after tutor's yes and LSN1X's adapter check: real colours, blink.
const kColorBlock = encodeState({ ...zeroBlock(), ProgramName: 'logo', ColorMonitor: 1, ColorAdapter: 1, TutorFlag: 1 });
const kGoals = { firstScreenMs: 300, answerFrames: 1, idleScriptMs: 5, bytes: 1024 * 1024 };

// Put into the page before its own script: notes when the mirror first holds the whole first
// screen and when the canvas shows it; for each key, the frames until the canvas shows the
// answer. The checks run after each frame's callbacks, so the page's own drawing of that frame
// is in the canvas whichever callback ran first.
function installProbes(row, column, question) {
  const probe = { firstText: null, firstFrame: null, keys: [] };
  Object.defineProperty(window, '__benchProbe', { value: probe });
  const mirrorLine = () => {
    const mirror = document.getElementById('screen-text');
    return mirror ? (mirror.textContent.split('\n')[row - 1] ?? '') : '';
  };
  const wholeFirstScreen = () => {
    const mirror = document.getElementById('screen-text');
    if (!mirror) return false;
    const lines = mirror.textContent.split('\n');
    return (lines[row - 1] ?? '').startsWith(question) && (lines[19] ?? '').startsWith('2. Press RETURN');
  };
  // Whether a cell's upper 12 pixel rows (clear of the cursor's lines) show any pixel other
  // than the cell's background.
  const cellInked = cellColumn => {
    const context = document.getElementById('screen').getContext('2d');
    const data = context.getImageData(8 * (cellColumn - 1), 16 * (row - 1), 8, 12).data;
    for (let at = 4; at < data.length; at += 4) {
      if (data[at] !== data[0] || data[at + 1] !== data[1] || data[at + 2] !== data[2]) return true;
    }
    return false;
  };
  const afterFrame = check => requestAnimationFrame(() => setTimeout(check, 0));

  // The answer to the latest key, in the text, as soon as the page writes it.
  new MutationObserver(() => {
    const record = probe.keys[probe.keys.length - 1];
    if (record && record.textAt === null && mirrorLine().slice(column - 1, column).trim() === record.wanted) {
      record.textAt = performance.now();
    }
  }).observe(document, { subtree: true, childList: true, characterData: true });

  const watcher = new MutationObserver(() => {
    if (probe.firstText !== null || !wholeFirstScreen()) return;
    probe.firstText = performance.now();
    watcher.disconnect();
    const check = () => {
      // The question mark, two columns before the answer, is inked once the canvas shows it.
      if (cellInked(column - 2)) probe.firstFrame = performance.now();
      else afterFrame(check);
    };
    afterFrame(check);
  });
  watcher.observe(document, { subtree: true, childList: true, characterData: true });

  window.addEventListener('keydown', event => {
    const wanted = event.key === 'Backspace' ? '' : event.key;
    const record = { key: event.key, wanted, at: event.timeStamp, frames: 0, shownAt: null, textAt: null };
    probe.keys.push(record);
    const check = () => {
      record.frames += 1;
      if (record.textAt !== null && cellInked(column) === (wanted !== '')) record.shownAt = performance.now();
      else if (record.frames < 120) afterFrame(check);
    };
    afterFrame(check);
  }, true);
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

const round = (value, digits = 1) => Number(value).toFixed(digits);

async function waitForQuestion(page) {
  await page.waitForFunction(
    (row, question) => (document.getElementById('screen-text')?.textContent.split('\n')[row - 1] ?? '').startsWith(question),
    { timeout: 20_000 }, kQuestionRow, kQuestion,
  );
}

async function firstScreens(browser, address) {
  const times = [];
  for (let load = 0; load < options.loads; ++load) {
    const page = await browser.newPage();
    await page.evaluateOnNewDocument(installProbes, kQuestionRow, kAnswerColumn, kQuestion);
    await page.goto(address, { waitUntil: 'load' });
    await page.waitForFunction(() => window.__benchProbe.firstFrame !== null, { timeout: 20_000 });
    times.push(await page.evaluate(() => ({ text: window.__benchProbe.firstText, frame: window.__benchProbe.firstFrame })));
    await page.close();
  }
  return times;
}

async function keyAnswers(browser, address) {
  const page = await browser.newPage();
  await page.evaluateOnNewDocument(installProbes, kQuestionRow, kAnswerColumn, kQuestion);
  await page.goto(address, { waitUntil: 'load' });
  await waitForQuestion(page);
  for (let press = 0; press < options.presses; ++press) {
    const key = press % 2 === 0 ? 'y' : 'Backspace';
    if (key === 'y') await page.keyboard.type('y');
    else await page.keyboard.press('Backspace');
    await page.waitForFunction(count => {
      const keys = window.__benchProbe.keys;
      return keys.length === count && (keys[count - 1].shownAt !== null || keys[count - 1].frames >= 120);
    }, { timeout: 10_000 }, press + 1);
    await new Promise(resolve => setTimeout(resolve, 50));
  }
  const keys = await page.evaluate(() => window.__benchProbe.keys);
  await page.close();
  return keys;
}

// Script time over the idle seconds at a key wait, without any probe in the page: the page is
// loaded, shows `first`, is given the keys, and shows `waiting`.
async function idleScript(browser, address, place) {
  const rowHas = (row, text) => (document.getElementById('screen-text')?.textContent.split('\n')[row - 1] ?? '').includes(text);
  const page = await browser.newPage();
  await page.goto(address, { waitUntil: 'load' });
  await page.waitForFunction(rowHas, { timeout: 20_000 }, ...place.first);
  for (const key of place.keys) await page.keyboard.type(key);
  await page.waitForFunction(rowHas, { timeout: 20_000 }, ...place.waiting);
  await new Promise(resolve => setTimeout(resolve, 1_000));
  const session = await page.createCDPSession();
  await session.send('Performance.enable');
  const metric = async () => Object.fromEntries((await session.send('Performance.getMetrics')).metrics.map(m => [m.name, m.value]));
  const before = await metric();
  await new Promise(resolve => setTimeout(resolve, options.idle * 1_000));
  const after = await metric();
  await page.close();
  return {
    scriptMs: (after.ScriptDuration - before.ScriptDuration) * 1_000,
    taskMs: (after.TaskDuration - before.TaskDuration) * 1_000,
  };
}

async function bytesLoaded(browser, address) {
  const page = await browser.newPage();
  const session = await page.createCDPSession();
  await session.send('Network.enable');
  await session.send('Network.setCacheDisabled', { cacheDisabled: true });
  const responses = new Map();
  let total = 0;
  session.on('Network.responseReceived', event => responses.set(event.requestId, event.response.url));
  session.on('Network.loadingFinished', event => {
    total += event.encodedDataLength;
  });
  await page.goto(address, { waitUntil: 'networkidle0' });
  await waitForQuestion(page);
  await page.close();
  return { total, files: [...new Set(responses.values())].map(url => new URL(url).pathname) };
}

function folderBytes(folder) {
  let total = 0;
  for (const entry of readdirSync(folder, { withFileTypes: true })) {
    const file = path.join(folder, entry.name);
    total += entry.isDirectory() ? folderBytes(file) : statSync(file).size;
  }
  return total;
}

const verdict = ok => (ok ? 'ok' : '**over**');
const unmeasured = [];

// A figure that could not be measured is named in the report; the run then exits 1.
async function measure(what, run) {
  try {
    return await run();
  } catch (error) {
    unmeasured.push(`${what}: ${error.message.split('\n')[0]}`);
    return null;
  }
}

const chromium = await launchChromium();
const server = await serveFolder(kWebFolder);
const addresses = {
  'file://': pathToFileURL(path.join(kWebFolder, 'index.html')).href,
  http: `${server.url}index.html`,
};
const lines = [];
const misses = [];
try {
  const version = await chromium.browser.version();
  lines.push('## Benchmark of the page in a browser', '');
  lines.push(`- Date: ${new Date().toISOString().slice(0, 16).replace('T', ' ')} UTC`);
  lines.push(`- Machine: ${os.cpus().length} CPUs, ${os.cpus()[0]?.model ?? 'unknown'}, kernel ${os.release()}`);
  lines.push(`- Browser: ${version}, headless, driven by puppeteer-core; Node.js ${process.version}`);
  const relative = path.relative(process.cwd(), kWebFolder);
  lines.push(`- Page: ${relative && !relative.startsWith('..') ? relative : kWebFolder}, opened from the file system and from a static server on 127.0.0.1`);
  lines.push('');

  lines.push('### From navigation to the first full screen', '');
  lines.push(`tutor's first screen, over ${options.loads} loads, each in a new tab: when the screen text holds it and when the`);
  lines.push(`canvas shows it (milliseconds from the start of the navigation). Target: within ${kGoals.firstScreenMs} ms.`, '');
  lines.push('| opened from | first load: text, canvas | median text | median canvas | slowest canvas | verdict |');
  lines.push('|---|--:|--:|--:|--:|---|');
  for (const [origin, address] of Object.entries(addresses)) {
    const times = await measure(`first screen from ${origin}`, () => firstScreens(chromium.browser, address));
    if (!times) continue;
    const canvas = times.map(t => t.frame);
    const ok = Math.max(...canvas) <= kGoals.firstScreenMs;
    if (!ok) misses.push(`first full screen from ${origin}`);
    lines.push(`| ${origin} | ${round(times[0].text)}, ${round(times[0].frame)} | ${round(median(times.map(t => t.text)))} | ${round(median(canvas))} | ${round(Math.max(...canvas))} | ${verdict(ok)} |`);
  }
  lines.push('');

  lines.push('### The answer to a key', '');
  lines.push(`At tutor's question, y and Backspace in turn, ${options.presses} presses 50 ms apart: from the key event to`);
  lines.push('the screen text showing the answer, and to the end of the animation frame whose canvas shows it;');
  lines.push('"frames" counts the frames after the key up to that one. Target: the next frame.', '');
  lines.push('| opened from | median ms to the text | median ms to the frame | slowest ms to the frame | frames (most) | verdict |');
  lines.push('|---|--:|--:|--:|--:|---|');
  for (const [origin, address] of Object.entries(addresses)) {
    const keys = await measure(`answers from ${origin}`, () => keyAnswers(chromium.browser, address));
    if (!keys) continue;
    const shown = keys.filter(k => k.shownAt !== null);
    const frames = Math.max(...keys.map(k => (k.shownAt === null ? Infinity : k.frames)));
    const ok = shown.length === keys.length && frames <= kGoals.answerFrames;
    if (!ok) misses.push(`answer to a key from ${origin}`);
    lines.push(`| ${origin} | ${round(median(shown.map(k => k.textAt - k.at)), 2)} | ${round(median(shown.map(k => k.shownAt - k.at)), 2)} | ${round(Math.max(...shown.map(k => k.shownAt - k.at)), 2)} | ${frames} | ${verdict(ok)} |`);
  }
  lines.push('');

  lines.push('### Waiting at a key', '');
  lines.push(`Script time (ScriptDuration of CDP Performance.getMetrics) and all task time over ${options.idle} s, nothing pressed,`);
  lines.push('from http. Target: under 5 ms of script.', '');
  lines.push('| place | what moves on the screen | script ms | task ms | verdict |');
  lines.push('|---|---|--:|--:|---|');
  const places = [
    {
      name: 'tutor\'s colour-monitor question', moving: 'the cursor', search: '', keys: [],
      first: [kQuestionRow, kQuestion], waiting: [kQuestionRow, kQuestion],
    },
    {
      name: 'LSN1X\'s "Press any key to continue." on the title', moving: 'nothing', search: '?program=LSN1X', keys: [],
      first: [23, 'Press any key to continue.'], waiting: [23, 'Press any key to continue.'],
    },
    {
      name: 'LSN1B\'s disk-space indicator', moving: 'the blinking "2% FULL"', search: `?program=LSN1B&state=${kColorBlock}`,
      keys: ['  x   xx '], first: [2, 'ZU RUZE VERADIDAZU'], waiting: [4, '2% FULL'],
    },
  ];
  for (const place of places) {
    const figures = await measure(place.name, () => idleScript(chromium.browser, addresses.http + place.search, place));
    if (!figures) continue;
    const ok = figures.scriptMs < kGoals.idleScriptMs;
    if (!ok) misses.push(`script while waiting at ${place.name}`);
    lines.push(`| ${place.name} | ${place.moving} | ${round(figures.scriptMs, 2)} | ${round(figures.taskMs, 1)} | ${verdict(ok)} |`);
  }
  lines.push('');

  lines.push('### The bytes the page loads', '');
  const loaded = (await measure('bytes loaded', () => bytesLoaded(chromium.browser, addresses.http))) ?? { total: NaN, files: [] };
  const onDisk = folderBytes(kWebFolder);
  const ok = loaded.total <= kGoals.bytes;
  if (!ok) misses.push('bytes loaded');
  lines.push(`Over the network from the static server, uncached (encodedDataLength of every response), and the`);
  lines.push(`size of the built folder. Target: at most 1 MiB (1048576 bytes).`, '');
  lines.push('| what | bytes | KiB | verdict |');
  lines.push('|---|--:|--:|---|');
  lines.push(`| loaded: ${loaded.files.join(', ')} | ${loaded.total} | ${round(loaded.total / 1024)} | ${verdict(ok)} |`);
  lines.push(`| ${path.basename(kWebFolder)}/ on disk | ${onDisk} | ${round(onDisk / 1024)} | |`);
  lines.push('');
  lines.push(misses.length === 0 ? 'Every target is met.' : `Over target: ${misses.join('; ')}.`);
  if (unmeasured.length > 0) lines.push('', 'Not measured:', '', ...unmeasured.map(what => `- ${what}`));
} finally {
  await server.close();
  await chromium.close();
}
console.log(lines.join('\n'));
process.exitCode = unmeasured.length > 0 ? 1 : 0;
