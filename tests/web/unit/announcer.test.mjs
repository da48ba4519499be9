// What the announcer gives a screen reader: the rows that changed once the screen has settled,
// read as words, a new screen as a whole, and not the echo of what the learner typed.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { fakeTimers } from './support/fake_timers.mjs';
import { Announcer, spokenRow } from '../../../src/browser/announcer.js';

const kRows = 6;

// A screen of six 30-column rows with the rows given ({row number: text}).
function screenText(rows) {
  return Array.from({ length: kRows }, (_, i) => (rows[i + 1] ?? '').padEnd(30)).join('\n');
}

function announcing() {
  const timers = fakeTimers();
  const region = { textContent: '' };
  const announcer = new Announcer(region, timers, kRows);
  const heard = [];
  // Each screen shown, then the time to settle; what the region says after it changes.
  const show = (rows, { settle = true } = {}) => {
    const before = region.textContent;
    announcer.show(screenText(rows));
    if (settle) timers.advance(150);
    if (region.textContent !== before) heard.push(region.textContent);
  };
  return { announcer, timers, show, heard };
}

describe('spokenRow', () => {
  it('reads a row as words', () => {
    const cases = [
      ['   ╔══════╗   ', ''],
      ['   ║   1. Type cd\\zewp   ║', '1. Type cd\\zewp'],
      ['2. Press RETURN (◄─┘) on the right side', '2. Press RETURN (◄) on the right side'],
      ['  L E S S O N   O N E  ', 'LESSON ONE'],
      ['T U T O R I A L   D I R E C T O R Y', 'TUTORIAL DIRECTORY'],
      ['░░▒▒▓▓ Z E W P ▓▓▒▒░░', 'ZEWP'],
      ['A■', 'A'],
      ['1. If yes, type y', '1. If yes, type y'],
      ['Name:    demo', 'Name: demo'],
    ];
    for (const [line, spoken] of cases) assert.equal(spokenRow(line), spoken, line);
  });
});

describe('Announcer', () => {
  it('announces a new screen once, when it has settled, and the rows that change after it', () => {
    const { show, heard } = announcing();
    show({ 1: '  L E S S O N   O N E' }, { settle: false });
    show({ 1: '  L E S S O N   O N E', 3: '╔════╗', 4: '║ Press any key ║' }, { settle: false });
    show({ 1: '  L E S S O N   O N E', 3: '╔════╗', 4: '║ Press any key ║', 5: 'to continue.' });
    show({ 1: '  L E S S O N   O N E', 3: '╔════╗', 4: '║ Press any key ║', 5: 'Good.' });
    show({ 1: '  L E S S O N   O N E', 3: '╔════╗', 4: '║ Press any key ║', 5: 'Good.' });
    assert.deepEqual(heard, ['LESSON ONE\nPress any key\nto continue.', 'Good.']);
  });

  it('leaves out the echo of what was typed, and announces what the key made happen elsewhere', () => {
    const { announcer, show, heard } = announcing();
    show({ 1: 'Type cd\\zewp', 2: 'C>' });
    heard.length = 0;
    for (const [i, name] of [...'cd\\zew'].entries()) {
      announcer.pressed(name);
      show({ 1: 'Type cd\\zewp', 2: `C>${'cd\\zew'.slice(0, i + 1)}` });
    }
    announcer.pressed('p');
    show({ 1: 'Type cd\\zewp', 2: 'C>cd\\zewp', 4: 'Press RETURN.' });
    assert.deepEqual(heard, ['Press RETURN.']);

    // Typed quickly, in one settling; rubbed out; a field of underscores filled.
    for (const name of 'ze') announcer.pressed(name);
    show({ 1: 'Type cd\\zewp', 2: 'C>cd\\zewp', 3: 'C>ze', 4: 'Press RETURN.' });
    announcer.pressed('Backspace');
    show({ 1: 'Type cd\\zewp', 2: 'C>cd\\zewp', 3: 'C>z', 4: 'Press RETURN.' });
    show({ 1: 'Type cd\\zewp', 2: 'C>cd\\zewp', 3: 'Name: ____', 4: 'Press RETURN.' });
    heard.length = 0;
    for (const name of 'de') announcer.pressed(name);
    show({ 1: 'Type cd\\zewp', 2: 'C>cd\\zewp', 3: 'Name: de__', 4: 'Press RETURN.' });
    assert.deepEqual(heard, []);

    // A key that was not what the row now shows: the row is announced.
    announcer.pressed('x');
    show({ 1: 'Type cd\\zewp', 2: 'C>cd\\zewp', 3: 'Name: de__', 4: 'Wrong key.' });
    assert.deepEqual(heard, ['Wrong key.']);
  });
});
