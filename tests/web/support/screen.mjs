// Reading the page as a learner sees it: the text mirror of the screen (#screen-text), and the
// canvas's pixels (#screen, 640x400, 8x16 a cell), cell by cell in the CGA palette.
import { installRecorders } from './page_recorders.mjs';

export const kRows = 25;
export const kColumns = 80;
export const kPalette = [
  '000000',
  '0000aa',
  '00aa00',
  '00aaaa',
  'aa0000',
  'aa00aa',
  'aa5500',
  'aaaaaa',
  '555555',
  '5555ff',
  '55ff55',
  '55ffff',
  'ff5555',
  'ff55ff',
  'ffff55',
  'ffffff',
];
const kDefaultWait = 10_000;

// A fresh window with the recorders in place, loaded from url; uncaught errors are collected.
// A window of its own, not a tab: a tab behind another gets no animation frames.
export async function openPage(browser, url, prepare = async () => {}) {
  const page = await browser.newPage({ type: 'window' });
  const errors = [];
  page.on('pageerror', (error) => errors.push(String(error?.message ?? error)));
  await prepare(page);
  await page.evaluateOnNewDocument(installRecorders);
  await page.goto(url, { waitUntil: 'load' });
  return { page, errors };
}

// The mirror's 25 lines as the page holds them (a final line end allowed).
export async function screenLines(page) {
  const text = await page.$eval('#screen-text', (element) => element.textContent);
  const lines = text.split('\n');
  if (lines.length === kRows + 1 && lines[kRows] === '') lines.pop();
  return lines;
}

export async function rowText(page, row) {
  return ((await screenLines(page))[row - 1] ?? '').trimEnd();
}

export async function screenDump(page) {
  try {
    const lines = await screenLines(page);
    return lines.map((line, i) => `${String(i + 1).padStart(2)}|${line.trimEnd()}`).join('\n');
  } catch (error) {
    return `(no screen text: ${error.message})`;
  }
}

// Waits until every [row, text] pair shows: the row contains the text.
export async function waitForRows(page, pairs, timeout = kDefaultWait) {
  try {
    await page.waitForFunction(
      (wanted) => {
        const mirror = document.getElementById('screen-text');
        if (!mirror) return false;
        const lines = mirror.textContent.split('\n');
        return wanted.every(([row, text]) => (lines[row - 1] ?? '').includes(text));
      },
      { polling: 'raf', timeout },
      pairs,
    );
  } catch (error) {
    const wanted = pairs.map(([row, text]) => `row ${row} "${text}"`).join(', ');
    throw new Error(
      `the screen did not show ${wanted} within ${timeout} ms (${error.message}); it shows:\n${await screenDump(page)}`,
      { cause: error },
    );
  }
}

export async function nextFrame(page) {
  await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => resolve())));
}

// Per cell of a run on one row, how many of its 128 pixels have each colour ("rrggbb").
export async function cellColors(page, row, column, length) {
  return page.evaluate(
    (row, column, length) => {
      const canvas = document.getElementById('screen');
      const image = canvas.getContext('2d').getImageData(8 * (column - 1), 16 * (row - 1), 8 * length, 16);
      const cells = [];
      for (let cell = 0; cell < length; ++cell) {
        const counts = {};
        for (let y = 0; y < 16; ++y) {
          for (let x = 8 * cell; x < 8 * cell + 8; ++x) {
            const at = 4 * (y * image.width + x);
            const d = image.data;
            const hex =
              [d[at], d[at + 1], d[at + 2]].map((v) => v.toString(16).padStart(2, '0')).join('') +
              (d[at + 3] === 255 ? '' : `/${d[at + 3]}`);
            counts[hex] = (counts[hex] ?? 0) + 1;
          }
        }
        cells.push(counts);
      }
      return cells;
    },
    row,
    column,
    length,
  );
}

// What is wrong with a run of cells that should show its characters in fg on bg (PC colour
// numbers): every pixel one of the two, the background the most of each cell, and the
// foreground in every cell whose character has a glyph. Empty when nothing is.
export async function cellFaults(page, { row, column, length, fg, bg }, skipColumns = []) {
  const line = (await screenLines(page))[row - 1] ?? '';
  const characters = [...line].slice(column - 1, column - 1 + length);
  const colors = await cellColors(page, row, column, length);
  const foreground = kPalette[fg];
  const background = kPalette[bg];
  const faults = [];
  colors.forEach((counts, i) => {
    const at = column + i;
    if (skipColumns.includes(at)) return;
    const character = characters[i] ?? ' ';
    const strange = Object.keys(counts).filter((hex) => hex !== foreground && hex !== background);
    const glyphless = character === ' ' || character === '\u00a0';
    const solid = character === '█';
    const most = Object.entries(counts).sort((a, b) => b[1] - a[1])[0][0];
    const described = `row ${row} column ${at} ("${character}") ${JSON.stringify(counts)}`;
    if (strange.length > 0) faults.push(`${described}: colours other than ${foreground} on ${background}`);
    else if (solid ? most !== foreground : most !== background) faults.push(`${described}: not on ${background}`);
    else if (!glyphless && !solid && !counts[foreground]) faults.push(`${described}: no ${foreground} glyph`);
    else if (glyphless && counts[foreground]) faults.push(`${described}: ${foreground} on a blank cell`);
  });
  return faults;
}

// Pixels of the whole backing store that are not an opaque palette colour, and its size.
export async function paletteFaults(page) {
  return page.evaluate((palette) => {
    const canvas = document.getElementById('screen');
    const { width, height } = canvas;
    const data = canvas.getContext('2d').getImageData(0, 0, width, height).data;
    const allowed = new Set(palette.map((hex) => parseInt(hex, 16)));
    let count = 0;
    const examples = [];
    for (let at = 0; at < data.length; at += 4) {
      const rgb = (data[at] << 16) | (data[at + 1] << 8) | data[at + 2];
      if (data[at + 3] !== 255 || !allowed.has(rgb)) {
        count += 1;
        if (examples.length < 5) {
          const pixel = at / 4;
          examples.push(
            `(${pixel % width},${Math.floor(pixel / width)}) rgba ${[...data.subarray(at, at + 4)].join(',')}`,
          );
        }
      }
    }
    return { width, height, count, examples };
  }, kPalette);
}

// Every animation frame for `duration` ms: for each cell of a run, whether it shows any pixel
// of colour fg ("rrggbb"), with the frame's time.
export async function sampleCells(page, { row, column, length }, fg, duration) {
  return page.evaluate(
    (row, column, length, fg, duration) =>
      new Promise((resolve) => {
        const context = document.getElementById('screen').getContext('2d');
        const wanted = parseInt(fg, 16);
        const samples = [];
        let first = null;
        const sample = (time) => {
          if (first === null) first = time;
          const data = context.getImageData(8 * (column - 1), 16 * (row - 1), 8 * length, 16).data;
          const shown = [];
          for (let cell = 0; cell < length; ++cell) {
            let any = false;
            for (let y = 0; y < 16 && !any; ++y) {
              for (let x = 8 * cell; x < 8 * cell + 8; ++x) {
                const at = 4 * (y * 8 * length + x);
                if (((data[at] << 16) | (data[at + 1] << 8) | data[at + 2]) === wanted) {
                  any = true;
                  break;
                }
              }
            }
            shown.push(any);
          }
          samples.push({ time: time - first, shown });
          if (time - first < duration) requestAnimationFrame(sample);
          else resolve(samples);
        };
        requestAnimationFrame(sample);
      }),
    row,
    column,
    length,
    fg,
    duration,
  );
}

// One cell as the window shows it, with whatever lies over the canvas there (the cursor may be
// drawn over it), in the frames the browser paints for `duration` ms (a screencast: a frame for
// each change, with its time): for each, its time and the pixel rows of the cell that are wholly
// fg ("rrggbb"), and whether any row is only partly fg. Each of the cell's 8x16 pixels is read at
// its centre in the frame, where the screen, drawn with crisp pixels at more than its size, shows
// that pixel alone.
export async function sampleShownCell(page, row, column, fg, duration) {
  const rect = await page.$eval('#screen', (element) => {
    const { x, y, width, height } = element.getBoundingClientRect();
    return { x, y, width, height };
  });
  const kx = rect.width / 640;
  const ky = rect.height / 400;
  if (kx < 1 || ky < 1) throw new Error(`the screen is shown smaller than its pixels (${rect.width}x${rect.height})`);
  const cellX = rect.x + 8 * (column - 1) * kx;
  const cellY = rect.y + 16 * (row - 1) * ky;
  const shots = [];
  const session = await page.createCDPSession();
  session.on('Page.screencastFrame', (frame) => {
    shots.push({ time: frame.metadata.timestamp * 1_000, data: frame.data });
    session.send('Page.screencastFrameAck', { sessionId: frame.sessionId }).catch(() => {});
  });
  await session.send('Page.startScreencast', { format: 'png', everyNthFrame: 1 });
  await new Promise((resolve) => setTimeout(resolve, duration));
  await session.send('Page.stopScreencast');
  await session.detach();
  if (shots.length > 0) {
    const first = shots[0].time;
    for (const shot of shots) shot.time -= first;
  }
  return page.evaluate(
    async (shots, place, fg) => {
      const wanted = parseInt(fg, 16);
      const samples = [];
      for (const shot of shots) {
        const image = new Image();
        image.src = `data:image/png;base64,${shot.data}`;
        await image.decode();
        const canvas = new OffscreenCanvas(image.width, image.height);
        const context = canvas.getContext('2d');
        context.drawImage(image, 0, 0);
        const data = context.getImageData(0, 0, image.width, image.height).data;
        const lit = [];
        let partial = false;
        for (let y = 0; y < 16; ++y) {
          let count = 0;
          for (let x = 0; x < 8; ++x) {
            const px = Math.floor(place.cellX + (x + 0.5) * place.kx);
            const py = Math.floor(place.cellY + (y + 0.5) * place.ky);
            const at = 4 * (py * image.width + px);
            if (((data[at] << 16) | (data[at + 1] << 8) | data[at + 2]) === wanted) count += 1;
          }
          if (count === 8) lit.push(y);
          else if (count > 0) partial = true;
        }
        samples.push({ time: shot.time, lit, partial });
      }
      return samples;
    },
    shots,
    { cellX, cellY, kx, ky },
    fg,
  );
}

// The lengths of the whole phases in a run of samples of a state (its first and last phases
// are cut by the sampling and left out); a change is taken at the first sample that shows it.
export function phaseLengths(samples, stateOf) {
  const changes = [];
  for (let i = 1; i < samples.length; ++i) {
    if (stateOf(samples[i]) !== stateOf(samples[i - 1])) changes.push(samples[i].time);
  }
  return changes.slice(1).map((time, i) => time - changes[i]);
}

export function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted.length === 0 ? NaN : sorted[Math.floor(sorted.length / 2)];
}

export async function cursor(page) {
  return page.$eval('#screen-text', (element) => ({
    row: Number(element.dataset.cursorRow),
    column: Number(element.dataset.cursorColumn),
    visible: element.dataset.cursorVisible,
  }));
}

export async function recorded(page) {
  return page.evaluate(() => JSON.parse(JSON.stringify(window.__webTestLog)));
}

export const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
