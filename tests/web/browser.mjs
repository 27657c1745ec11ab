// What the browser tests and the bench share: the build's server and headless
// Debian chromium with a phone's touch screen.
import { spawn } from 'node:child_process';
import { createInterface } from 'node:readline';
import { createRequire } from 'node:module';
import path from 'node:path';

const require = createRequire(import.meta.url);
const { chromium } = require('playwright-core');

/// Chromium as these closed machines run it headless: no GPU, nothing fetched.
export const CHROMIUM_ARGS = [
  '--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync',
  '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
];

/// Serves `site` on a free port; resolves to { url, stop }.
export function serve(repo, site) {
  return new Promise((resolve, reject) => {
    const server = spawn('python3', [path.join(repo, 'scripts/entry/serve-web.py'), site, '--port', '0'],
      { stdio: ['ignore', 'pipe', 'inherit'] });
    server.on('error', reject);
    server.on('exit', (code) => reject(new Error(`the server stopped (${code})`)));
    const lines = createInterface({ input: server.stdout });
    lines.once('line', (url) => resolve({ url, stop: () => server.kill() }));
  });
}

/// Headless chromium; each context is a fresh profile, as Playwright makes one per launch.
export async function launch() {
  return chromium.launch({ executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true, args: CHROMIUM_ARGS });
}

/// A phone-sized page with touch: a context of its own keeps its own storage.
export async function phone(browser) {
  return browser.newContext({ viewport: { width: 360, height: 640 }, deviceScaleFactor: 2,
    hasTouch: true, isMobile: true });
}

/// Resolves once the game has shown its first frame.
export async function firstFrame(page, timeout = 60000) {
  await page.waitForFunction(() => performance.getEntriesByName('skyputt-first-frame').length > 0,
    null, { timeout });
}

export async function report(page) {
  return page.evaluate(() => window.skyputtReport());
}

/// Waits until `test(report)` holds, polling the page's report.
export async function reportUntil(page, test, timeout) {
  const handle = await page.waitForFunction((source) => {
    const r = window.skyputtReport && window.skyputtReport();
    return r && (0, eval)(source)(r) ? r : null;
  }, test.toString(), { timeout, polling: 100 });
  return handle.jsonValue();
}

/// Reads the page's own screenshot in the page: `reader` is the body of a function of
/// (g, width, height), g a 2D context holding the picture; its result comes back.
export async function readScreenshot(page, reader) {
  const png = (await page.screenshot({ type: 'png' })).toString('base64');
  return page.evaluate(async ({ data, body }) => {
    const image = new Image();
    image.src = 'data:image/png;base64,' + data;
    await image.decode();
    const c = document.createElement('canvas');
    c.width = image.width;
    c.height = image.height;
    const g = c.getContext('2d');
    g.drawImage(image, 0, 0);
    return new Function('g', 'width', 'height', body)(g, c.width, c.height);
  }, { data: png, body: reader });
}

/// Hides or shows the page as a phone does when the player switches away.
export async function setHidden(page, hidden) {
  await page.evaluate((h) => {
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => h });
    Object.defineProperty(document, 'visibilityState', { configurable: true,
      get: () => (h ? 'hidden' : 'visible') });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
}

/// The events of a tab closing, for good (no back-forward cache).
export async function leave(page) {
  await page.evaluate(() => {
    window.dispatchEvent(new Event('beforeunload'));
    window.dispatchEvent(new PageTransitionEvent('pagehide', { persisted: false }));
  });
}

/// Which functions of a wasm instrumented by `wasm-split --instrument` have run, as
/// its `__write_profile` writes them.
export async function writeProfile(page) {
  const bytes = await page.evaluate(() => {
    const size = 1 << 20;
    const at = window.Module._malloc(size);
    const written = window.Module.asm.__write_profile(at, size);
    return Array.from(window.Module.HEAPU8.subarray(at, at + written));
  });
  if (bytes.length === 0) throw new Error('the instrumented wasm wrote no profile');
  return Buffer.from(bytes);
}
