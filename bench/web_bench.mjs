// The page's figures in Debian's headless Chromium, side by side with a floor page of our own
// (bench/floor_page.html: tutor's first screen drawn from the same glyph atlas with one
// putImageData and one setInterval), in alternating rounds, printed as a Markdown report:
//   - from navigation to the first full screen on the canvas, also with the CPU throttled 4x, and
//     the main thread's style, layout and paint before it;
//   - from a key event to the animation frame that shows its answer on the canvas;
//   - the longest main-thread task in the 2 s after a first visit's first key, and what the sound's
//     start (the Web Audio context, made at the first tone) costs;
//   - the script time over 10 idle seconds with nothing blinking, a blinking cell and the cursor
//     (CDP Performance.getMetrics);
//   - the bytes loaded, with the manifest, the icons and the service worker;
//   - the JS heap after garbage collection, once the first screen is up and after the walk of the
//     whole set.
// Each load is a first visit: a browser context of its own, no service worker yet, nothing cached.
// --busy N runs the whole bench beside N busy loops, one a process, for a figure under load.
// Usage: node bench/web_bench.mjs [--rounds N] [--presses N] [--idle SECONDS] [--idle-rounds N]
//                                 [--heap-rounds N] [--busy N]
import { spawn } from 'node:child_process';
import { copyFileSync, mkdtempSync, readFileSync, readdirSync, rmSync, statSync, writeFileSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import vm from 'node:vm';
import { launchChromium } from '../tests/web/support/chromium.mjs';
import { serveFolder } from '../tests/web/support/static_server.mjs';
import { waitForRows } from '../tests/web/support/screen.mjs';
import { encodeState, zeroBlock } from '../tests/web/support/state_block.mjs';
import { keyOfWalkStep, pressKeys } from '../tests/web/support/walk_player.mjs';
import { kWebFolder, walkOfTheSet } from '../tests/web/support/web_page.mjs';

const options = { rounds: 7, presses: 20, idle: 10, 'idle-rounds': 2, 'heap-rounds': 2, busy: 0 };
for (let i = 2; i < process.argv.length; i += 2) {
  const name = process.argv[i].replace(/^--/, '');
  if (!(name in options)) throw new Error(`unknown option ${process.argv[i]}`);
  options[name] = Number(process.argv[i + 1]);
}

const kBenchFolder = path.dirname(fileURLToPath(import.meta.url));
// The facts the build writes for the page's bundle, beside its folder.
const kPageFacts = path.join(path.dirname(kWebFolder), 'page_modules', 'facts');
const kQuestionRow = 14;
const kQuestion = 'Are you using a color monitor? ';
const kAnswerColumn = kQuestion.length + 1;
const kLastRow = 20; // "2. Press RETURN", the lowest row of the first screen
// The block LSN1B gets after tutor's yes and LSN1X's adapter check: real colours, blink.
const kColorBlock = encodeState({
  ...zeroBlock(),
  ProgramName: 'logo',
  ColorMonitor: 1,
  ColorAdapter: 1,
  TutorFlag: 1,
});
const kBlinkingCells = '2% FULL'.length; // as many cells blink on the floor page as in LSN1B
const kReferenceBytes = 174 * 1024; // the page before the manifest, icons and service worker
// How long after the first key the page must run no long task.
const kAfterFirstKeyMs = 2_000;
const kLongTaskMs = 50;
const kGoals = {
  firstScreen: 1.2,
  answer: 1.3,
  idleScript: 1.3,
  answerFrames: 1,
  bytes: 1.1 * kReferenceBytes,
  heapGrowth: 1.3,
};

// Put into either page before its own script: when the canvas first shows the whole first screen
// (the question mark and the lowest row inked), and for each key the frames until the canvas shows
// the answer, with when the screen text (the tutorial's page only) first holds it. The checks run
// after each frame's callbacks, so the page's own drawing of that frame is in the canvas.
function installProbes(row, column, lastRow) {
  const probe = { firstFrame: null, keys: [], audioContexts: [], longTasks: [] };
  Object.defineProperty(window, '__benchProbe', { value: probe });
  // Every main-thread task of 50 ms or more, as the browser's own long task entries.
  new PerformanceObserver((list) => {
    for (const entry of list.getEntries()) probe.longTasks.push({ start: entry.startTime, duration: entry.duration });
  }).observe({ type: 'longtask', buffered: true });
  // When each Web Audio context is made, and how long its making takes.
  const Context = window.AudioContext;
  if (Context) {
    window.AudioContext = class extends Context {
      constructor(...args) {
        const start = performance.now();
        super(...args);
        probe.audioContexts.push({ start, end: performance.now() });
      }
    };
  }
  // Whether a cell's upper 12 pixel rows (clear of the cursor's lines) show any pixel other than
  // its first.
  const cellInked = (cellRow, cellColumn) => {
    const canvas = document.getElementById('screen');
    if (!canvas) return false;
    const data = canvas.getContext('2d').getImageData(8 * (cellColumn - 1), 16 * (cellRow - 1), 8, 12).data;
    for (let at = 4; at < data.length; at += 4) {
      if (data[at] !== data[0] || data[at + 1] !== data[1] || data[at + 2] !== data[2]) return true;
    }
    return false;
  };
  const afterFrame = (check) => requestAnimationFrame(() => setTimeout(check, 0));
  const firstScreen = () => {
    if (cellInked(row, column - 2) && cellInked(lastRow, 1)) {
      probe.firstFrame = performance.now();
      performance.mark('bench-first-screen');
    } else afterFrame(firstScreen);
  };
  afterFrame(firstScreen);

  const mirrorCell = () => {
    const mirror = document.getElementById('screen-text');
    return mirror ? (mirror.textContent.split('\n')[row - 1] ?? '').slice(column - 1, column).trim() : null;
  };
  new MutationObserver(() => {
    const record = probe.keys[probe.keys.length - 1];
    if (record && record.textAt === null && mirrorCell() === record.wanted) record.textAt = performance.now();
  }).observe(document, { subtree: true, childList: true, characterData: true });

  window.addEventListener(
    'keydown',
    (event) => {
      const wanted = event.key === 'Backspace' ? '' : event.key;
      const record = {
        key: event.key,
        wanted,
        at: event.timeStamp,
        handledAt: null,
        frames: 0,
        frameAt: null,
        shownAt: null,
        textAt: null,
      };
      probe.keys.push(record);
      // After the page's own listeners and the answer they started (the program runs in their
      // microtasks): the key's task is done.
      window.addEventListener(
        'keydown',
        () => {
          record.handledAt = performance.now();
        },
        { once: true },
      );
      let frameAt = null;
      const check = () => {
        record.frames += 1;
        if (cellInked(row, column) === (wanted !== '')) {
          record.shownAt = performance.now();
          record.frameAt = frameAt;
        } else if (record.frames < 120) {
          afterFrame(check);
        }
      };
      const afterFrame = (next) =>
        requestAnimationFrame(() => {
          frameAt = performance.now();
          setTimeout(next, 0);
        });
      afterFrame(check);
    },
    true,
  );
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

const round = (value, digits = 1) => (Number.isFinite(value) ? Number(value).toFixed(digits) : '—');
const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// A first visit: a page in a browser context of its own, closed with it. throttle: the CPU's
// slowdown (1: none).
async function visit(browser, address, { probes = false, throttle = 1, waitUntil = 'load' } = {}, use) {
  const context = await browser.createBrowserContext();
  try {
    const page = await context.newPage();
    const session = await page.createCDPSession();
    if (throttle !== 1) await session.send('Emulation.setCPUThrottlingRate', { rate: throttle });
    if (probes) await page.evaluateOnNewDocument(installProbes, kQuestionRow, kAnswerColumn, kLastRow);
    return await use(page, session, () => page.goto(address, { waitUntil }));
  } finally {
    await context.close();
  }
}

const firstFrame = (page) =>
  page
    .waitForFunction(() => window.__benchProbe.firstFrame !== null, { timeout: 30_000 })
    .then(() => page.evaluate(() => window.__benchProbe.firstFrame));

// The main thread's style, layout and paint from the navigation to the first full screen, in a
// trace of a first visit: milliseconds by what the trace calls them.
const kRenderingSteps = ['UpdateLayoutTree', 'Layout', 'PrePaint', 'Paint', 'Layerize'];
async function firstScreenRendering(browser, address) {
  return visit(browser, address, { probes: true }, async (page, session, go) => {
    await page.tracing.start({ categories: ['devtools.timeline', 'blink.user_timing'] });
    await go();
    await firstFrame(page);
    const { traceEvents } = JSON.parse(new TextDecoder().decode(await page.tracing.stop()));
    const mark = traceEvents.find((event) => event.name === 'bench-first-screen');
    const times = Object.fromEntries(kRenderingSteps.map((step) => [step, 0]));
    for (const event of traceEvents) {
      if (event.ph === 'X' && event.dur && event.name in times && mark && event.ts <= mark.ts)
        times[event.name] += event.dur / 1000;
    }
    return times;
  });
}

async function firstScreen(browser, address, throttle) {
  return visit(browser, address, { probes: true, throttle }, async (page, session, go) => {
    await go();
    return firstFrame(page);
  });
}

async function keyAnswers(browser, address, presses) {
  return visit(browser, address, { probes: true }, async (page, session, go) => {
    await go();
    await firstFrame(page);
    for (let press = 0; press < presses; ++press) {
      if (press % 2 === 0) await page.keyboard.type('y');
      else await page.keyboard.press('Backspace');
      await page.waitForFunction(
        (count) => {
          const keys = window.__benchProbe.keys;
          return keys.length === count && (keys[count - 1].shownAt !== null || keys[count - 1].frames >= 120);
        },
        { timeout: 10_000 },
        press + 1,
      );
      // 50 ms and a part of a frame: the keys fall at every phase of the display's frames.
      await pause(50 + Math.random() * 17);
    }
    return page.evaluate(() => ({ keys: window.__benchProbe.keys }));
  });
}

// A first visit's first keys at tutor's question, 100 ms apart: when each was pressed, the long
// tasks, and the audio contexts made.
async function firstKeys(browser, address, keys) {
  return visit(browser, address, { probes: true }, async (page, session, go) => {
    await go();
    await firstFrame(page);
    await pause(500);
    for (const key of keys) {
      await page.keyboard.press(key);
      await pause(100);
    }
    await pause(kAfterFirstKeyMs + 500);
    return page.evaluate(() => ({
      keys: window.__benchProbe.keys.map((key) => key.at),
      longTasks: window.__benchProbe.longTasks,
      audioContexts: window.__benchProbe.audioContexts,
    }));
  });
}

// The JS heap's used bytes after a garbage collection.
async function heapAfterCollection(session) {
  await session.send('HeapProfiler.collectGarbage');
  return (await session.send('Runtime.getHeapUsage')).usedSize;
}

// Each part of the walk of the set, key by key, each answer waited for on the screen.
async function playTheSet(page, walk) {
  for (const part of walk) {
    await waitForRows(page, [[part.arrival.row, part.arrival.shows]], 10_000);
    for (const step of part.steps) {
      await pressKeys(page, [keyOfWalkStep(step)]);
      if (step.row === 0) break;
      await waitForRows(page, [[step.row, step.shows]], 10_000);
    }
  }
  await page.waitForFunction(() => !document.getElementById('ended').hidden, { timeout: 10_000 });
}

// The heap once the first screen is up and a second has passed; for the page, also after the walk.
async function heapFigures(browser, address, ready, walk) {
  return visit(browser, address, {}, async (page, session, go) => {
    await go();
    await ready(page);
    await pause(1_000);
    const start = await heapAfterCollection(session);
    if (!walk) return { start };
    await playTheSet(page, walk);
    await pause(1_000);
    return { start, walked: await heapAfterCollection(session) };
  });
}

// Script time over the idle seconds, without any probe in the page: loaded, ready() done, and a
// second more for what loading started (the service worker's keeping of the files) to settle.
async function idleScript(browser, address, ready) {
  return visit(browser, address, {}, async (page, session, go) => {
    await go();
    await ready(page);
    await pause(1_000);
    await session.send('Performance.enable');
    const metric = async () =>
      Object.fromEntries((await session.send('Performance.getMetrics')).metrics.map((m) => [m.name, m.value]));
    const before = await metric();
    await pause(options.idle * 1_000);
    const after = await metric();
    return (after.ScriptDuration - before.ScriptDuration) * 1_000;
  });
}

async function bytesLoaded(browser, address, ready) {
  return visit(browser, address, { waitUntil: 'networkidle0' }, async (page, session, go) => {
    await session.send('Network.enable');
    await session.send('Network.setCacheDisabled', { cacheDisabled: true });
    const files = new Map();
    session.on('Network.responseReceived', (event) =>
      files.set(event.requestId, new URL(event.response.url).pathname.slice(1)),
    );
    const sizes = new Map();
    session.on('Network.loadingFinished', (event) => sizes.set(event.requestId, event.encodedDataLength));
    await go();
    await ready(page);
    return [...files].map(([id, file]) => ({ file, bytes: sizes.get(id) ?? 0 }));
  });
}

// The floor page draws its screen as its script runs, before the load event.
const floorDrawn = (p) => p.waitForFunction(() => typeof kFloorScreen === 'object', { timeout: 20_000 });
const rowHas = (row, text) =>
  (document.getElementById('screen-text')?.textContent.split('\n')[row - 1] ?? '').includes(text);
const waitForRow = (page, row, text) => page.waitForFunction(rowHas, { timeout: 20_000 }, row, text);

// The floor page's folder: the page, the same atlas, and tutor's first screen as the tutorial's
// page shows it, read back from its canvas: each cell's colours, and the glyph of the atlas that
// its pixels show (the cursor's lines left out).
async function floorFolder(browser, address) {
  // The page's glyph atlas is a module in its bundle; the floor page has it as a classic script.
  const atlasScript = readFileSync(path.join(kPageFacts, 'glyph_atlas.js'), 'utf8').replace(/^export /m, '');
  const atlas = vm.runInNewContext(`${atlasScript}\nkGlyphAtlas;`);
  const screen = await visit(browser, address, { probes: true }, async (page, session, go) => {
    await go();
    await firstFrame(page);
    await waitForRow(page, kQuestionRow, kQuestion);
    return page.evaluate(() => {
      const canvas = document.getElementById('screen');
      const mirror = document.getElementById('screen-text');
      return {
        pixels: [...canvas.getContext('2d').getImageData(0, 0, 640, 400).data],
        cursor: (Number(mirror.dataset.cursorRow) - 1) * 80 + Number(mirror.dataset.cursorColumn) - 1,
      };
    });
  });
  const kMatchedRows = 14;
  const byteOf = new Map();
  for (let byte = 255; byte >= 0; --byte) byteOf.set(atlas.slice(byte * 16, byte * 16 + kMatchedRows).join(','), byte);
  const rgbAt = (x, y) => {
    const at = 4 * (y * 640 + x);
    return (screen.pixels[at] << 16) | (screen.pixels[at + 1] << 8) | screen.pixels[at + 2];
  };
  const cells = [];
  for (let index = 0; index < 2000; ++index) {
    const left = (index % 80) * 8;
    const top = Math.floor(index / 80) * 16;
    const counts = new Map();
    for (let y = 0; y < 16; ++y)
      for (let x = 0; x < 8; ++x) counts.set(rgbAt(left + x, top + y), (counts.get(rgbAt(left + x, top + y)) ?? 0) + 1);
    const [bg, fg = bg] = [...counts].sort((a, b) => b[1] - a[1]).map(([rgb]) => rgb);
    const rows = [];
    for (let y = 0; y < kMatchedRows; ++y) {
      let bits = 0;
      for (let x = 0; x < 8; ++x) if (rgbAt(left + x, top + y) !== bg) bits |= 0x80 >> x;
      rows.push(bits);
    }
    cells.push([byteOf.get(rows.join(',')) ?? 0x20, fg, bg]);
  }
  // A blank cell's foreground is the screen's own.
  const textColour = median(cells.filter(([, fg, bg]) => fg !== bg).map(([, fg]) => fg));
  for (const cell of cells) if (cell[1] === cell[2]) cell[1] = textColour;
  const answer = (kQuestionRow - 1) * 80 + kAnswerColumn - 1;
  const blink = Array.from({ length: kBlinkingCells }, (_, i) => (kQuestionRow - 1) * 80 + i);
  const folder = mkdtempSync(path.join(os.tmpdir(), 'zewp-floor-'));
  copyFileSync(path.join(kBenchFolder, 'floor_page.html'), path.join(folder, 'floor_page.html'));
  writeFileSync(path.join(folder, 'glyph_atlas.js'), atlasScript);
  // Each cell as six hex digits: its byte, and its two colours as places in the screen's colours.
  const colours = [...new Set(cells.flatMap(([, fg, bg]) => [fg, bg]))];
  const hex = (value) => value.toString(16).padStart(2, '0');
  const cellText = cells
    .map(([byte, fg, bg]) => hex(byte) + hex(colours.indexOf(fg)) + hex(colours.indexOf(bg)))
    .join('');
  writeFileSync(
    path.join(folder, 'floor_screen.js'),
    "// tutor's first screen for the floor page, written by bench/web_bench.mjs.\n" +
      `const kFloorScreen = ${JSON.stringify({ colours, cursor: screen.cursor, answer, blink, cells: cellText })};\n`,
  );
  return { folder, screen };
}

function folderBytes(folder) {
  let total = 0;
  for (const entry of readdirSync(folder, { withFileTypes: true })) {
    const file = path.join(folder, entry.name);
    total += entry.isDirectory() ? folderBytes(file) : statSync(file).size;
  }
  return total;
}

const verdict = (ok) => (ok ? 'met' : '**not met**');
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

// Runs each subject's measurement once a round, the order turned round every round.
async function alternating(rounds, subjects, run) {
  const results = Object.fromEntries(subjects.map((subject) => [subject, []]));
  for (let r = 0; r < rounds; ++r) {
    const order = r % 2 === 0 ? subjects : [...subjects].reverse();
    for (const subject of order) {
      const value = await measure(`${subject}, round ${r + 1}`, () => run(subject));
      if (value !== null) results[subject].push(value);
    }
  }
  return results;
}

// The load beside the bench: busy loops, one a process, ended with it.
const busyLoops = Array.from({ length: options.busy }, () =>
  spawn(process.execPath, ['-e', 'for (;;) {}'], { stdio: 'ignore' }),
);
const chromium = await launchChromium();
const server = await serveFolder(kWebFolder);
const page = `${server.url}index.html`;
const lines = [];
const misses = [];
let floorServer = null;
let floor = null;
try {
  floor = await floorFolder(chromium.browser, page);
  floorServer = await serveFolder(floor.folder);
  const floorPage = (moving) => `${floorServer.url}floor_page.html?moving=${moving}`;
  // The floor page's screen against the page's, pixel by pixel, the cursor's cell left out.
  const floorPixels = await visit(chromium.browser, floorPage('nothing'), {}, async (p, session, go) => {
    await go();
    await floorDrawn(p);
    return p.evaluate(() => [...document.getElementById('screen').getContext('2d').getImageData(0, 0, 640, 400).data]);
  });
  let differing = 0;
  for (let pixel = 0; pixel < 640 * 400; ++pixel) {
    const cell = Math.floor(pixel / 640 / 16) * 80 + Math.floor((pixel % 640) / 8);
    const at = 4 * pixel;
    if (cell !== floor.screen.cursor && [0, 1, 2].some((k) => floorPixels[at + k] !== floor.screen.pixels[at + k]))
      differing += 1;
  }
  const addresses = { page, floor: floorPage('cursor') };
  const version = await chromium.browser.version();
  lines.push('## Benchmark of the page in a browser', '');
  lines.push(`- Date: ${new Date().toISOString().slice(0, 16).replace('T', ' ')} UTC`);
  lines.push(`- Machine: ${os.cpus().length} CPUs, ${os.cpus()[0]?.model ?? 'unknown'}, kernel ${os.release()}`);
  lines.push(`- Browser: ${version}, headless, driven by puppeteer-core; Node.js ${process.version}`);
  const relative = path.relative(process.cwd(), kWebFolder);
  lines.push(
    `- Page: ${relative && !relative.startsWith('..') ? relative : kWebFolder}, from a static server on 127.0.0.1; the floor page`,
  );
  lines.push(`  (bench/floor_page.html) from another, with tutor's first screen read back from the page's canvas`);
  lines.push(`  (${differing} of its pixels differ from the page's, the cursor's cell left out)`);
  lines.push(`- Every load a first visit, in a browser context of its own; the two pages in turn, the order`);
  lines.push(`  turned round every round`);
  lines.push(
    `- Load: ${options.busy ? `${options.busy} busy loops beside the browser, one a process` : "none but the machine's own"}; load average at the start ${os
      .loadavg()
      .map((l) => l.toFixed(2))
      .join(', ')}`,
  );
  lines.push('');

  lines.push('### From navigation to the first full screen', '');
  lines.push(`tutor's first screen on the canvas (the question mark and the lowest row inked), milliseconds from`);
  lines.push(
    `the start of the navigation, over ${options.rounds} rounds. Goal: the page's median within ${kGoals.firstScreen} times the floor's.`,
    '',
  );
  lines.push('| CPU | page median | page slowest | floor median | floor slowest | page / floor | goal |');
  lines.push('|---|--:|--:|--:|--:|--:|---|');
  for (const throttle of [1, 4]) {
    const times = await alternating(options.rounds, ['page', 'floor'], (subject) =>
      firstScreen(chromium.browser, addresses[subject], throttle),
    );
    const ratio = median(times.page) / median(times.floor);
    const ok = ratio <= kGoals.firstScreen;
    if (!ok) misses.push(`first full screen${throttle === 1 ? '' : ', throttled'}`);
    lines.push(
      `| ${throttle === 1 ? 'as it is' : `throttled ${throttle}x`} | ${round(median(times.page))} | ${round(Math.max(...times.page))} | ${round(median(times.floor))} | ${round(Math.max(...times.floor))} | ${round(ratio, 2)} | ${verdict(ok)} |`,
    );
  }
  lines.push('');

  lines.push(
    `Style, layout and paint on the main thread up to that screen (a trace of each visit: ${kRenderingSteps.join(', ')}),`,
  );
  lines.push(`median ms of ${options.rounds} visits:`, '');
  lines.push('| page | style and layout | paint | all |');
  lines.push('|---|--:|--:|--:|');
  const rendering = await alternating(options.rounds, ['page', 'floor'], (subject) =>
    firstScreenRendering(chromium.browser, addresses[subject]),
  );
  for (const subject of ['page', 'floor']) {
    const sum = (times, steps) => steps.reduce((total, name) => total + times[name], 0);
    const layoutSteps = ['UpdateLayoutTree', 'Layout'];
    const paintSteps = ['PrePaint', 'Paint', 'Layerize'];
    lines.push(
      `| ${subject} | ${round(median(rendering[subject].map((t) => sum(t, layoutSteps))), 2)} | ${round(median(rendering[subject].map((t) => sum(t, paintSteps))), 2)} | ${round(median(rendering[subject].map((t) => sum(t, kRenderingSteps))), 2)} |`,
    );
  }
  lines.push('');

  lines.push('### The answer to a key', '');
  lines.push(
    `At tutor's question, y and Backspace in turn, ${options.presses} presses 50 ms apart on each page, in two rounds:`,
  );
  lines.push('from the key event to the screen text holding the answer (the page only), and to the end of the');
  lines.push('animation frame whose canvas shows it; "frames" counts the frames after the key up to that one.');
  lines.push(
    `Goals: every answer in the next frame; the page's median to the frame within ${kGoals.answer} times the floor's.`,
    '',
  );
  lines.push(
    '| page | median ms to the text | median ms to the frame | slowest ms to the frame | frames (most) | goal |',
  );
  lines.push('|---|--:|--:|--:|--:|---|');
  const answers = await alternating(2, ['page', 'floor'], (subject) =>
    keyAnswers(chromium.browser, addresses[subject], options.presses / 2),
  );
  const shownKeys = (subject) => answers[subject].flatMap((run) => run.keys).filter((k) => k.shownAt !== null);
  const toFrame = (subject) => median(shownKeys(subject).map((k) => k.shownAt - k.at));
  // The main thread's work for the answer: the key's task, and the frame from its callbacks to its end.
  const work = (subject) =>
    median(
      shownKeys(subject)
        .filter((k) => k.handledAt !== null && k.frameAt !== null)
        .map((k) => k.handledAt - k.at + (k.shownAt - k.frameAt)),
    );
  for (const subject of ['page', 'floor']) {
    const keys = answers[subject].flatMap((run) => run.keys);
    if (keys.length === 0) continue;
    const shown = keys.filter((k) => k.shownAt !== null);
    const frames = Math.max(...keys.map((k) => (k.shownAt === null ? Infinity : k.frames)));
    const ok = shown.length === keys.length && frames <= kGoals.answerFrames;
    if (subject === 'page' && !ok) misses.push('every answer in the next frame');
    const text = shown.filter((k) => k.textAt !== null).map((k) => k.textAt - k.at);
    lines.push(
      `| ${subject} | ${text.length ? round(median(text), 2) : '—'} | ${round(median(shown.map((k) => k.shownAt - k.at)), 2)} | ${round(Math.max(...shown.map((k) => k.shownAt - k.at)), 2)} | ${frames} | ${subject === 'page' ? verdict(ok) : ''} |`,
    );
  }
  const answerRatio = toFrame('page') / toFrame('floor');
  if (!(answerRatio <= kGoals.answer)) misses.push("key to the answer's frame");
  lines.push(
    '',
    `The page's median to the frame over the floor's: ${round(answerRatio, 2)} (${verdict(answerRatio <= kGoals.answer)}). The work of`,
  );
  lines.push(
    `an answer alone (the key's task, and its frame from the animation callbacks to the frame's end), median:`,
  );
  lines.push(
    `the page ${round(work('page'), 2)} ms, the floor ${round(work('floor'), 2)} ms: ${round(work('page') / work('floor'), 2)} times.`,
    '',
  );

  lines.push('### The first key', '');
  lines.push(
    `A first visit's first keys at tutor's question, ${options.rounds} visits each: the main-thread tasks of ${kLongTaskMs} ms or more`,
  );
  lines.push(
    `(the browser's long task entries) from the first key to ${kAfterFirstKeyMs / 1000} s after it, and the audio context, which`,
  );
  lines.push('the page makes at its first tone: y asks for none; q and Return, a refused answer, for the beep.');
  lines.push(`Goal: no such task after a first key that asks for no tone; the refused answer's start of the sound`);
  lines.push('is what the sound costs, once.', '');
  lines.push(
    '| first keys | visits with a long task | longest task ms | contexts made | median ms to make one | slowest ms | goal |',
  );
  lines.push('|---|--:|--:|--:|--:|--:|---|');
  for (const [what, keys, judged] of [
    ['y', ['y'], true],
    ['q, Return', ['q', 'Enter'], false],
  ]) {
    const runs = [];
    for (let visitIndex = 0; visitIndex < options.rounds; ++visitIndex)
      runs.push(await firstKeys(chromium.browser, page, keys));
    const inWindow = (run) =>
      run.longTasks.filter(
        (task) => task.start + task.duration > run.keys[0] && task.start < run.keys[0] + kAfterFirstKeyMs,
      );
    const longest = Math.max(0, ...runs.flatMap((run) => inWindow(run).map((task) => task.duration)));
    const withLong = runs.filter((run) => inWindow(run).length > 0).length;
    const contexts = runs.flatMap((run) => run.audioContexts.map((context) => context.end - context.start));
    const ok = withLong === 0;
    if (judged && !ok) misses.push(`no long task after the first key (${what})`);
    lines.push(
      `| ${what} | ${withLong} of ${runs.length} | ${withLong ? round(longest, 1) : '—'} | ${contexts.length} | ${contexts.length ? round(median(contexts), 1) : '—'} | ${contexts.length ? round(Math.max(...contexts), 1) : '—'} | ${judged ? verdict(ok) : ''} |`,
    );
  }
  lines.push('');

  lines.push('### Waiting at a key', '');
  lines.push(
    `Script time (ScriptDuration of CDP Performance.getMetrics) over ${options.idle} s, nothing pressed, median of`,
  );
  lines.push(
    `${options['idle-rounds']} rounds. The floor page shows tutor's screen with the same movement: nothing, ${kBlinkingCells} blinking cells,`,
  );
  lines.push(`or the cursor. Goal: the page within ${kGoals.idleScript} times the floor's where something blinks.`, '');
  lines.push('| what moves | the page at | page script ms | floor script ms | page / floor | goal |');
  lines.push('|---|---|--:|--:|--:|---|');
  const places = [
    {
      moving: 'nothing',
      floor: 'nothing',
      at: 'LSN1X\'s "Press any key to continue." on the title',
      search: '?program=LSN1X',
      ready: (p) => waitForRow(p, 23, 'Press any key to continue.'),
    },
    {
      moving: 'a blinking cell',
      floor: 'cell',
      at: 'LSN1B\'s blinking "2% FULL"',
      search: `?program=LSN1B&state=${kColorBlock}`,
      ready: async (p) => {
        await waitForRow(p, 2, 'ZU RUZE VERADIDAZU');
        await p.keyboard.type('  x   xx ');
        await waitForRow(p, 4, '2% FULL');
      },
    },
    {
      moving: 'the cursor',
      floor: 'cursor',
      at: "tutor's colour-monitor question",
      search: '',
      ready: (p) => waitForRow(p, kQuestionRow, kQuestion),
    },
  ];
  for (const place of places) {
    const script = await alternating(options['idle-rounds'], ['page', 'floor'], (subject) =>
      subject === 'page'
        ? idleScript(chromium.browser, page + place.search, place.ready)
        : idleScript(chromium.browser, floorPage(place.floor), floorDrawn),
    );
    const ratio = median(script.page) / median(script.floor);
    const judged = place.floor !== 'nothing';
    const ok = ratio <= kGoals.idleScript;
    if (judged && !ok) misses.push(`idle script with ${place.moving}`);
    lines.push(
      `| ${place.moving} | ${place.at} | ${round(median(script.page), 2)} | ${round(median(script.floor), 2)} | ${judged ? round(ratio, 2) : ''} | ${judged ? verdict(ok) : ''} |`,
    );
  }
  lines.push('');

  lines.push('### The JS heap', '');
  lines.push(
    `Used bytes of the JS heap after a garbage collection (CDP HeapProfiler.collectGarbage, Runtime.getHeapUsage),`,
  );
  lines.push(
    `a second after the first screen, and for the page also after the walk of the whole set from tutor to the end,`,
  );
  lines.push(
    `median of ${options['heap-rounds']} rounds. Goal: the page's heap after the walk within ${kGoals.heapGrowth} times its heap after start.`,
    '',
  );
  lines.push('| page | KiB after start | KiB after the walk | after / start | goal |');
  lines.push('|---|--:|--:|--:|---|');
  const walk = walkOfTheSet();
  const heaps = await alternating(options['heap-rounds'], ['page', 'floor'], (subject) =>
    subject === 'page'
      ? heapFigures(chromium.browser, page, (p) => waitForRow(p, kQuestionRow, kQuestion), walk)
      : heapFigures(chromium.browser, floorPage('cursor'), floorDrawn, null),
  );
  for (const subject of ['page', 'floor']) {
    if (heaps[subject].length === 0) continue;
    const start = median(heaps[subject].map((h) => h.start)) / 1024;
    if (subject === 'floor') {
      lines.push(`| floor | ${round(start)} | — | | |`);
      continue;
    }
    const walked = median(heaps[subject].map((h) => h.walked)) / 1024;
    const ok = walked / start <= kGoals.heapGrowth;
    if (!ok) misses.push('heap after the walk');
    lines.push(`| page | ${round(start)} | ${round(walked)} | ${round(walked / start, 2)} | ${verdict(ok)} |`);
  }
  lines.push('');

  lines.push('### The bytes the page loads', '');
  const ready = (p) => waitForRow(p, kQuestionRow, kQuestion);
  const loaded = (await measure('bytes the page loads', () => bytesLoaded(chromium.browser, page, ready))) ?? [];
  const floorLoaded =
    (await measure('bytes the floor page loads', () => bytesLoaded(chromium.browser, addresses.floor, floorDrawn))) ??
    [];
  // What an installed page loads besides, which a first visit in a headless browser need not ask for.
  const appFiles = ['manifest.json', 'favicon.png', 'icon-192.png', 'icon-512.png', 'service_worker.js'];
  const notLoaded = appFiles.filter((file) => !loaded.some((entry) => entry.file === file));
  const total = loaded.reduce((sum, entry) => sum + entry.bytes, 0);
  const withApp = total + notLoaded.reduce((sum, file) => sum + statSync(path.join(kWebFolder, file)).size, 0);
  const ok = withApp <= kGoals.bytes;
  if (!ok) misses.push('bytes loaded');
  lines.push(`Over the network, uncached (encodedDataLength of every response of a first visit), with the`);
  lines.push(`installed app's files that the visit did not ask for counted at their size; the built folder on disk.`);
  lines.push(
    `Goal: within ${kGoals.bytes / kReferenceBytes} times 174 KiB (${Math.floor(kGoals.bytes)} bytes). The service worker then fetches every file once`,
  );
  lines.push(`more for its own copy.`, '');
  lines.push('| what | bytes | KiB | goal |');
  lines.push('|---|--:|--:|---|');
  lines.push(
    `| the page: ${loaded.map((entry) => entry.file).join(', ')}${notLoaded.length ? `; and ${notLoaded.join(', ')}` : ''} | ${withApp} | ${round(withApp / 1024)} | ${verdict(ok)} |`,
  );
  lines.push(
    `| the floor page: ${floorLoaded.map((entry) => entry.file).join(', ')} | ${floorLoaded.reduce((sum, entry) => sum + entry.bytes, 0)} | ${round(floorLoaded.reduce((sum, entry) => sum + entry.bytes, 0) / 1024)} | |`,
  );
  lines.push(
    `| ${path.basename(kWebFolder)}/ on disk | ${folderBytes(kWebFolder)} | ${round(folderBytes(kWebFolder) / 1024)} | |`,
  );
  lines.push('');
  lines.push(misses.length === 0 ? 'Every goal is met.' : `Not met: ${misses.join('; ')}.`);
  if (unmeasured.length > 0) lines.push('', 'Not measured:', '', ...unmeasured.map((what) => `- ${what}`));
} finally {
  await floorServer?.close();
  await server.close();
  await chromium.close();
  if (floor) rmSync(floor.folder, { recursive: true, force: true });
  for (const loop of busyLoops) loop.kill();
}
console.log(lines.join('\n'));
process.exitCode = unmeasured.length > 0 ? 1 : 0;
