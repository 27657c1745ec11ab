// Which of the wasm's functions a player's start meets, in headless chromium:
//   record-start.mjs REPO SITE OUT
// SITE's wasm is instrumented by `wasm-split --instrument`. A first visit runs up to
// its first frame and a few seconds of the title after it, is hidden and shown
// again, and is left (its last save and the quit step: a page that goes cannot wait
// for a download), then writes which functions ran to OUT.1; the same visitor comes
// back (with what the first visit saved) and writes OUT.2, then once more muted
// (OUT.3), as the benches and tests open it. Sound is on in the first two, as a
// player has it.
import { firstFrame, launch, phone, serve } from './browser.mjs';
import fs from 'node:fs';

const [repo, site, out] = process.argv.slice(2);
// The title's own animation, the music's start and the first saves fall in this time.
const TITLE_MS = 3000;

async function visit(context, url, file) {
  const page = await context.newPage();
  page.on('pageerror', (e) => console.error('record-start.mjs: the page failed: ' + e));
  await page.goto(url);
  await firstFrame(page, 120000);
  await page.waitForTimeout(TITLE_MS);
  await page.evaluate(async () => {
    const hide = (hidden) => {
      Object.defineProperty(document, 'hidden', { configurable: true, get: () => hidden });
      Object.defineProperty(document, 'visibilityState', { configurable: true,
        get: () => (hidden ? 'hidden' : 'visible') });
      document.dispatchEvent(new Event('visibilitychange'));
    };
    hide(true);
    await new Promise((resolve) => setTimeout(resolve, 300));
    hide(false);
    await new Promise((resolve) => setTimeout(resolve, 300));
    window.dispatchEvent(new Event('beforeunload'));
    window.dispatchEvent(new PageTransitionEvent('pagehide', { persisted: false }));
  });
  const bytes = await page.evaluate(() => {
    const size = 1 << 20;
    const at = window.Module._malloc(size);
    const written = window.Module.asm.__write_profile(at, size);
    return Array.from(window.Module.HEAPU8.subarray(at, at + written));
  });
  if (bytes.length === 0) throw new Error('the instrumented wasm wrote no profile');
  fs.writeFileSync(file, Buffer.from(bytes));
  await page.close();
}

const browser = await launch();
const { url, stop } = await serve(repo, site);
try {
  const context = await phone(browser);
  await visit(context, url, out + '.1');
  await visit(context, url, out + '.2');
  await visit(context, url + '?mute', out + '.3');
  await context.close();
} finally {
  stop();
  await browser.close();
}
