// What the live region says, on the walk's own screens: screen in, words out. Drawing, rulers and
// runs of a symbol left out; key labels as words; columns one after the other; what the learner
// must do last; the selector's move; the end-lesson question with its keys; a wrong or refused key
// in words; and nothing of what the learner types.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { announcement } from '../../../src/browser/speech/announcement.js';
import {
  Announcer, kEndWords, kHeldPauseWords, kRefusedKeyWords, kSettleMs, kWrongKeyWords,
} from '../../../src/browser/speech/announcer.js';
import { fakeTimers } from './support/fake_timers.mjs';
import { asideScreen, kScreenFacts, kWalkScreens, rowsOf, walkScreen } from './support/walk_screens.mjs';

const kNothingSince = { typed: '', erased: false, happened: [] };

// What is said of a screen after the one before it (none: said from a blank screen).
function said(screen, { fromBlank = false, since = {} } = {}) {
  const before = fromBlank || !screen.before ? null : rowsOf(screen.before.cells);
  return announcement(before, rowsOf(screen.cells), { ...kNothingSince, ...since }, kScreenFacts);
}

describe('announcement', () => {
  const cases = [
    {
      name: 'the Document Directory: no rulers',
      screen: walkScreen('LSN1B', 'arrival'), fromBlank: true,
      says: ['3:00pm 10-3-86 ZU RUZE VERADIDAZU Version 1.3a (9/30/86)',
        'CURRENT FOLDER: INITIAL DOCUMENT FOLDER CURRENT DRAWER: B',
        'The Document Directory has appeared. It lists information about every document you write.'],
    },
    {
      name: 'the editing screen: no ruler "L····R", no line of hyphens, no frame, no marks',
      screen: walkScreen('LSN1B', 'You have just created a document.'),
      says: ['Editing: DEMO Overtype Mode 3:31pm 10-3-86 Page 1 Line 1 / 53 Position 1',
        'You have just created a document. In ZEWP you would start typing at this point: anything from a few sentences to a whole book.',
        'Press any key to continue.'],
    },
    {
      name: 'a title set letter by letter, as its words',
      screen: walkScreen('LSN1B', 'C L O S I N G  D O C U M E N T'),
      says: ['CLOSING DOCUMENT'],
    },
    {
      name: 'RETURN (◄─┘) as Return',
      screen: walkScreen('LSN1X', '2. Press the RETURN (◄─┘) key.'), since: { typed: 'p' },
      says: ['2. Press the Return key.'],
    },
    {
      name: 'RIGHT ARROW (→) as Right Arrow, the instruction after the text before it',
      screen: walkScreen('LSN1B', 'Now that you know the Document Directory'),
      says: ['Now that you know the Document Directory and the Main Menu, you are ready to create your first document.',
        'Press the Right Arrow key to move the selector to Create.'],
    },
    {
      name: 'EXECUTE (+) with the plus key, its "key" on the next row; the question last',
      screen: walkScreen('LSN1B', 'Return to DOS?'),
      says: ['The message in the upper right corner of the screen asks you a question: Return to DOS? 2. Press the Return or Execute key, the plus key, to say Yes.',
        'Return to DOS?'],
    },
    {
      name: 'the recap\'s two columns, one after the other',
      screen: walkScreen('LSN1X', 'Press any key to continue.'), fromBlank: true,
      says: ['When you started the Tutorial, you',
        '1. Turned on your system. 2. Typed the time and date. 3. At the C>, typed cd\\zewp. 4. At the C>, typed zestart',
        'To start ZEWP, you will',
        '1. Turn on your system. 2. Type the time and date. 3. At the C>, type cd\\zewp. 4. At the C>, type ze c c',
        'Press any key to continue.'],
    },
    {
      name: 'a column growing: only its new line',
      screen: walkScreen('LSN1X', '1. Turn on your system.'),
      says: ['1. Turn on your system.'],
    },
    {
      name: 'a list\'s items and cases set apart where their lines do not end a sentence',
      screen: walkScreen('tutor', 'arrival'), fromBlank: true, only: 'Are you using a color monitor?\n1. If yes, type y. If no, type n. 2. Press Return on the right side of the keyboard.',
    },
    {
      name: 'a table\'s rows read across, the prompt last',
      screen: walkScreen('menu', 'arrival'), fromBlank: true,
      says: ['TUTORIAL DIRECTORY', 'Choose a lesson, or leave the tutorial:',
        '1 Lesson One Creating a Document about 8 minutes', '3 Lesson One from the Document Directory about 6 minutes',
        '2 Leave the tutorial, or press ESCAPE.', 'Press the number of your choice.'],
    },
    {
      name: 'the continue prompt on the box\'s edge after the menu below the box',
      screen: walkScreen('LSN1B', 'Main Menu'),
      says: ['The Main Menu always appears at the bottom of the screen with the Document Directory. You use it to choose word processing operations such as Edit, Print, Create, Delete and Copy.',
        'Edit Print Create Delete Copy Rename Move Archive Folder Utilities, selected',
        'Edit a document.',
        'Press any key to continue.'],
    },
    {
      name: 'the prompt to type a name after the note that comes before it on the screen',
      screen: walkScreen('LSN1B', 'Enter Document Name:'),
      says: ['Enter Document Name:',
        'Type a name for your new document, up to 30 characters long. Any characters except * and ? will do, for instance demo document or just your initials. Don\'t worry about typing errors.',
        'When the name is complete, press the Return or Execute key, the plus key.'],
    },
    {
      name: 'the selector\'s move: the item, selected, and its message',
      screen: walkScreen('LSN1B', ' Create a document.'),
      says: ['Create, selected', 'Create a document.'],
    },
    {
      name: 'the selector\'s move with the note that comes with it',
      screen: walkScreen('LSN1B', 'EXECUTE (+) key on the'),
      says: ['Create, selected', 'Create a document.',
        'Press the Return or Execute key, the plus key, on the right side of the keyboard.'],
    },
    {
      name: 'a selected item among others on a screen said whole',
      screen: walkScreen('LSN1B', 'More of the disk is in use now'), only: 'Edit, selected, Print',
    },
    { name: 'no echo: the monitor answer', screen: walkScreen('tutor', 'Are you using a color monitor? y'), since: { typed: 'y' }, says: [] },
    { name: 'no echo: the DOS prompt', screen: walkScreen('LSN1X', 'C>cd\\ze'), since: { typed: 'e' }, says: [] },
    { name: 'no echo: a blank at the DOS prompt', screen: walkScreen('LSN1X', 'C>ze '), since: { typed: ' ' }, says: [] },
    { name: 'no echo: the document\'s name', screen: walkScreen('LSN1B', 'Name: dem'), since: { typed: 'm' }, says: [] },
    { name: 'no echo: the editing screen and its position', screen: walkScreen('LSN1B', 'An■'), since: { typed: 'n' }, says: [] },
    {
      name: 'the end-lesson question with its keys',
      screen: asideScreen('the end-lesson question'),
      says: ['Do you want to end this lesson? Return or Execute for Yes, Escape for No'],
    },
    {
      name: 'a wrong answer to it: refused, and its keys again',
      screen: { ...asideScreen('a wrong answer to the end-lesson question'), before: asideScreen('the end-lesson question') },
      since: { typed: 'x', happened: [kRefusedKeyWords] },
      says: [kRefusedKeyWords, 'Return or Execute for Yes, Escape for No'],
    },
    {
      name: 'a wrong key at the DOS prompt',
      screen: asideScreen('a wrong key at the DOS prompt'), since: { typed: 'x', happened: [kWrongKeyWords] },
      says: [kWrongKeyWords],
    },
    {
      name: 'a character a name cannot have',
      screen: asideScreen('a character a document\'s name cannot have'), since: { typed: '*', happened: [kRefusedKeyWords] },
      says: [kRefusedKeyWords],
    },
  ];
  for (const { name, screen, fromBlank, since, says, only } of cases) {
    it(name, () => {
      const words = said(screen, { fromBlank, since });
      if (only) assert.ok(words.includes(only), `"${only}" not in:\n${words}`);
      else assert.equal(words, says.join('\n'));
    });
  }
});

// The walk played through the announcer, each key pressed before its screen settles.
function playWalk() {
  const timers = fakeTimers();
  const region = { textContent: '' };
  const announcer = new Announcer(region, timers, kScreenFacts);
  const heard = [];
  for (const screen of kWalkScreens) {
    if (screen.key?.character) announcer.pressed(String.fromCharCode(screen.key.character));
    const before = region.textContent;
    announcer.show(screen.cells);
    timers.advance(kSettleMs);
    heard.push(region.textContent === before ? null : region.textContent);
  }
  return heard;
}

describe('the walk said', () => {
  const heard = playWalk();

  it('says no drawing, no run of a symbol and no key cap', () => {
    for (const words of heard.filter(Boolean)) {
      assert.doesNotMatch(words, /[\u2500-\u25ff]|([^\p{L}\p{N}\s])\1\1|\([◄→+]/u, words);
    }
  });

  it('says nothing where the learner only types', () => {
    const typing = kWalkScreens.map((screen, i) => [screen, heard[i]])
      .filter(([{ shows }]) => /^(C>.|Name: .|.+■$|Are you using a color monitor\? y)/.test(shows));
    assert.equal(typing.length, 19, 'the typing steps of the walk');
    for (const [{ shows }, words] of typing) assert.equal(words, null, shows);
  });

  it('says the continue prompt last wherever it comes', () => {
    const kPrompt = 'Press any key to continue.';
    const texts = kWalkScreens.map(screen => rowsOf(screen.cells).map(row => row.text).join('\n'));
    const prompting = texts.map((text, i) => i > 0 && text.includes(kPrompt) && !texts[i - 1].includes(kPrompt) ? i : -1)
      .filter(i => i >= 0);
    assert.ok(prompting.length > 10, `${prompting.length} screens of the walk bring the prompt`);
    for (const i of prompting) assert.ok(heard[i]?.endsWith(kPrompt), `${kWalkScreens[i].shows}: ${heard[i]}`);
  });
});

describe('Announcer', () => {
  function announcing() {
    const timers = fakeTimers();
    const region = { textContent: '' };
    return { timers, region, announcer: new Announcer(region, timers, kScreenFacts) };
  }
  const prompt = walkScreen('LSN1X', '1. Type cd\\zewp');

  it('says a screen once it has settled, and once', () => {
    const { timers, region, announcer } = announcing();
    announcer.show(walkScreen('LSN1X', 'arrival').cells);
    timers.advance(kSettleMs - 1);
    announcer.show(prompt.cells);
    timers.advance(kSettleMs - 1);
    assert.equal(region.textContent, '', 'said while still being drawn');
    timers.advance(1);
    assert.match(region.textContent, /^This lesson simulates loading ZEWP\./);
    const first = region.textContent;
    announcer.show(prompt.cells);
    timers.advance(kSettleMs);
    assert.equal(region.textContent, first);
  });

  it('says the wrong-key tone and the beep from the speaker\'s facts, each time, and no other tone', () => {
    const { timers, region, announcer } = announcing();
    announcer.show(prompt.cells);
    timers.advance(kSettleMs);
    const heard = [];
    for (const sound of [kScreenFacts.wrongKeyTone, kScreenFacts.wrongKeyTone, kScreenFacts.beep, { frequency: 440, seconds: 1 }]) {
      const before = region.textContent;
      announcer.tone(sound.frequency, sound.seconds);
      timers.advance(kSettleMs);
      heard.push(region.textContent === before ? null : region.textContent.trim());
    }
    assert.deepEqual(heard, [kWrongKeyWords, kWrongKeyWords, kRefusedKeyWords, null]);
  });

  it('says last that a held pause waits for Space, with the screen or alone', () => {
    const arrival = walkScreen('LSN1X', 'arrival').cells;
    const unheld = announcing();
    unheld.announcer.show(arrival);
    unheld.timers.advance(kSettleMs);
    const { timers, region, announcer } = announcing();
    announcer.holdsPause();
    announcer.show(arrival);
    timers.advance(kSettleMs);
    assert.ok(unheld.region.textContent.length > 0);
    assert.equal(region.textContent, unheld.region.textContent + '\n' + kHeldPauseWords);
    announcer.holdsPause();
    timers.advance(kSettleMs);
    assert.equal(region.textContent.trim(), kHeldPauseWords, 'a pause on a screen already said');
    announcer.show(prompt.cells);
    timers.advance(kSettleMs);
    assert.ok(!region.textContent.includes(kHeldPauseWords), 'said only at a held pause');
  });

  it('says the end alone, nothing waiting after it, and starts again blank', () => {
    const { timers, region, announcer } = announcing();
    announcer.show(prompt.cells);
    announcer.end();
    timers.advance(kSettleMs);
    assert.equal(region.textContent, kEndWords);
    announcer.reset();
    assert.equal(region.textContent, '');
    announcer.show(prompt.cells);
    timers.advance(kSettleMs);
    assert.match(region.textContent, /^This lesson simulates loading ZEWP\./, 'the first screen after a restart is said whole');
  });
});
