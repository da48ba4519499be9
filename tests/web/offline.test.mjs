// The page as an installed web app: served over http its manifest is valid and names our icons,
// its service worker keeps every file of the built page, and once kept it starts with no network
// at all; from the file system it runs without a service worker. The worker's list and version
// are the build's (src/browser/assemble/write_service_worker.cmake), checked here on a copy of the folder;
// a changed page on the server reaches the learner with a line that says so.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { cpSync, mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { launchChromium } from './support/chromium.mjs';
import { openPage, waitForRows } from './support/screen.mjs';
import { serveFolder } from './support/static_server.mjs';
import { kWebFolder } from './support/web_page.mjs';

const kSources = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../src/browser');
const kQuestion = [14, 'Are you using a color monitor? '];

// The version and the files a service worker script names.
function workerList(folder) {
  const script = readFileSync(path.join(folder, 'service_worker.js'), 'utf8');
  const version = script.match(/const kVersion = '([0-9a-f]+)';/)?.[1];
  const files = JSON.parse(script.match(/const kFiles = (\[.*\]);/)[1].replaceAll("'", '"'));
  return { version, files };
}

function writeWorker(folder) {
  execFileSync('cmake', [
    `-DWEB_DIR=${folder}`,
    `-DTEMPLATE=${path.join(kSources, 'offline/service_worker.js.in')}`,
    '-P',
    path.join(kSources, 'assemble/write_service_worker.cmake'),
  ]);
  return workerList(folder);
}

describe('installed and offline', () => {
  let chromium;
  let server;
  before(async () => {
    chromium = await launchChromium();
    server = await serveFolder(kWebFolder);
  });
  after(async () => {
    await server?.close();
    await chromium?.close();
  });

  it('lists every file of the built page, with a version that changes when any file does', () => {
    const built = workerList(kWebFolder);
    const inFolder = readdirSync(kWebFolder, { recursive: true, withFileTypes: true })
      .filter((entry) => entry.isFile())
      .map((entry) => path.relative(kWebFolder, path.join(entry.parentPath ?? entry.path, entry.name)))
      .filter((name) => name !== 'service_worker.js')
      .sort();
    assert.deepEqual(built.files, inFolder);
    for (const wanted of [
      'index.html',
      'manifest.json',
      'favicon.png',
      'icon-192.png',
      'icon-512.png',
      'zewp_wasm.js',
    ]) {
      assert.ok(built.files.includes(wanted), `${wanted} is not kept`);
    }

    const copy = mkdtempSync(path.join(tmpdir(), 'zewp-page-'));
    try {
      cpSync(kWebFolder, copy, { recursive: true });
      const again = writeWorker(copy);
      assert.deepEqual(again, built, 'the same files give the same worker');
      const css = path.join(copy, 'page.css');
      writeFileSync(css, readFileSync(css, 'utf8') + '\n');
      const changed = writeWorker(copy);
      assert.notEqual(changed.version, built.version, 'a changed file keeps the version');
      writeFileSync(path.join(copy, 'NOTICE.txt'), 'a file the build adds\n');
      const added = writeWorker(copy);
      assert.ok(added.files.includes('NOTICE.txt'), 'a new file is not listed');
      assert.notEqual(added.version, changed.version);
    } finally {
      rmSync(copy, { recursive: true, force: true });
    }
  });

  it('has a valid manifest with its icons, and starts again with no network once kept (http)', async () => {
    const { page, errors } = await openPage(chromium.browser, `${server.url}index.html`);
    await waitForRows(page, [kQuestion]);
    const session = await page.createCDPSession();
    const manifest = await session.send('Page.getAppManifest');
    assert.deepEqual(manifest.errors, [], 'the manifest has errors');
    const data = JSON.parse(manifest.data);
    assert.equal(new URL(manifest.url).pathname, '/manifest.json');
    assert.deepEqual(
      [data.name, data.short_name, data.display, data.background_color, data.theme_color],
      ['ZEWP Tutorial', 'ZEWP', 'standalone', 'black', 'black'],
    );
    // Each icon and the favicon is a PNG of the size it claims.
    const icons = [
      ...data.icons.map((icon) => ({ src: icon.src, size: Number(icon.sizes.split('x')[0]) })),
      { src: await page.$eval('link[rel="icon"]', (link) => link.getAttribute('href')), size: 48 },
    ];
    assert.deepEqual(
      icons.map((icon) => icon.size),
      [192, 512, 48],
    );
    for (const icon of icons) {
      const size = await page.evaluate(async (src) => {
        const bitmap = await createImageBitmap(await (await fetch(src)).blob());
        return [bitmap.width, bitmap.height];
      }, icon.src);
      assert.deepEqual(size, [icon.size, icon.size], icon.src);
    }

    // The worker keeps the files and takes the page; Chromium then finds nothing in the way of
    // installing it.
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 10_000 });
    assert.deepEqual((await session.send('Page.getInstallabilityErrors')).installabilityErrors, []);
    await server.close();
    server = null;
    await page.setOfflineMode(true);
    await page.reload({ waitUntil: 'load' });
    await waitForRows(page, [kQuestion]);
    // The program runs offline: the answer is taken and the hand-over starts logo.
    await page.keyboard.type('y');
    await page.keyboard.press('Enter');
    await waitForRows(page, [[9, 'Z E W P']]);
    // A fresh window offline, by the folder's own address.
    const fresh = await openPage(chromium.browser, `${new URL(page.url()).origin}/`).catch((error) =>
      assert.fail(`offline: ${error.message}`),
    );
    await waitForRows(fresh.page, [kQuestion]);
    assert.deepEqual([errors, fresh.errors], [[], []]);
    await fresh.page.close();
    await page.close();
  });

  it('says in one line when a changed page takes over, with a link that loads it', async () => {
    const copy = mkdtempSync(path.join(tmpdir(), 'zewp-page-'));
    cpSync(kWebFolder, copy, { recursive: true });
    const released = await serveFolder(copy);
    try {
      const { page, errors } = await openPage(chromium.browser, `${released.url}index.html`);
      await waitForRows(page, [kQuestion]);
      await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 10_000 });
      assert.equal(await page.$eval('#update', (line) => line.hidden), true, 'a line for the first worker of all');

      // A new release on the server: the reload is still the kept page, whose worker then finds
      // the changed one and hands over to it.
      const css = path.join(copy, 'page.css');
      writeFileSync(css, readFileSync(css, 'utf8') + '\n#licence { letter-spacing: 0.01em; }\n');
      writeWorker(copy);
      await page.reload({ waitUntil: 'load' });
      await waitForRows(page, [kQuestion]);
      await page
        .waitForSelector('#update:not([hidden]) a', { timeout: 15_000 })
        .catch(() => assert.fail('no line about the new version'));
      const line = await page.$eval('#update', (element) => ({
        text: element.textContent,
        link: element.querySelector('a').href,
      }));
      assert.match(line.text, /new version/i);
      assert.equal(line.link, page.url());
      const spacing = () => page.$eval('#licence', (element) => getComputedStyle(element).letterSpacing);
      assert.equal(await spacing(), 'normal', 'the reload was not the kept page');

      await Promise.all([page.waitForNavigation({ waitUntil: 'load' }), page.click('#update a')]);
      await waitForRows(page, [kQuestion]);
      assert.notEqual(await spacing(), 'normal', 'the link loaded the old page');
      assert.equal(await page.$eval('#update', (element) => element.hidden), true);
      assert.deepEqual(errors, []);
      await page.close();
    } finally {
      await released.close();
      rmSync(copy, { recursive: true, force: true });
    }
  });

  it('runs without a service worker from the file system', async () => {
    const warnings = [];
    const page = await chromium.browser.newPage({ type: 'window' });
    page.on('console', (message) => warnings.push(message.text()));
    // Counts the registrations asked for; there the browser would refuse one.
    await page.evaluateOnNewDocument(() => {
      window.__registrations = 0;
      const { register } = ServiceWorkerContainer.prototype;
      ServiceWorkerContainer.prototype.register = function countedRegister(...args) {
        window.__registrations += 1;
        return register.apply(this, args);
      };
    });
    await page.goto(pathToFileURL(path.join(kWebFolder, 'index.html')).href, { waitUntil: 'load' });
    await waitForRows(page, [kQuestion]);
    assert.equal(await page.evaluate(() => window.__registrations), 0);
    assert.deepEqual(
      warnings.filter((text) => /offline|service ?worker/i.test(text)),
      [],
    );
    await page.close();
  });
});
