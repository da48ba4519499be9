// Places in the lessons that a test opens straight from the address, with real key presses from
// the walk of the whole set; and what axe-core finds wrong with the page there.
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { waitForRows } from './screen.mjs';
import { encodeState, zeroBlock } from './state_block.mjs';
import { keyOfWalkStep, pressKeys } from './walk_player.mjs';
import { walkOfTheSet } from './web_page.mjs';

// The blocks the lessons receive in the whole set with a colour monitor.
const kBlocks = {
  LSN1X: { ...zeroBlock(), ProgramName: 'menu', ColorMonitor: 1, TutorFlag: 1 },
  LSN1B: { ...zeroBlock(), ProgramName: 'logo', ColorMonitor: 1, ColorAdapter: 1, TutorFlag: 1 },
  menu: { ...zeroBlock(), ProgramName: 'LSN1B', ColorMonitor: 1, ColorAdapter: 1, TutorFlag: 1 },
};

export function startOf(program, more = '') {
  return `?program=${program}&state=${encodeState(kBlocks[program])}${more}`;
}

// The first `count` keys of a lesson's part of the shared walk, each waited for on the screen.
export async function playLesson(page, program, count) {
  const steps = walkOfTheSet()
    .find((part) => part.program === program)
    .steps.slice(0, count);
  for (const step of steps) {
    await pressKeys(page, [keyOfWalkStep(step)]);
    await waitForRows(page, [[step.row, step.shows]]);
  }
}

// The places axe-core checks, each opened and played to from a page of its own.
export const kPlaces = {
  'the first screen': async (page) => waitForRows(page, [[14, 'Are you using a color monitor? ']]),
  'the DOS prompt': async (page) => {
    await waitForRows(page, [[3, 'L E S S O N   O N E']]);
    await playLesson(page, 'LSN1X', 7);
    await waitForRows(page, [[21, 'C>']]);
  },
  'the Main Menu tour': async (page) => {
    await waitForRows(page, [[2, 'ZU RUZE VERADIDAZU']]);
    await playLesson(page, 'LSN1B', 13);
  },
  'the ended page': async (page) => {
    await waitForRows(page, [[19, 'Press the number of your choice.']]);
    await page.keyboard.type('2');
    await page.waitForSelector('#restart', { visible: true, timeout: 5_000 });
  },
};
export const kPlaceStarts = {
  'the first screen': '',
  'the DOS prompt': startOf('LSN1X'),
  'the Main Menu tour': startOf('LSN1B'),
  'the ended page': startOf('menu'),
};

const kAxe = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

// axe-core's violations on the page as it is: rule, impact and the elements, one line each.
export async function axeViolations(page) {
  await page.evaluate(kAxe);
  const violations = await page.evaluate(async () => (await window.axe.run(document)).violations);
  return violations.map((v) => `${v.id} (${v.impact}): ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
}
