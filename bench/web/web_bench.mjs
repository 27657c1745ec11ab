// The browser build's figures beside an empty WebGL 2 page (empty.html: the same
// full-screen canvas, cleared every frame), in headless chromium on a phone-sized
// touch screen, each as a ratio:
//   - the time from navigation to the first frame (median of RUNS fresh pages);
//   - the mean frame time over SECONDS of an autoplayed endless game, against the
//     empty page's, with the frame rate unlimited so a frame costs what it takes.
// web_bench.mjs REPO SITE SECONDS RUNS
import { CHROMIUM_ARGS, serve } from './browser.mjs';
import { createRequire } from 'node:module';

const require = createRequire(import.meta.url);
const { chromium } = require('playwright-core');
const [repo, site, secondsText, runsText] = process.argv.slice(2);
const seconds = Number(secondsText || 10);
const runs = Number(runsText || 5);

const median = (xs) => { const s = [...xs].sort((a, b) => a - b); return s[Math.floor(s.length / 2)]; };

async function page(browser) {
  const context = await browser.newContext({ viewport: { width: 360, height: 640 },
    deviceScaleFactor: 2, hasTouch: true, isMobile: true });
  return { context, page: await context.newPage() };
}

async function firstFrameMs(browser, url) {
  const { context, page: p } = await page(browser);
  await p.goto(url);
  await p.waitForFunction(() => performance.getEntriesByName('skyputt-first-frame').length > 0,
    null, { timeout: 120000 });
  const ms = await p.evaluate(() => performance.getEntriesByName('skyputt-first-frame')[0].startTime);
  await context.close();
  return ms;
}

async function frameMs(browser, url) {
  const { context, page: p } = await page(browser);
  await p.goto(url);
  await p.waitForFunction(() => performance.getEntriesByName('skyputt-first-frame').length > 0,
    null, { timeout: 120000 });
  await p.waitForTimeout(2000);  // past the start-up's first frames
  const ms = await p.evaluate((s) => new Promise((done) => {
    let frames = 0;
    const begun = performance.now();
    function count(now) {
      frames++;
      if (now - begun < s * 1000) requestAnimationFrame(count);
      else done((now - begun) / frames);
    }
    requestAnimationFrame(count);
  }), seconds);
  await context.close();
  return ms;
}

const { url, stop } = await serve(repo, site);
// Unlimited frame rate: the frame's own cost, not the display's refresh.
const browser = await chromium.launch({ executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  headless: true, args: [...CHROMIUM_ARGS, '--disable-frame-rate-limit', '--disable-gpu-vsync'] });
const game = url + '?mode=endless&autoplay&mute&seed=1';
const empty = url + 'empty.html';
const gameFirst = [], emptyFirst = [], gameFrame = [], emptyFrame = [];
for (let i = 0; i < runs; ++i) {  // in turns, so both meet the same load
  gameFirst.push(await firstFrameMs(browser, url + '?mute'));
  emptyFirst.push(await firstFrameMs(browser, empty));
}
for (let i = 0; i < Math.max(1, Math.min(runs, 3)); ++i) {
  gameFrame.push(await frameMs(browser, game));
  emptyFrame.push(await frameMs(browser, empty));
}
await browser.close();
stop();
const row = (name, a, b) => console.log(`${name.padEnd(34)} ${a.toFixed(1).padStart(9)} ms ${b.toFixed(2).padStart(9)} ms   x${(a / b).toFixed(1)}`);
console.log(`${''.padEnd(34)} ${'game'.padStart(12)} ${'empty page'.padStart(12)}   ratio`);
row('navigation to first frame', median(gameFirst), median(emptyFirst));
row('mean frame, endless autoplay', median(gameFrame), median(emptyFrame));
