// fitScreen: the PC monitor's 4:3 as large as the room lets it be, at whole device pixels where
// that fills at least 85 % of it.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { fitScreen } from '../../../src/browser/screen/screen_fit.js';

const kPixels = { width: 640, height: 400 };

describe('fitScreen', () => {
  it('keeps 4:3, and whole device pixels across and down where they fill enough', () => {
    const cases = [
      // [what, room width, room height, device pixel ratio, {width, height, crisp}]
      ['a phone in portrait: the width', 382, 700, 3, { width: 382, height: 286.5, crisp: false }],
      ['a low window: the height', 1280, 300, 1, { width: 400, height: 300, crisp: false }],
      ['5x6 device pixels a pixel fill 3200x2400 exactly', 1600, 1200, 2, { width: 1600, height: 1200, crisp: true }],
      [
        '4x5 device pixels (4:3 within 5 %), 96 % of the room',
        1300,
        1000,
        2,
        { width: 1280, height: 1000, crisp: true },
      ],
      [
        '5x6 at 84 % of the room: as large as it fits instead',
        3800,
        2850,
        1,
        { width: 3800, height: 2850, crisp: false },
      ],
      [
        'no whole pixels near 4:3 (2x2, 3x4): as large as it fits',
        2000,
        1500,
        1,
        { width: 2000, height: 1500, crisp: false },
      ],
      ['no room', 0, 0, 1, { width: 0, height: 0, crisp: false }],
    ];
    for (const [what, width, height, ratio, wanted] of cases) {
      assert.deepEqual(fitScreen(width, height, ratio, kPixels), wanted, what);
    }
  });
});
