// The walk's own screens for the speech's tests, as lesson_walk --screens writes them, with the
// screen's facts as screen_facts writes them: from the build's own tools at each run, so that a
// file run alone (node --test tests/web/unit/speech.test.mjs) reads the screens of the build as it
// is now. make test-page writes both into the build first and names that folder in
// ZEWP_SPEECH_FIXTURE; BUILD_DIR names another build than build/.
import { execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { screenRows } from '../../../../src/browser/speech/screen_cells.js';

const kRepository = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../../..');

// The folder of walk_screens.json and screen_facts.js: ZEWP_SPEECH_FIXTURE's, or one written now
// in the system's temporary folder by the build's tools.
function fixtureFolder() {
  if (process.env.ZEWP_SPEECH_FIXTURE) return path.resolve(process.env.ZEWP_SPEECH_FIXTURE);
  const tools = path.resolve(kRepository, process.env.BUILD_DIR ?? 'build', 'bin');
  for (const tool of ['lesson_walk', 'screen_facts']) {
    if (!existsSync(path.join(tools, tool))) {
      throw new Error(`${path.join(tools, tool)} is missing: these tests read the screens of the build (make build, or make test-page)`);
    }
  }
  const folder = mkdtempSync(path.join(tmpdir(), 'zewp-speech-fixture-'));
  process.on('exit', () => rmSync(folder, { recursive: true, force: true }));
  writeFileSync(path.join(folder, 'walk_screens.json'),
    execFileSync(path.join(tools, 'lesson_walk'), ['--screens'], { maxBuffer: 64 * 1024 * 1024 }));
  execFileSync(path.join(tools, 'screen_facts'), [path.join(folder, 'screen_facts.js')]);
  return folder;
}
const kFolder = fixtureFolder();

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
