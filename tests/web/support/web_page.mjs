// Where the built page is, and the two ways a learner opens it: straight from the file system
// and from a web server (ours, on the loopback address).
import { existsSync, readFileSync } from 'node:fs';
import { after, before } from 'node:test';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { launchChromium } from './chromium.mjs';
import { serveFolder } from './static_server.mjs';

const kRepository = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../..');
export const kWebFolder = path.resolve(process.env.ZEWP_WEB_DIR ?? path.join(kRepository, 'build/web'));

// The screen's facts as the build wrote them for the page: in page_modules/facts/ beside its
// folder.
export async function screenFacts() {
  const file = path.join(path.dirname(kWebFolder), 'page_modules', 'facts', 'screen_facts.js');
  if (!existsSync(file)) throw new Error(`${file} is missing: the page's build writes it (make web)`);
  return (await import(pathToFileURL(file).href)).kScreenFacts;
}

// The walk of Lesson One through the whole set as lesson_walk writes it (every build of the
// tests writes it to the build tree).
export function walkOfTheSet() {
  const file = path.resolve(process.env.ZEWP_SET_WALK ?? path.join(kRepository, 'build/walk_of_the_set.json'));
  if (!existsSync(file)) throw new Error(`${file} is missing: the build writes it (make build)`);
  return JSON.parse(readFileSync(file, 'utf8'));
}

// A browser and a server for one test file; address(origin, search) names the page. options: as
// launchChromium's.
export async function openBrowserAndServer(options) {
  const page = path.join(kWebFolder, 'index.html');
  if (!existsSync(page)) throw new Error(`${page} is missing: build it with make web`);
  const chromium = await launchChromium(options);
  let server;
  try {
    server = await serveFolder(kWebFolder);
  } catch (error) {
    await chromium.close();
    throw error;
  }
  return {
    browser: chromium.browser,
    address(origin, search = '') {
      return origin === 'file' ? `${pathToFileURL(page).href}${search}` : `${server.url}index.html${search}`;
    },
    async close() {
      await server.close();
      await chromium.close();
    },
  };
}

export const kOrigins = ['file', 'http'];

// The browser and server of a test file: opened before its first test and closed after its last,
// filled in then. options: as launchChromium's.
export function browserSession(options) {
  const session = { browser: null, address: null };
  let opened = null;
  before(async () => {
    opened = await openBrowserAndServer(options);
    Object.assign(session, { browser: opened.browser, address: opened.address });
  });
  after(async () => {
    await opened?.close();
  });
  return session;
}
