// Debian's Chromium, headless, driven over the DevTools protocol by puppeteer-core. The browser
// is the machine's own (found on PATH, or named by CHROMIUM); nothing downloads one.
import { accessSync, constants, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

const kNames = ['chromium', 'chromium-browser'];

export function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const directory of (process.env.PATH ?? '').split(path.delimiter)) {
    for (const name of kNames) {
      const candidate = path.join(directory || '.', name);
      try {
        accessSync(candidate, constants.X_OK);
        return candidate;
      } catch {
        // not here
      }
    }
  }
  throw new Error("Chromium not found: install Debian's chromium (tools/ensure-packages) or set CHROMIUM");
}

// A browser with a profile of its own, removed again by close(). gpuCompositing: the page
// composited by a GPU, SwiftShader's on the CPU, rather than by Chromium's software compositor.
export async function launchChromium({ gpuCompositing = false } = {}) {
  const profile = mkdtempSync(path.join(tmpdir(), 'zewp-chromium-'));
  const args = [
    '--headless',
    ...(gpuCompositing
      ? ['--use-gl=angle', '--use-angle=swiftshader', '--enable-unsafe-swiftshader']
      : ['--disable-gpu']),
    '--no-first-run',
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
    `--user-data-dir=${profile}`,
    // Chromium's sandbox refuses to start as root.
    ...(process.getuid?.() === 0 ? ['--no-sandbox'] : []),
    'about:blank',
  ];
  let browser;
  try {
    browser = await puppeteer.launch({
      executablePath: chromiumPath(),
      ignoreDefaultArgs: true,
      args,
      pipe: true,
      // A page that stops answering fails its test within a minute rather than three.
      protocolTimeout: 60_000,
      defaultViewport: { width: 1280, height: 900 },
      // Its crash reports, settings cache and sound server's files go in the profile, not the user's home.
      env: { ...process.env, HOME: profile, XDG_CONFIG_HOME: profile, XDG_CACHE_HOME: profile },
    });
  } catch (error) {
    rmSync(profile, { recursive: true, force: true });
    throw error;
  }
  return {
    browser,
    async close() {
      await browser.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}
