// Lighthouse's mobile audit (its default: a mid-range phone, 4x slower processor and a
// slow 4G network, simulated) of the built site served as a host serves it, beside the
// same audit of the empty WebGL 2 page (empty.html): the floor this machine's software
// WebGL and V8 set. Prints each run's four category scores and metrics, their
// medians, the long tasks it saw and what the audits name as not passed.
// lighthouse.mjs REPO SITE RUNS  (SITE holds the site and empty.html)
import { CHROMIUM_ARGS, serve } from './browser.mjs';
import { createRequire } from 'node:module';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const fromLighthouse = createRequire(path.join(here, 'lighthouse', 'package.json'));
const lighthouse = (await import(pathToFileURL(fromLighthouse.resolve('lighthouse')))).default;
const launcher = await import(pathToFileURL(fromLighthouse.resolve('chrome-launcher')));
const { version } = fromLighthouse('lighthouse/package.json');

const [repo, site, runsText] = process.argv.slice(2);
const runs = Number(runsText || 3);
const CATEGORIES = ['performance', 'accessibility', 'best-practices', 'seo'];
const METRICS = [['FCP', 'first-contentful-paint', 'ms'], ['LCP', 'largest-contentful-paint', 'ms'],
  ['TBT', 'total-blocking-time', 'ms'], ['CLS', 'cumulative-layout-shift', ''],
  ['SI', 'speed-index', 'ms']];
// Chromium asks for Brotli over HTTPS only; a real host serves the site over HTTPS.
const ACCEPT = { 'Accept-Encoding': 'br, gzip, deflate' };

/// One audit in a fresh headless chromium: the scores (0-100), metrics, long tasks
/// and the audits of the other categories that did not pass.
async function audit(url) {
  const chrome = await launcher.launch({
    chromePath: process.env.CHROME_PATH || '/usr/bin/chromium',
    chromeFlags: ['--headless=new', '--no-sandbox',
      ...CHROMIUM_ARGS.filter((flag) => flag !== '--headless')],
  });
  try {
    const result = await lighthouse(url, { port: chrome.port, output: 'json', logLevel: 'error',
      extraHeaders: ACCEPT });
    const lhr = result.lhr;
    // A page with no largest paint (the empty page: a canvas only) has no score for it.
    const score = (c) => (lhr.categories[c].score == null ? null : Math.round(lhr.categories[c].score * 100));
    const scores = Object.fromEntries(CATEGORIES.map((c) => [c, score(c)]));
    const metrics = Object.fromEntries(METRICS.map(([name, id]) => [name, lhr.audits[id].numericValue ?? null]));
    const tasks = ((lhr.audits['long-tasks'] || {}).details || {}).items || [];
    const failing = [];
    for (const c of CATEGORIES.slice(1)) {
      for (const ref of lhr.categories[c].auditRefs) {
        const a = lhr.audits[ref.id];
        if (ref.weight > 0 && a.score !== null && a.score < 1) failing.push(`${c}: ${a.id} (${a.title})`);
        // What the console said, where it said something.
        if (a.id === 'errors-in-console' && a.score < 1)
          for (const item of (a.details || {}).items || []) failing.push(`    console: ${String(item.description).slice(0, 200)}`);
      }
    }
    if (lhr.runtimeError) failing.push('runtime error: ' + lhr.runtimeError.message);
    // The largest paint's element and when the page itself painted it, before the simulation.
    const lcpItems = ((lhr.audits['largest-contentful-paint-element'] || {}).details || {}).items || [];
    const lcpNode = lcpItems.length && lcpItems[0].items && lcpItems[0].items[0] ? lcpItems[0].items[0].node : null;
    const observed = (((lhr.audits.metrics || {}).details || {}).items || [{}])[0];
    const lcp = { element: lcpNode ? lcpNode.snippet : '-', observedMs: observed.observedLargestContentfulPaint,
      observedFcpMs: observed.observedFirstContentfulPaint };
    return { scores, metrics, tasks: tasks.map((t) => `${Math.round(t.duration)}@${Math.round(t.startTime)}`), failing, lcp };
  } finally {
    await chrome.kill();
  }
}

const median = (values) => {
  const s = values.filter((v) => v != null).sort((a, b) => a - b);
  return s.length ? s[Math.floor(s.length / 2)] : null;
};
const shown = (name, value) => {
  if (value == null) return '-';
  const unit = METRICS.find((m) => m[0] === name)[2];
  return unit ? `${value.toFixed(0)} ${unit}` : value.toFixed(3);
};

function row(label, r) {
  const scores = CATEGORIES.map((c) => String(r.scores[c] ?? '-').padStart(5)).join(' ');
  const metrics = METRICS.map(([name]) => `${name} ${shown(name, r.metrics[name])}`).join(', ');
  console.log(`  ${label.padEnd(12)} ${scores}   ${metrics}`);
}

const { url, stop } = await serve(repo, site);
const pages = [['the game', url + '?mute'], ['empty page', url + 'empty.html']];
try {
  for (const [name, address] of pages) {
    console.log(`${name} (${address.replace(url, '/')}), Lighthouse ${version} mobile:`);
    console.log(`  ${'run'.padEnd(12)} ${['perf', 'a11y', 'best', 'seo'].map((c) => c.padStart(5)).join(' ')}`);
    const results = [];
    for (let i = 0; i < runs; ++i) {
      const r = await audit(address);
      results.push(r);
      row(`${i + 1}`, r);
    }
    const mid = {
      scores: Object.fromEntries(CATEGORIES.map((c) => [c, median(results.map((r) => r.scores[c]))])),
      metrics: Object.fromEntries(METRICS.map(([m]) => [m, median(results.map((r) => r.metrics[m]))])),
    };
    row('median', mid);
    for (const [i, r] of results.entries())
      console.log(`  run ${i + 1} long tasks (ms@start, simulated): ${r.tasks.join(', ') || 'none'}`);
    const seen = results[0].lcp;
    const at = (ms) => (ms == null ? '-' : `${Math.round(ms)} ms`);
    console.log(`  observed (unthrottled) in run 1: first paint ${at(seen.observedFcpMs)}, largest paint ${at(seen.observedMs)}: ${seen.element}`);
    if (name === 'the game') {
      const failing = [...new Set(results.flatMap((r) => r.failing))];
      console.log(`  not passed outside performance: ${failing.length ? '' : 'nothing'}`);
      for (const f of failing) console.log(`    ${f}`);
    }
    console.log();
  }
} finally {
  stop();
}
