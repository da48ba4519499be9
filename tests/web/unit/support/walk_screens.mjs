// The walk's own screens for the speech's tests, as lesson_walk --screens writes them, with the
// screen's facts as screen_facts writes them (make test-page writes both to the build).
import { existsSync, readFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { screenRows } from '../../../../src/browser/speech/screen_cells.js';

const kRepository = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../../..');
const kFolder = path.resolve(process.env.ZEWP_SPEECH_FIXTURE ?? path.join(kRepository, 'build/speech_fixture'));

function fixtureFile(name) {
  const file = path.join(kFolder, name);
  if (!existsSync(file)) throw new Error(`${file} is missing: make test-page writes it with the build's tools`);
  return file;
}

export const { kScreenFacts } = await import(pathToFileURL(fixtureFile('screen_facts.js')).href);
const walk = JSON.parse(readFileSync(fixtureFile('walk_screens.json'), 'utf8'));

const cellsOf = screen => Uint8Array.from(Buffer.from(screen.cells, 'hex'));

// Every screen of the walk in order: { program, key (null at a program's arrival), shows, cells }.
export const kWalkScreens = walk.parts.flatMap(part => [
  { program: part.program, key: null, shows: part.arrival.shows, cells: cellsOf(part.arrival.screen) },
  ...part.steps.map(step => ({
    program: part.program, key: { character: step.character, scan: step.scan }, shows: step.shows, cells: cellsOf(step.screen),
  })),
]);

// The screen of the program's first step that shows the text (its arrival: 'arrival'), and the
// screen before it.
export function walkScreen(program, shows) {
  const at = kWalkScreens.findIndex(screen => screen.program === program &&
    (shows === 'arrival' ? screen.key === null : screen.key !== null && screen.shows === shows));
  if (at < 0) throw new Error(`the walk has no screen of ${program} showing "${shows}"`);
  return { ...kWalkScreens[at], before: at > 0 ? kWalkScreens[at - 1] : null };
}

// A screen off the walk by its name, with the walk's screen before its keys.
export function asideScreen(name) {
  const aside = walk.asides.find(entry => entry.name === name);
  if (!aside) throw new Error(`lesson_walk has no screen "${name}"`);
  const part = kWalkScreens.findIndex(screen => screen.program === aside.program && screen.key === null);
  return { ...aside, cells: cellsOf(aside.screen), before: kWalkScreens[part + aside.afterSteps] };
}

export const rowsOf = cells => screenRows(cells, kScreenFacts);
