// The browser build's figures beside an empty WebGL 2 page (empty.html: the same
// full-screen canvas, cleared every frame), in headless chromium on a phone-sized
// touch screen, served compressed by scripts/entry/serve-web.py as a static host would:
//   - the bytes a first visit takes off the wire, and in which encodings, with the
//     part of them that came before the first frame;
//   - the time from navigation to the first frame (median of RUNS fresh pages),
//     unthrottled, then under a phone's profile (DevTools: processor 4x slower,
//     1.6 Mbit/s down, 750 kbit/s up, 150 ms round trip) for a first visit (empty
//     cache), a second visit (the cache the first one left) and offline (only
//     where a service worker keeps the game; else it says "no service worker");
//   - the start-up's stages (performance marks the game sets) on a first visit;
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
// The phone profile's visits take seconds each: three unless WEB_BENCH_PHONE_RUNS says (0: none).
const phoneRuns = Number(process.env.WEB_BENCH_PHONE_RUNS ?? Math.max(1, Math.min(runs, 3)));

const median = (xs) => { const s = [...xs].sort((a, b) => a - b); return s[Math.floor(s.length / 2)]; };
const FIRST_FRAME = 'skyputt-first-frame';
// The paint timing API's first paint of text or an image: the page's own loading screen.
const FIRST_PAINT = 'first-contentful-paint';
const STAGES = ['skyputt-runtime-ready', 'skyputt-main', 'skyputt-scene-loaded',
  'skyputt-window-open', 'skyputt-first-update', FIRST_FRAME];
// A mid-range phone on a mobile network: DevTools' usual test profile.
const PHONE = {
  cpu: 4,
  network: { offline: false, latency: 150, downloadThroughput: (1.6e6 / 8), uploadThroughput: (750e3 / 8) },
};
// Chromium asks for Brotli over HTTPS only; a real host serves this over HTTPS, so
// the bench asks for it as such a browser does.
const ACCEPT = { 'Accept-Encoding': 'br, gzip, deflate' };

async function newContext(browser) {
  const context = await browser.newContext({ viewport: { width: 360, height: 640 }, deviceScaleFactor: 2,
    hasTouch: true, isMobile: true });
  // Every task of the page's own thread over 50 ms, from its first moment.
  await context.addInitScript(() => {
    window.benchLongTasks = [];
    new PerformanceObserver((list) => {
      for (const t of list.getEntries()) window.benchLongTasks.push({ at: t.startTime, ms: t.duration });
    }).observe({ type: 'longtask', buffered: true });
  });
  return context;
}

/// A page of `context` whose requests are counted, under `profile` (null: unthrottled).
async function newPage(context, profile) {
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send('Network.enable');
  await cdp.send('Network.setExtraHTTPHeaders', { headers: ACCEPT });
  if (profile) {
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: profile.cpu });
    await cdp.send('Network.emulateNetworkConditions', profile.network);
  }
  const wire = { bytes: 0, arrivals: [], start: null, encodings: new Set(), fromCache: 0 };
  cdp.on('Network.responseReceived', (e) => {
    const headers = Object.fromEntries(Object.entries(e.response.headers || {})
      .map(([k, v]) => [k.toLowerCase(), v]));
    if (e.response.fromDiskCache || e.response.fromServiceWorker) wire.fromCache++;
    else wire.encodings.add(headers['content-encoding'] || 'identity');
  });
  // DevTools' clock: the page's request starts it, as navigation starts the page's.
  cdp.on('Network.requestWillBeSent', (e) => { if (e.type === 'Document' && wire.start == null) wire.start = e.timestamp; });
  cdp.on('Network.loadingFinished', (e) => {
    wire.bytes += e.encodedDataLength;
    wire.arrivals.push({ at: e.timestamp, bytes: e.encodedDataLength });
  });
  return { page, wire };
}

/// Navigates and waits for the first frame; its time from navigation and the stages'.
async function visit(context, url, profile) {
  const { page, wire } = await newPage(context, profile);
  await page.goto(url, { timeout: 180000 });
  await page.waitForFunction((name) => performance.getEntriesByName(name).length > 0,
    FIRST_FRAME, { timeout: 180000 });
  const marks = await page.evaluate((names) => Object.fromEntries(names.map((n) => {
    const m = performance.getEntriesByName(n)[0];
    return [n, m ? m.startTime : null];
  })), [...STAGES, FIRST_PAINT]);
  // The game registers its worker once its first frame is up: give it a moment.
  const workers = await page.evaluate(async (wait) => {
    if (!navigator.serviceWorker) return 0;
    for (const end = performance.now() + wait; ; await new Promise((r) => setTimeout(r, 50))) {
      const count = (await navigator.serviceWorker.getRegistrations()).length;
      if (count || performance.now() >= end) return count;
    }
  }, url.includes('empty.html') ? 0 : 5000);
  if (workers) {
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForTimeout(1000);  // its precache filled before the page goes
  }
  // The long tasks up to the first frame (the start) and after it, to the page's close.
  const tasks = await page.evaluate(() => window.benchLongTasks);
  await page.close();
  const start = tasks.filter((t) => t.at <= marks[FIRST_FRAME]);
  const longTasks = { start: start.map((t) => t.ms), after: tasks.filter((t) => t.at > marks[FIRST_FRAME]).map((t) => t.ms) };
  // What came before the first frame (a split wasm's rest comes after it).
  const firstAt = wire.start + marks[FIRST_FRAME] / 1000;
  wire.beforeFirstFrame = wire.arrivals.filter((a) => a.at <= firstAt).reduce((sum, a) => sum + a.bytes, 0);
  return { ms: marks[FIRST_FRAME], paintMs: marks[FIRST_PAINT], marks, wire, workers, longTasks };
}

/// First, second and offline visits of one fresh profile (a context of its own).
async function visits(browser, url, profile) {
  const context = await newContext(browser);
  try {
    const first = await visit(context, url, profile);
    const second = await visit(context, url, profile);
    let offline = null;
    if (first.workers) {
      await context.setOffline(true);
      offline = await visit(context, url, profile);
    }
    return { first, second, offline };
  } finally {
    await context.close();
  }
}

async function frameMs(browser, url) {
  const context = await newContext(browser);
  const p = await context.newPage();
  await p.goto(url);
  await p.waitForFunction((name) => performance.getEntriesByName(name).length > 0,
    FIRST_FRAME, { timeout: 120000 });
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
const pages = { game: url + '?mute', empty: url + 'empty.html' };
const results = { game: { fast: [], phone: [] }, empty: { fast: [], phone: [] } };
for (let i = 0; i < runs; ++i)  // in turns, so both meet the same load
  for (const name of ['game', 'empty']) results[name].fast.push(await visits(browser, pages[name], null));
for (let i = 0; i < phoneRuns; ++i)
  for (const name of ['game', 'empty']) results[name].phone.push(await visits(browser, pages[name], PHONE));
const frames = { game: [], empty: [] };
for (let i = 0; i < Math.max(1, Math.min(runs, 3)); ++i) {
  frames.game.push(await frameMs(browser, url + '?mode=endless&autoplay&mute&seed=1'));
  frames.empty.push(await frameMs(browser, pages.empty));
}
await browser.close();
stop();

const kb = (bytes) => `${(bytes / 1024).toFixed(0)} KB`;
const wireOf = (name) => results[name].fast[0].first.wire;
for (const name of ['game', 'empty']) {
  const w = wireOf(name);
  console.log(`bytes a first visit takes off the wire, ${name === 'game' ? 'the game' : 'empty page'}: `
    + `${kb(w.bytes)}, ${kb(w.beforeFirstFrame)} of it before the first frame `
    + `(headers included; encodings: ${[...w.encodings].sort().join(', ')})`);
}
console.log();
const worker = results.game.fast[0].first.workers > 0;
const cell = (ms) => (ms == null ? 'no service worker' : `${ms.toFixed(0)} ms`);
const times = (name, set, which, field = 'ms') => {
  const xs = results[name][set].map((r) => r[which]).filter((v) => v && v[field] != null).map((v) => v[field]);
  return xs.length ? median(xs) : null;
};
const paintCell = (ms) => (ms == null ? '? ms' : `${ms.toFixed(0)} ms`);  // two words, as bench/figures.sh reads them
// The game's first paint (its loading screen) beside its first frame, and the empty page's first frame.
const row = (label, set, which, emptyWhich = which) => {
  const paint = times('game', set, which, 'paintMs');
  const a = times('game', set, which);
  const b = emptyWhich ? times('empty', set, emptyWhich) : null;
  console.log(`${label.padEnd(44)} ${paintCell(paint).padStart(12)} ${cell(a).padStart(18)} ${cell(b).padStart(18)}   `
    + (a != null && b != null ? `x${(a / b).toFixed(1)}` : ''));
};
console.log(`${'after navigation (median)'.padEnd(44)} ${'first paint'.padStart(12)} ${'first frame'.padStart(18)} `
  + `${'empty page'.padStart(18)}   ratio`);
row(`unthrottled, first visit (${runs} runs)`, 'fast', 'first');
row('unthrottled, second visit', 'fast', 'second');
row(`phone profile, first visit (${phoneRuns} runs)`, 'phone', 'first');
row(`phone profile, second visit (${worker ? 'service worker' : 'HTTP cache'})`, 'phone', 'second');
row('phone profile, offline', 'phone', 'offline', worker ? 'second' : null);
if (!worker) console.log('  (offline: no service worker in this build; the second visit used the HTTP cache)');
else console.log('  (offline, the empty page: its second visit, as it has no service worker)');
console.log('  (first paint: the paint timing API\'s first-contentful-paint; the empty page\'s column is its first frame)');
console.log();
// Tasks over 50 ms on the page's thread: what holds a tap or a paint back in the start.
console.log('long tasks (> 50 ms) of the game\'s first visits, ms (each run: before the first frame | after it, to the page\'s close):');
const blocking = (xs) => xs.reduce((sum, ms) => sum + Math.max(0, ms - 50), 0);
for (const set of ['fast', 'phone']) {
  for (const [i, r] of results.game[set].entries()) {
    const t = r.first.longTasks;
    const list = (xs) => (xs.length ? xs.map((ms) => ms.toFixed(0)).join(', ') : 'none');
    console.log(`  ${(set === 'fast' ? 'unthrottled' : 'phone profile').padEnd(14)} run ${i + 1}: ${list(t.start)} | ${list(t.after)}`
      + `   (blocking past 50 ms: ${blocking(t.start).toFixed(0)} | ${blocking(t.after).toFixed(0)})`);
  }
}
console.log();
console.log('the game\'s start-up stages, ms after navigation (median of first visits):');
console.log(`  ${'stage'.padEnd(24)} ${'unthrottled'.padStart(12)} ${'phone'.padStart(10)}`);
for (const stage of STAGES) {
  const at = (set) => {
    const xs = results.game[set].map((r) => r.first.marks[stage]).filter((v) => v != null);
    return xs.length ? median(xs).toFixed(0) : '-';
  };
  console.log(`  ${stage.replace('skyputt-', '').padEnd(24)} ${at('fast').padStart(12)} ${at('phone').padStart(10)}`);
}
console.log();
const fm = (name) => median(frames[name]);
console.log(`mean frame, endless autoplay (unthrottled)   ${fm('game').toFixed(1)} ms vs ${fm('empty').toFixed(2)} ms   x${(fm('game') / fm('empty')).toFixed(1)}`);
