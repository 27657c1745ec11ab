// What the browser build runs before its first frame, in headless chromium:
//   start_code.mjs REPO PROFILE_SITE PROFILE_OUT SITE RUNS
// PROFILE_SITE holds a wasm instrumented by `wasm-split --instrument`: one first visit
// there writes, at the first frame, which functions ran (PROFILE_OUT). Then RUNS first
// visits of SITE, each traced, print the main thread's time in V8 compiling wasm
// functions at their first call (lazily) before the first frame, against the whole
// time from the runtime being ready to the first frame.
import { firstFrame, launch, phone, serve, writeProfile } from './browser.mjs';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

const [repo, profileSite, profileOut, site, runsText] = process.argv.slice(2);
const runs = Number(runsText || 5);
const FIRST_FRAME = 'skyputt-first-frame';
const median = (xs) => { const s = [...xs].sort((a, b) => a - b); return s[Math.floor(s.length / 2)]; };

const browser = await launch();
try {
  {
    const { url, stop } = await serve(repo, profileSite);
    const context = await phone(browser);
    const page = await context.newPage();
    await page.goto(url + '?mute');
    await firstFrame(page, 120000);
    fs.writeFileSync(profileOut, await writeProfile(page));
    await context.close();
    stop();
  }
  const { url, stop } = await serve(repo, site);
  const compile = []; const window = []; const count = [];
  for (let i = 0; i < runs; ++i) {
    const context = await phone(browser);
    const page = await context.newPage();
    const tracePath = path.join(os.tmpdir(), `skyputt-start-trace-${process.pid}-${i}.json`);
    await browser.startTracing(page, { path: tracePath, categories: ['v8.wasm', 'disabled-by-default-v8.wasm.detailed', 'blink.user_timing'] });
    await page.goto(url + '?mute');
    await firstFrame(page, 120000);
    await browser.stopTracing();
    await context.close();
    const trace = JSON.parse(fs.readFileSync(tracePath));
    fs.unlinkSync(tracePath);
    const events = trace.traceEvents || trace;
    const mark = (name) => events.find((e) => e.name === name && String(e.cat).includes('blink.user_timing'));
    const ready = mark('skyputt-runtime-ready'); const first = mark(FIRST_FRAME);
    const lazy = events.filter((e) => e.name === 'wasm.CompileLazy' && e.ph === 'X' && e.ts <= first.ts);
    compile.push(lazy.reduce((sum, e) => sum + e.dur, 0) / 1000);
    count.push(lazy.length);
    window.push((first.ts - ready.ts) / 1000);
  }
  stop();
  console.log(`  compiling wasm functions at their first call, before the first frame (median of ${runs}): `
    + `${median(compile).toFixed(1)} ms for ${median(count)} functions, of the `
    + `${median(window).toFixed(0)} ms from the runtime being ready to the first frame`);
} finally {
  await browser.close();
}
