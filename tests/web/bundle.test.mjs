// The page as make dist bundles it for a class (tools/web-bundle): the zip's folder holds the
// built page file for file and a README.txt, and the unzipped copy starts tutor through file://
// and from a static server with no error in the console and no request that fails; served, it
// starts again offline. ZEWP_WEB_ZIP names a zip that make dist wrote, to be checked in place of
// one made from the built page here.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, readdirSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { launchChromium } from './support/chromium.mjs';
import { waitForRows } from './support/screen.mjs';
import { serveFolder } from './support/static_server.mjs';
import { kWebFolder } from './support/web_page.mjs';

const kWebBundle = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../tools/web-bundle');
const kReadme = path.resolve(path.dirname(kWebBundle), 'web_bundle_readme.txt');
const kQuestion = [14, 'Are you using a color monitor? '];

function filesOf(folder) {
  return readdirSync(folder, { recursive: true, withFileTypes: true })
    .filter((entry) => entry.isFile())
    .map((entry) => path.relative(folder, path.join(entry.parentPath ?? entry.path, entry.name)))
    .sort();
}

describe('the page bundled for a class', () => {
  let scratch;
  let folder;
  let chromium;
  before(async () => {
    scratch = mkdtempSync(path.join(tmpdir(), 'zewp-bundle-'));
    let zip = process.env.ZEWP_WEB_ZIP;
    if (!zip) {
      zip = path.join(scratch, 'zewp-tutorial-web-0.0.0.zip');
      execFileSync(kWebBundle, [kWebFolder, zip]);
    }
    execFileSync('unzip', ['-q', zip, '-d', path.join(scratch, 'unzipped')]);
    folder = path.join(scratch, 'unzipped', path.basename(zip, '.zip'));
    chromium = await launchChromium();
  });
  after(async () => {
    await chromium?.close();
    if (scratch) rmSync(scratch, { recursive: true, force: true });
  });

  it('holds the built page under a folder of its name, file for file, and a README.txt', () => {
    const files = filesOf(kWebFolder);
    assert.deepEqual(filesOf(folder), [...files, 'README.txt'].sort());
    for (const file of files) {
      assert.ok(readFileSync(path.join(folder, file)).equals(readFileSync(path.join(kWebFolder, file))), file);
    }
    assert.equal(readFileSync(path.join(folder, 'README.txt'), 'utf8'), readFileSync(kReadme, 'utf8'));
  });

  for (const origin of ['file', 'http']) {
    const title =
      origin === 'http' ? 'with a clean console, and again offline (http)' : `with a clean console (${origin})`;
    it(`starts tutor from the unzipped folder ${title}`, async () => {
      let server = origin === 'http' ? await serveFolder(folder) : null;
      const page = await chromium.browser.newPage({ type: 'window' });
      try {
        const problems = [];
        page.on('console', (message) => {
          if (message.type() === 'error') problems.push(`console: ${message.text()}`);
        });
        page.on('pageerror', (error) => problems.push(`script: ${error?.message ?? error}`));
        page.on('requestfailed', (request) =>
          problems.push(`request: ${request.url()} ${request.failure()?.errorText}`),
        );
        const address = server ? `${server.url}index.html` : pathToFileURL(path.join(folder, 'index.html')).href;
        const served = server !== null;
        await page.goto(address, { waitUntil: 'load' });
        await waitForRows(page, [kQuestion]);
        // What loads after the first screen (the manifest, the service worker) has its say too.
        await page.waitForNetworkIdle({ idleTime: 300 });
        assert.deepEqual(problems, []);
        if (served) {
          // Kept by its service worker after this first visit: no server and no network, and it starts.
          await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 10_000 });
          await server.close();
          server = null;
          await page.setOfflineMode(true);
          await page.reload({ waitUntil: 'load' });
          await waitForRows(page, [kQuestion]);
        }
      } finally {
        await page.close();
        await server?.close();
      }
    });
  }
});
