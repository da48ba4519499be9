// ScreenCanvas.update: what reaches the canvas's pixels, when, and the one timer of the blink and
// the cursor, on a small screen of the same cells.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { fakeCanvas } from './support/fake_canvas.mjs';
import { fakeTimers } from './support/fake_timers.mjs';
import { ScreenCanvas } from '../../../src/browser/screen/canvas/screen_canvas.js';

// Colours of our own, so that a pixel names its PC colour: 0x100000 + the colour's number.
const kPalette = Array.from({ length: 16 }, (_, i) => 0x100000 + i);
// Phases of our own too, so that a timer's period shows which phase it beats.
// The attribute's fields and the cursor's 8 scan lines, as the PC has them.
const kFacts = {
  columns: 4,
  rows: 2,
  cellWidth: 8,
  cellHeight: 16,
  palette: kPalette,
  blinkPhaseMs: 250,
  cursorPhaseMs: 120,
  attribute: { foregroundMask: 0x0f, backgroundShift: 4, backgroundMask: 0x07, blinkBit: 0x80 },
  cursorCellLines: 8,
};
// Glyph 1: its top pixel row lit; glyph 2: every row lit. Glyph 0 and 32: blank.
const kGlyphs = new Uint8Array(256 * 16);
kGlyphs[1 * 16] = 0xff;
kGlyphs.fill(0xff, 2 * 16, 3 * 16);

function screen(facts = kFacts, { steady = false } = {}) {
  const timers = fakeTimers();
  const canvas = fakeCanvas();
  const host = { ...timers };
  const screenCanvas = new ScreenCanvas(canvas, { glyphs: kGlyphs, facts, host, steady });
  canvas.calls.length = 0;
  return { screenCanvas, canvas, timers };
}

// Cells of [character, attribute] pairs, the rest blank in light grey on black.
function cells(facts, placed = {}) {
  const bytes = new Uint8Array(facts.columns * facts.rows * 2);
  for (let i = 0; i < facts.columns * facts.rows; ++i) {
    const [character, attribute] = placed[i] ?? [32, 0x07];
    bytes[2 * i] = character;
    bytes[2 * i + 1] = attribute;
  }
  return bytes;
}

// A cell's 16 pixel rows, each as the PC colour of its pixels ("mixed" when they differ).
function cellRows(canvas, index, facts = kFacts) {
  const left = (index % facts.columns) * 8,
    top = Math.floor(index / facts.columns) * 16;
  const rows = [];
  for (let y = 0; y < 16; ++y) {
    const colors = new Set();
    for (let x = 0; x < 8; ++x) colors.add(canvas.pixel(left + x, top + y) - 0x100000);
    rows.push(colors.size === 1 ? [...colors][0] : 'mixed');
  }
  return rows;
}

const rowsOf = (...runs) => runs.flatMap(([count, color]) => Array(count).fill(color));

describe('ScreenCanvas.update', () => {
  it('gives the canvas the screen size of the facts and an opaque context that is not desynchronized', () => {
    const { canvas } = screen({ ...kFacts, columns: 5, rows: 3 });
    assert.deepEqual([canvas.width, canvas.height], [40, 48]);
    assert.equal(canvas.getContext().options.desynchronized ?? false, false);
    assert.equal(canvas.getContext().options.alpha, false);
  });

  it('puts each cell in its colours, the first screen at once and later ones at the next frame', () => {
    const { screenCanvas, canvas, timers } = screen();
    const cases = [
      // [what, cells placed, the cell looked at, its pixel rows]
      ['glyph 1 in yellow on blue', { 5: [1, 0x1e] }, 5, rowsOf([1, 14], [15, 1])],
      ['glyph 2 in bright white on red', { 5: [2, 0x4f] }, 5, rowsOf([16, 15])],
      ['a blank on brown: its background', { 0: [32, 0x60] }, 0, rowsOf([16, 6])],
      ['the bright bit of a background is blink, not colour', { 3: [32, 0xf0] }, 3, rowsOf([16, 7])],
      ['a blank back on black, as the screen started', {}, 3, rowsOf([16, 0])],
    ];
    let first = true;
    for (const [what, placed, index, rows] of cases) {
      screenCanvas.update(cells(kFacts, placed), 0, false, 6, 7);
      if (first) assert.equal(timers.pendingFrames(), 0, `${what}: the first screen waited for a frame`);
      else {
        assert.equal(timers.pendingFrames(), 1, `${what}: no frame asked for`);
        assert.notDeepEqual(cellRows(canvas, index), rows, `${what}: drawn before the frame`);
        timers.runFrames();
      }
      first = false;
      assert.deepEqual(cellRows(canvas, index), rows, what);
    }
  });

  it('draws only what changed: nothing for the same screen, one put for each of a few cells, one rectangle for many', () => {
    const facts = { ...kFacts, columns: 10, rows: 6 };
    const { screenCanvas, canvas, timers } = screen(facts);
    screenCanvas.update(cells(facts, { 0: [2, 0x07] }), 0, false, 6, 7);
    canvas.calls.length = 0;

    screenCanvas.update(cells(facts, { 0: [2, 0x07] }), 0, false, 6, 7);
    assert.equal(timers.pendingFrames(), 0, 'a frame for a screen that did not change');

    screenCanvas.update(cells(facts, { 0: [2, 0x07], 11: [2, 0x07], 12: [1, 0x07] }), 0, false, 6, 7);
    timers.runFrames();
    assert.deepEqual(canvas.calls, [
      ['putImageData', 8, 16, 8, 16],
      ['putImageData', 16, 16, 8, 16],
    ]);

    canvas.calls.length = 0;
    const many = {};
    for (let i = 0; i < 50; ++i) many[i] = [2, 0x1f];
    screenCanvas.update(cells(facts, many), 0, false, 6, 7);
    timers.runFrames();
    assert.deepEqual(canvas.calls, [['putImageData', 0, 0, 80, 80]], 'rows 1-5 as one rectangle');
    assert.deepEqual(cellRows(canvas, 49, facts), rowsOf([16, 15]));
  });

  it('blinks in one interval: blinking glyphs hidden and shown together, other cells left alone', () => {
    const { screenCanvas, canvas, timers } = screen();
    screenCanvas.update(cells(kFacts, { 1: [2, 0x9e], 2: [2, 0x9e], 6: [2, 0x0e] }), 0, false, 6, 7);
    assert.deepEqual(timers.intervalPeriods(), [kFacts.blinkPhaseMs]);
    const phases = [];
    for (let i = 0; i < 4; ++i) {
      phases.push([1, 2, 6].map((index) => cellRows(canvas, index)[8]));
      timers.tickIntervals();
    }
    // Shown (yellow), hidden (blue background), shown, hidden; cell 6 does not blink.
    assert.deepEqual(phases, [
      [14, 14, 14],
      [1, 1, 14],
      [14, 14, 14],
      [1, 1, 14],
    ]);
    screenCanvas.update(cells(kFacts, { 6: [2, 0x0e] }), 0, false, 6, 7);
    assert.deepEqual(timers.intervalPeriods(), [], 'a timer with nothing blinking');
  });

  it('shows the glyph of a cell that stops blinking while its glyph is hidden', () => {
    const { screenCanvas, canvas, timers } = screen();
    screenCanvas.update(cells(kFacts, { 1: [2, 0x9e], 2: [2, 0x9e] }), 0, false, 6, 7);
    timers.tickIntervals();
    assert.deepEqual(cellRows(canvas, 1), rowsOf([16, 1]), 'hidden');
    screenCanvas.update(cells(kFacts, { 1: [2, 0x1e], 2: [2, 0x9e] }), 0, false, 6, 7);
    timers.runFrames();
    assert.deepEqual(
      [1, 2].map((index) => cellRows(canvas, index)),
      [rowsOf([16, 14]), rowsOf([16, 1])],
    );
  });

  it("puts a first screen's cells but those blank on black, which the canvas starts as", () => {
    const facts = { ...kFacts, columns: 10, rows: 6 };
    const { screenCanvas, canvas } = screen(facts);
    screenCanvas.update(cells(facts, { 12: [2, 0x07], 13: [32, 0x10] }), 0, false, 6, 7);
    assert.deepEqual(canvas.calls, [
      ['putImageData', 16, 16, 8, 16],
      ['putImageData', 24, 16, 8, 16],
    ]);
  });

  it('draws the cursor as its scan lines, blinking twice as fast, and takes it off the cell it leaves', () => {
    const { screenCanvas, canvas, timers } = screen();
    const screenCells = cells(kFacts, { 2: [1, 0x1e] });
    screenCanvas.update(screenCells, 2, true, 6, 7);
    assert.deepEqual(timers.intervalPeriods(), [kFacts.cursorPhaseMs]);
    const withLines = rowsOf([1, 14], [11, 1], [4, 14]);
    const without = rowsOf([1, 14], [15, 1]);
    const seen = [];
    for (let i = 0; i < 3; ++i) {
      seen.push(cellRows(canvas, 2));
      timers.tickIntervals();
    }
    assert.deepEqual(seen, [withLines, without, withLines]);

    // A block cursor (lines 0-7) moved to cell 3: cell 2 shows its glyph alone.
    screenCanvas.update(screenCells, 3, true, 0, 7);
    timers.runFrames();
    assert.deepEqual(cellRows(canvas, 2), without);
    const block = [rowsOf([16, 7]), rowsOf([16, 0])];
    const at = [cellRows(canvas, 3)];
    timers.tickIntervals();
    at.push(cellRows(canvas, 3));
    assert.deepEqual(screenCanvas.cursorOn() ? at.reverse() : at, block, 'the block cursor over a blank');
    // Hidden by the program: no lines and no timer.
    screenCanvas.update(screenCells, 3, false, 0, 7);
    timers.runFrames();
    assert.deepEqual(cellRows(canvas, 3), rowsOf([16, 0]));
    assert.deepEqual(timers.intervalPeriods(), []);
  });

  it('shows blinking glyphs and the cursor steadily, with no timer, when motion is to be reduced', () => {
    const { screenCanvas, canvas, timers } = screen(kFacts, { steady: true });
    screenCanvas.update(cells(kFacts, { 1: [2, 0x9e], 2: [1, 0x1e] }), 2, true, 6, 7);
    assert.deepEqual(timers.intervalPeriods(), []);
    assert.deepEqual(cellRows(canvas, 1), rowsOf([16, 14]));
    assert.deepEqual(cellRows(canvas, 2), rowsOf([1, 14], [11, 1], [4, 14]));

    screenCanvas.setSteady(false);
    assert.deepEqual(timers.intervalPeriods(), [kFacts.cursorPhaseMs]);
    timers.tickIntervals();
    timers.tickIntervals();
    assert.deepEqual(cellRows(canvas, 1)[0], 1, 'the blinking glyph is not hidden once motion is allowed');
  });
});
