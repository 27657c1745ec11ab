// The offline copy: the build's service worker serves every file from its
// cache, a new build takes over at the next visit, and one that did not arrive
// whole never does.
import { execFileSync } from 'node:child_process';
import { copyFile, cp, mkdtemp, readFile, readdir, rm, writeFile } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { firstFrame, phone, serve } from './browser.mjs';

/// Resolves once a service worker controls the page.
async function controlled(page) {
  await page.waitForFunction(() => navigator.serviceWorker && navigator.serviceWorker.controller !== null,
    null, { timeout: 60000 });
}

const gameCaches = (page) => page.evaluate(async () => (await caches.keys()).filter((n) => n.startsWith('skyputt-')));

/// Waits until the game's caches are exactly `test`'s choice; the last names seen otherwise.
async function cachesUntil(page, test, timeout) {
  const end = Date.now() + timeout;
  let names = await gameCaches(page);
  while (!test(names) && Date.now() < end) {
    await page.waitForTimeout(250);
    names = await gameCaches(page);
  }
  return names;
}

/// Makes `dir` a new build: its page marks itself with `build`, and the worker is written again.
async function rebuild(repo, dir, build) {
  const page = path.join(dir, 'index.html');
  const text = (await readFile(page, 'utf8')).replace(/<script>window\.skyputtTestBuild = \d+;<\/script>/, '');
  await writeFile(page, text.replace('</head>', `<script>window.skyputtTestBuild = ${build};</script></head>`));
  // Compressed copies of the old page and worker must not be served for the new ones.
  for (const file of [page, path.join(dir, 'service-worker.js')])
    for (const suffix of ['.br', '.gz']) await rm(file + suffix, { force: true });
  execFileSync('python3', [path.join(repo, 'scripts/site/make-service-worker.py'), dir]);
}

/// One file of the build besides the page and the worker (the update's missing part).
async function someFile(dir) {
  const names = (await readdir(dir)).filter((n) => !/^(index\.html|service-worker\.js)$|\.(br|gz)$/.test(n));
  return names.sort()[0];
}

export function register(check, { shootOnce, expect, consoleErrors, repo, site }) {
  check('offline: after one visit a reload with the network off starts the game and a touch drag shoots', async (browser, url) => {
    const context = await phone(browser);
    const page = await context.newPage();
    const errors = consoleErrors(page);
    await page.goto(url + '?mute');
    await firstFrame(page);
    await controlled(page);
    const names = await gameCaches(page);
    expect(names.length === 1, 'one cache of the build: ' + names);
    // The worker's list is the site: a file left out of it would come from the
    // HTTP cache here and be missing on a phone whose cache was emptied.
    const listed = JSON.parse(/const FILES = (\[.*\]);/.exec(await readFile(path.join(site, 'service-worker.js'), 'utf8'))[1]);
    const files = (await readdir(site)).filter((n) => !/^service-worker\.js$|\.(br|gz)$/.test(n));
    expect(JSON.stringify([...listed].sort()) === JSON.stringify(files.sort()),
      `the worker lists ${listed.join(' ')}; the site has ${files.join(' ')}`);
    const cached = await page.evaluate(async (cache) =>
      (await (await caches.open(cache)).keys()).map((r) => new URL(r.url).pathname.slice(1)), names[0]);
    expect(files.every((n) => cached.includes(n === 'index.html' ? '' : n) || cached.includes(n)),
      `the offline copy holds ${cached.join(' ')}`);
    // Offline with the HTTP cache emptied: only the worker's own copy serves.
    const cdp = await context.newCDPSession(page);
    await cdp.send('Network.clearBrowserCache');
    await context.setOffline(true);
    await page.goto(url + '?mode=story&seed=5&mute');
    await firstFrame(page);
    const { before, later } = await shootOnce(page);
    expect(later.shots === 1, `shots ${later.shots} after one drag`);
    expect(later.ball[2] > before.ball[2] + 0.5, `the ball went from z ${before.ball[2]} to ${later.ball[2]}`);
    // Offline, the browser's own check for a new worker fails; nothing else may.
    const real = errors.filter((e) => !e.includes('service-worker.js'));
    expect(real.length === 0, 'console errors: ' + real.join(' | '));
    await context.close();
  });

  check('offline: a new build takes over at the next visit and the old cache goes; a half-fetched one never does', async (browser) => {
    const dir = await mkdtemp(path.join(os.tmpdir(), 'skyputt-site-'));
    await cp(site, dir, { recursive: true });
    await rebuild(repo, dir, 1);
    const server = await serve(repo, dir);
    const context = await phone(browser);
    try {
      const page = await context.newPage();
      await page.goto(server.url + '?mute');
      await firstFrame(page);
      await controlled(page);
      const [first] = await gameCaches(page);
      expect(first && (await page.evaluate(() => window.skyputtTestBuild)) === 1, 'the first build plays');

      // Build 2 lists a file the server does not have: its install fails midway.
      await rebuild(repo, dir, 2);
      const missing = await someFile(dir);
      await rm(path.join(dir, missing));
      await page.goto(server.url + '?mute');
      await firstFrame(page);
      // Looked for again here, it installs and fails. Chromium puts off a look that comes
      // this soon after the worker was first installed by about a minute.
      const tried = await page.evaluate(async () => {
        const registration = await navigator.serviceWorker.getRegistration();
        await registration.update().catch(() => {});
        const worker = registration.installing;
        if (!worker) return 'no install began';
        return new Promise((resolve) => {
          const done = () => { if (worker.state === 'redundant' || worker.state === 'activated') resolve(worker.state); };
          worker.addEventListener('statechange', done);
          done();
        });
      });
      expect(tried === 'redundant', 'the broken build\'s worker: ' + tried);
      await page.goto(server.url + '?mute');
      await firstFrame(page);
      expect((await page.evaluate(() => window.skyputtTestBuild)) === 1,
        'with the update half-fetched the old build still plays');
      const during = await gameCaches(page);
      expect(during.length === 1 && during[0] === first, 'the half-fetched build left a cache: ' + during);

      // Build 3, whole: found at this visit, it takes over, and the next visit plays it.
      await copyFile(path.join(site, missing), path.join(dir, missing));
      await rebuild(repo, dir, 3);
      await page.goto(server.url + '?mute');
      await firstFrame(page);
      const after = await cachesUntil(page, (n) => n.length === 1 && n[0] !== first, 60000);
      expect(after.length === 1 && after[0] !== first, `caches ${after}, the first was ${first}`);
      await page.goto(server.url + '?mute');
      await firstFrame(page);
      expect((await page.evaluate(() => window.skyputtTestBuild)) === 3, 'the next visit plays the new build');
    } finally {
      await context.close();
      server.stop();
      await rm(dir, { recursive: true, force: true });
    }
  });
}
