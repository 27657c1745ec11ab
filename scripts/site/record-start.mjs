// Which of the wasm's functions a player's start meets, in headless chromium:
//   record-start.mjs REPO SITE OUT
// SITE's wasm is instrumented by `wasm-split --instrument`. A first visit runs up to
// its first frame and a few seconds of the title after it, is hidden and shown
// again, and is left (its last save and the quit step: a page that goes cannot wait
// for a download), then writes which functions ran to OUT.1; the same visitor comes
// back (with what the first visit saved) and writes OUT.2, then once more muted
// (OUT.3), as the benches and tests open it. Sound is on in the first two, as a
// player has it.
import { firstFrame, launch, leave, phone, serve, setHidden, writeProfile } from './browser.mjs';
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
  await setHidden(page, true);
  await page.waitForTimeout(300);
  await setHidden(page, false);
  await page.waitForTimeout(300);
  await leave(page);
  fs.writeFileSync(file, await writeProfile(page));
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
