// The page as an installed web app: served over http its manifest is valid and names our icons,
// its service worker keeps every file of the built page, and once kept it starts with no network
// at all; from the file system it runs without a service worker. The worker's list and version
// are the build's (src/browser/assemble/write_service_worker.cmake), checked here on a copy of the folder;
// a changed page on the server reaches the learner with a line that says so. On a site that holds
// other pages, and other copies of the tutorial, the worker answers for its own page alone.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { cpSync, mkdirSync, mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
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

// A copy of the built page in folder, told apart from other copies by a mark in its style sheet
// (read back by copyMark), with the worker of that version.
function copyPage(folder, mark) {
  mkdirSync(folder, { recursive: true });
  cpSync(kWebFolder, folder, { recursive: true });
  markCopy(folder, mark);
}

function markCopy(folder, mark) {
  const css = path.join(folder, 'page.css');
  const own = readFileSync(path.join(kWebFolder, 'page.css'), 'utf8');
  writeFileSync(css, `${own}\n:root { --copy: "${mark}"; }\n`);
  writeWorker(folder);
}

const copyMark = (page) =>
  page.evaluate(() => getComputedStyle(document.documentElement).getPropertyValue('--copy').trim());

function writePage(file, title) {
  mkdirSync(path.dirname(file), { recursive: true });
  writeFileSync(file, `<!DOCTYPE html><html><head><title>${title}</title></head><body><p>${title}</p></body></html>\n`);
}

async function keptBy(page) {
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 10_000 });
}

// The origin's cache names, read in a page of it.
const cacheNames = (page) => page.evaluate(() => caches.keys());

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
    // What a search engine or a link's preview shows of the hosted page.
    assert.match(
      await page.$eval('meta[name="description"]', (meta) => meta.content),
      /tutorial for the ZEWP word processor/,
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

  it('answers only for its own page: the other pages of its folder, found or not, come from the network, online and offline', async () => {
    const site = mkdtempSync(path.join(tmpdir(), 'zewp-site-'));
    const tutorial = path.join(site, 'class', 'zewp');
    copyPage(tutorial, 'a');
    writePage(path.join(tutorial, 'other.html'), 'Other page');
    writePage(path.join(tutorial, 'notes', 'index.html'), 'Notes');
    let host = await serveFolder(site);
    const base = `${host.url}class/zewp/`;
    try {
      const { page, errors } = await openPage(chromium.browser, `${base}index.html`);
      await waitForRows(page, [kQuestion]);
      await keptBy(page);
      const names = await cacheNames(page);
      assert.equal(names.length, 1);
      assert.match(
        names[0],
        new RegExp(`^zewp-tutorial ${base.replaceAll('.', '\\.')} [0-9a-f]{16}$`),
        'the cache is not named after its folder',
      );

      // Online: each of the others as the server has it, asked of the server.
      for (const [address, status, title] of [
        ['other.html', 200, 'Other page'],
        ['notes/', 200, 'Notes'],
        ['missing.html', 404, ''],
      ]) {
        const asked = host.requested().length;
        const response = await page.goto(new URL(address, base).href, { waitUntil: 'load' });
        assert.deepEqual(
          [response.status(), response.fromServiceWorker(), await page.title()],
          [status, false, title],
          address,
        );
        assert.ok(host.requested().length > asked, `${address} did not reach the server`);
      }
      // The tutorial's own address, with any query, is the kept page.
      for (const address of ['', 'index.html', '?sound=off', 'index.html?program=logo']) {
        const response = await page.goto(new URL(address, base).href, { waitUntil: 'load' });
        assert.equal(response.fromServiceWorker(), true, `${address || 'the folder'} was not the kept page`);
      }

      // Offline: the others fail as any page would; the tutorial starts by its own address.
      await host.close();
      host = null;
      for (const address of ['other.html', 'notes/', 'missing.html']) {
        await assert.rejects(
          page.goto(new URL(address, base).href, { waitUntil: 'load' }),
          /net::ERR_/,
          `${address} offline was answered`,
        );
      }
      for (const [address, row] of [
        ['', kQuestion],
        ['index.html?sound=off', kQuestion],
        ['index.html?program=logo', [9, 'Z E W P']],
      ]) {
        await page
          .goto(new URL(address, base).href, { waitUntil: 'load' })
          .catch((error) => assert.fail(`${address || 'the folder'} offline: ${error.message}`));
        await waitForRows(page, [row]);
      }
      assert.deepEqual(errors, []);
      await page.close();
    } finally {
      await host?.close();
      rmSync(site, { recursive: true, force: true });
    }
  });

  it('keeps two copies in sibling folders of one site apart: each works offline at its own version', async () => {
    const site = mkdtempSync(path.join(tmpdir(), 'zewp-site-'));
    const first = path.join(site, 'class', 'zewp');
    const second = path.join(site, 'class2', 'zewp');
    copyPage(first, 'first, version 1');
    copyPage(second, 'second');
    let host = await serveFolder(site);
    const addresses = [`${host.url}class/zewp/`, `${host.url}class2/zewp/`];
    const ownCaches = (names, address) => names.filter((name) => name.startsWith(`zewp-tutorial ${address} `));
    try {
      const pages = [];
      for (const address of addresses) {
        const opened = await openPage(chromium.browser, address);
        await waitForRows(opened.page, [kQuestion]);
        await keptBy(opened.page);
        pages.push(opened);
      }
      const before = await cacheNames(pages[0].page);
      assert.deepEqual(
        addresses.map((address) => ownCaches(before, address).length),
        [1, 1],
        before.join('\n'),
      );

      // A new version of the first copy: its worker takes over and drops its own older cache alone.
      markCopy(first, 'first, version 2');
      await pages[0].page.reload({ waitUntil: 'load' });
      await pages[0].page
        .waitForSelector('#update:not([hidden]) a', { timeout: 15_000 })
        .catch(() => assert.fail('the new version of the first copy did not take over'));
      // The older cache goes once the new worker has activated, just after it took the page.
      await pages[0].page
        .waitForFunction(
          async (prefix) => (await caches.keys()).filter((name) => name.startsWith(prefix)).length === 1,
          { timeout: 10_000 },
          `zewp-tutorial ${addresses[0]} `,
        )
        .catch(async () => assert.fail((await cacheNames(pages[0].page)).join('\n')));
      const after = await cacheNames(pages[0].page);
      assert.notDeepEqual(ownCaches(after, addresses[0]), ownCaches(before, addresses[0]));
      assert.deepEqual(
        ownCaches(after, addresses[1]),
        ownCaches(before, addresses[1]),
        "the second copy's cache changed",
      );

      await host.close();
      host = null;
      for (const [address, mark] of [
        [addresses[0], 'first, version 2'],
        [addresses[1], 'second'],
      ]) {
        const offline = await openPage(chromium.browser, address).catch((error) =>
          assert.fail(`${address} offline: ${error.message}`),
        );
        await waitForRows(offline.page, [kQuestion]);
        assert.equal(await copyMark(offline.page), `"${mark}"`, address);
        assert.deepEqual(offline.errors, []);
        await offline.page.close();
      }
      for (const { page, errors } of pages) {
        assert.deepEqual(errors, []);
        await page.close();
      }
    } finally {
      await host?.close();
      rmSync(site, { recursive: true, force: true });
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
