// Where the built page is, and the two ways a learner opens it: straight from the file system
// and from a web server (ours, on the loopback address).
import { existsSync, readFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { launchChromium } from './chromium.mjs';
import { serveFolder } from './static_server.mjs';

const kRepository = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../..');
export const kWebFolder = path.resolve(process.env.ZEWP_WEB_DIR ?? path.join(kRepository, 'build/web'));

// The walk of Lesson One through the whole set as lesson_walk writes it (make test-web writes it
// to the build).
export function walkOfTheSet() {
  const file = path.resolve(process.env.ZEWP_SET_WALK ?? path.join(kRepository, 'build/walk_of_the_set.json'));
  if (!existsSync(file)) throw new Error(`${file} is missing: make test-web writes it with build/bin/lesson_walk`);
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
