// The browser tests: the web build in Debian's headless chromium with a phone's
// touch screen. run-tests.mjs REPO SITE; exits non-zero when a check fails.
import { firstFrame, launch, phone, readScreenshot, report, reportUntil, serve, setHidden } from './browser.mjs';
import { gameScreen } from './safearea.mjs';

const [repo, site] = process.argv.slice(2);
const checks = [];
// WEB_ONLY=text runs only the checks whose names hold it, while working on one.
function check(name, run) {
  if (!process.env.WEB_ONLY || name.includes(process.env.WEB_ONLY)) checks.push({ name, run });
}

/// Where a point of the game screen (y up) is on the page: the 1080 x 1920
/// reference grown to the page's shape fills the canvas, as the game has it.
async function pagePoint(page, x, y) {
  const box = await page.evaluate(() => {
    const r = document.getElementById('canvas').getBoundingClientRect();
    return { x: r.left, y: r.top, w: r.width, h: r.height };
  });
  const game = gameScreen(box.w, box.h);
  const scale = box.w / game.w;
  return { x: box.x + x * scale, y: box.y + (game.h - y) * scale };
}

/// One finger's drag through DevTools touch events, the way a phone sends them.
async function touchDrag(page, from, to, steps = 6) {
  const cdp = await page.context().newCDPSession(page);
  const a = await pagePoint(page, ...from);
  const b = await pagePoint(page, ...to);
  const point = (p) => [{ x: p.x, y: p.y, id: 0, radiusX: 4, radiusY: 4, force: 1 }];
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: point(a) });
  for (let i = 1; i <= steps; ++i) {
    const t = i / steps;
    await page.waitForTimeout(30);
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove',
      touchPoints: point({ x: a.x + (b.x - a.x) * t, y: a.y + (b.y - a.y) * t }) });
  }
  await page.waitForTimeout(30);
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await cdp.detach();
}

/// Waits for play (a story game opened by the address), shoots once with a touch drag
/// and gives the report before the drag and 0.7 s after its shot.
async function shootOnce(page) {
  const before = await reportUntil(page, (r) => r.state === 'Play' && r.gameTime > 1.0, 30000);
  await touchDrag(page, [540, 1200], [540, 900]);
  await reportUntil(page, (r) => r.shots >= 1, 10000);
  await page.waitForTimeout(700);
  return { before, later: await report(page) };
}

/// The number of distinct colours in a screenshot, counted by the page itself.
async function distinctColours(page) {
  return readScreenshot(page, `
    const pixels = g.getImageData(0, 0, width, height).data;
    const seen = new Set();
    for (let i = 0; i < pixels.length; i += 4 * 7) seen.add((pixels[i] << 16) | (pixels[i + 1] << 8) | pixels[i + 2]);
    return seen.size;`);
}

function consoleErrors(page) {
  const errors = [];
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  page.on('pageerror', (e) => errors.push(String(e)));
  page.on('requestfailed', (r) => errors.push('request failed: ' + r.url()));
  page.on('response', (r) => { if (r.status() >= 400) errors.push(`${r.status()}: ${r.url()}`); });
  return errors;
}

function expect(ok, what) { if (!ok) throw new Error(what); }

check('the page loads with no console error and draws more than one colour', async (browser, url) => {
  const context = await phone(browser);
  const page = await context.newPage();
  const errors = consoleErrors(page);
  await page.goto(url);
  await firstFrame(page);
  await page.waitForTimeout(1000);
  const colours = await distinctColours(page);
  expect(colours >= 8, `the canvas shows ${colours} colours after a second`);
  const r = await report(page);
  expect(r && r.frames > 10, 'the report counts frames: ' + JSON.stringify(r));
  const size = await page.evaluate(() => {
    const c = document.getElementById('canvas');
    return [c.width, c.height, window.innerWidth * devicePixelRatio, window.innerHeight * devicePixelRatio];
  });
  expect(size[0] === size[2] && size[1] === size[3], 'the canvas has the device pixels: ' + size);
  expect(errors.length === 0, 'console errors: ' + errors.join(' | '));
  await context.close();
});

check('in story mode one touch drag shoots once and the ball goes forward', async (browser, url) => {
  const context = await phone(browser);
  const page = await context.newPage();
  const errors = consoleErrors(page);
  await page.goto(url + '?mode=story&seed=5&mute');
  await firstFrame(page);
  const { before, later } = await shootOnce(page);
  expect(before.shots === 0, 'no shot before the drag');
  expect(later.shots === 1, `shots ${later.shots} after one drag`);
  expect(later.ball[2] > before.ball[2] + 0.5, `the ball went from z ${before.ball[2]} to ${later.ball[2]}`);
  expect(later.mode === 'story', 'story mode');
  expect(errors.length === 0, 'console errors: ' + errors.join(' | '));
  await context.close();
});

/// Two fingers: the first drags straight back; a second one comes down after it,
/// sweeps far to the side and lifts first. Only the first finger is the game's touch.
async function twoFingerDrag(page) {
  const cdp = await page.context().newCDPSession(page);
  const a0 = await pagePoint(page, 540, 1200), a1 = await pagePoint(page, 540, 900);
  const b0 = await pagePoint(page, 900, 600), b1 = await pagePoint(page, 100, 1500);
  const at = (p, id) => ({ x: p.x, y: p.y, id, radiusX: 4, radiusY: 4, force: 1 });
  const mix = (p, q, t) => ({ x: p.x + (q.x - p.x) * t, y: p.y + (q.y - p.y) * t });
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [at(a0, 0)] });
  await page.waitForTimeout(30);
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [at(a0, 0), at(b0, 1)] });
  for (let i = 1; i <= 6; ++i) {
    await page.waitForTimeout(30);
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove',
      touchPoints: [at(mix(a0, a1, i / 6), 0), at(mix(b0, b1, i / 6), 1)] });
  }
  await page.waitForTimeout(30);
  // DevTools lifts the points a touchEnd lists: the second finger first.
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [at(b1, 1)] });
  await page.waitForTimeout(60);
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await cdp.detach();
}

check('a second finger is not the game\'s touch: the first finger\'s drag shoots straight', async (browser, url) => {
  const context = await phone(browser);
  const page = await context.newPage();
  await page.goto(url + '?mode=story&seed=5&mute');
  await firstFrame(page);
  const before = await reportUntil(page, (r) => r.state === 'Play' && r.gameTime > 1.0, 30000);
  await twoFingerDrag(page);
  await reportUntil(page, (r) => r.shots >= 1, 10000);
  await page.waitForTimeout(700);
  const later = await report(page);
  expect(later.shots === 1, `shots ${later.shots} after one drag`);
  expect(later.ball[2] > before.ball[2] + 0.5, `the ball went from z ${before.ball[2]} to ${later.ball[2]}`);
  expect(Math.abs(later.ball[0] - before.ball[0]) < 0.3, `the ball went sideways: x ${before.ball[0]} -> ${later.ball[0]}`);
  await context.close();
});

check('a mouse drag shoots too', async (browser, url) => {
  const context = await browser.newContext({ viewport: { width: 500, height: 800 } });
  const page = await context.newPage();
  await page.goto(url + '?mode=story&seed=5&mute');
  await firstFrame(page);
  await reportUntil(page, (r) => r.state === 'Play' && r.gameTime > 1.0, 30000);
  const a = await pagePoint(page, 540, 1200);
  const b = await pagePoint(page, 540, 900);
  await page.mouse.move(a.x, a.y);
  await page.mouse.down();
  await page.mouse.move(b.x, b.y, { steps: 6 });
  await page.mouse.up();
  const r = await reportUntil(page, (r) => r.shots >= 1, 10000);
  expect(r.shots === 1, `shots ${r.shots}`);
  await context.close();
});

check('a game the bot wins is still there after a reload', async (browser, url) => {
  const context = await phone(browser);
  const page = await context.newPage();
  const errors = consoleErrors(page);
  await page.goto(url + '?mode=story&autoplay&seed=3&mute');
  await firstFrame(page);
  const won = await reportUntil(page, (r) => r.wins >= 1 && r.money > 0, 240000);
  // Reloaded at once: the page's last save, not the store's timer, keeps the coins.
  await page.goto(url + '?mute');
  await firstFrame(page);
  const back = await report(page);
  expect(back.money === won.money, `coins ${won.money} before, ${back.money} after the reload`);
  expect(back.level === won.level, `level ${won.level} before, ${back.level} after the reload`);
  expect(won.level >= 1, 'the won level counts');
  expect(errors.length === 0, 'console errors: ' + errors.join(' | '));
  await context.close();
});

check('a hidden page pauses the game; shown again it goes on without counting the time away', async (browser, url) => {
  const context = await phone(browser);
  const page = await context.newPage();
  const errors = consoleErrors(page);
  await page.goto(url + '?mode=story&seed=5&mute');
  await firstFrame(page);
  await reportUntil(page, (r) => r.state === 'Play' && r.gameTime > 0.5, 30000);
  await setHidden(page, true);
  await page.waitForTimeout(200);  // the frame that hears of it
  const hidden = await report(page);
  await page.waitForTimeout(800);
  const still = await report(page);
  expect(still.gameTime === hidden.gameTime, `game time ran on while hidden: ${hidden.gameTime} -> ${still.gameTime}`);
  await setHidden(page, false);
  await page.waitForTimeout(500);
  const back = await report(page);
  expect(back.gameTime > still.gameTime, 'the game goes on once shown');
  expect(back.gameTime - still.gameTime < 0.8, `the time away counted as game time: ${back.gameTime - still.gameTime}`);
  expect(errors.length === 0, 'console errors: ' + errors.join(' | '));
  await context.close();
});

/// One finger's tap through DevTools touch events: the gesture a browser wants before sound.
async function touchTap(page, at) {
  const cdp = await page.context().newCDPSession(page);
  const p = await pagePoint(page, ...at);
  const point = [{ x: p.x, y: p.y, id: 0, radiusX: 4, radiusY: 4, force: 1 }];
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: point });
  await page.waitForTimeout(30);
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await cdp.detach();
}

/// Keeps every Web Audio context the page makes in window.audioContextsMade, and
/// holds each one back until the page's first gesture as a phone's browser does:
/// made or resumed before one, it stays suspended. Headless chromium lets sound
/// start at once, and counts a DevTools touch as a gesture from its very start,
/// where a phone counts it only as the finger lifts; the gestures below are the
/// ones that let a page start sound.
async function phoneAudioPolicy(context) {
  await context.addInitScript(() => {
    const made = [];
    window.audioContextsMade = made;
    let gestured = false;
    const gesture = (test) => (e) => { if (test(e)) gestured = true; };
    const always = () => true;
    window.addEventListener('keydown', gesture(always), true);
    window.addEventListener('mousedown', gesture(always), true);
    window.addEventListener('touchend', gesture(always), true);
    window.addEventListener('pointerdown', gesture((e) => e.pointerType === 'mouse'), true);
    window.addEventListener('pointerup', gesture((e) => e.pointerType !== 'mouse'), true);
    for (const name of ['AudioContext', 'webkitAudioContext']) {
      const Base = window[name];
      if (!Base) continue;
      window[name] = class extends Base {
        constructor(...args) {
          super(...args);
          made.push(this);
          if (!gestured) super.suspend();
        }
        resume() { return gestured ? super.resume() : Promise.resolve(); }
      };
    }
  });
}

const audioState = (page) => page.evaluate(() => window.skyputtAudioState());
const runningContexts = (page) =>
  page.evaluate(() => window.audioContextsMade.filter((c) => c.state === 'running').length);

check('sound waits for the first touch and runs after it; muted, no audio runs', async (browser, url) => {
  const context = await phone(browser);
  await phoneAudioPolicy(context);
  const page = await context.newPage();
  const errors = consoleErrors(page);
  await page.goto(url + '?mode=story&seed=5');
  await firstFrame(page);
  await reportUntil(page, (r) => r.state === 'Play', 30000);
  await page.waitForTimeout(300);
  const before = await audioState(page);
  expect(before !== null, 'the game has a Web Audio context');
  expect(before !== 'running', `sound runs before any gesture: ${before}`);
  expect((await runningContexts(page)) === 0, 'some audio context runs before any gesture');
  await touchTap(page, [540, 300]);
  await page.waitForFunction(() => window.skyputtAudioState() === 'running', null, { timeout: 3000 })
    .catch(() => {});
  const after = await audioState(page);
  expect(after === 'running', `sound after the first touch: ${after}`);
  expect(errors.length === 0, 'console errors: ' + errors.join(' | '));

  await page.goto(url + '?mode=story&seed=5&mute=1');
  await firstFrame(page);
  await touchTap(page, [540, 300]);
  await page.waitForTimeout(300);
  const muted = await audioState(page);
  expect(muted === null, `muted, the game still has a Web Audio context: ${muted}`);
  expect((await runningContexts(page)) === 0, 'muted, an audio context runs');
  await context.close();
});

// A won game's coins are saved the moment they are won (banked-coins.mjs); the
// mode chosen at the start waits for the store's timer, so it shows the save on hiding.
check('what changed while the page is shown is in storage the moment it is hidden', async (browser, url) => {
  const context = await phone(browser);
  const page = await context.newPage();
  const errors = consoleErrors(page);
  await page.goto(url + '?mode=story&autoplay&seed=3&mute');
  // Polled every frame, so the store's own delayed save has not come yet.
  await page.waitForFunction(() => {
    const r = window.skyputtReport && window.skyputtReport();
    return r && r.state === 'Play';
  }, null, { timeout: 60000, polling: 'raf' });
  const seen = await page.evaluate(() => {
    const stored = () => {
      const text = window.localStorage.getItem('skyputt/settings.json');
      return text === null ? null : JSON.parse(text).LastMode;
    };
    const before = stored();
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => true });
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => 'hidden' });
    document.dispatchEvent(new Event('visibilitychange'));
    return { before, after: stored() };
  });
  expect(seen.before !== 2, `the story mode was saved before the page was hidden: ${JSON.stringify(seen)}`);
  expect(seen.after === 2, `storage holds LastMode ${seen.after} once hidden, the game plays story (2)`);
  expect(errors.length === 0, 'console errors: ' + errors.join(' | '));
  await context.close();
});

check('a bad or unknown address parameter is left out with a notice naming it, and the game starts', async (browser, url) => {
  const context = await phone(browser);
  const page = await context.newPage();
  await page.goto(url + '?seed=-1&mode=%3Cscript%3E&ads=fill%3Dnan&utm_source=feed&mute');
  await firstFrame(page);
  const shown = await page.textContent('#address-notice');
  for (const part of ['seed', 'mode: expected story or endless, got "<script>"', 'ads', 'utm_source']) {
    expect(shown.includes(part), `the notice names ${part}: ${shown}`);
  }
  const r = await reportUntil(page, (x) => x.frames > 5, 30000);
  expect(r.state === 'Start', 'the game starts on its menu: ' + r.state);
  expect((await page.$$('#address-notice *')).length === 0, 'the address put markup in the page');
  await context.close();
});

check('the report is null, never an error, from the first moment of the page to its first frame', async (browser, url) => {
  const context = await phone(browser);
  await context.addInitScript(() => {
    window.reportAsks = { nulls: 0, errors: [] };
    const ask = () => {
      if (!window.skyputtReport) return;
      try {
        if (window.skyputtReport() === null) window.reportAsks.nulls++;
      } catch (e) { window.reportAsks.errors.push(String(e)); }
    };
    const timer = setInterval(ask, 1);
    window.addEventListener('skyputt-stop-asking', () => clearInterval(timer));
  });
  const page = await context.newPage();
  await page.goto(url + '?mute');
  await firstFrame(page);
  const asks = await page.evaluate(() => {
    window.dispatchEvent(new Event('skyputt-stop-asking'));
    return window.reportAsks;
  });
  expect(asks.errors.length === 0, 'skyputtReport() threw: ' + asks.errors.slice(0, 3).join(' | '));
  expect(asks.nulls > 0, 'the report was never asked for before the game ran');
  await context.close();
});

check('the site is served as a host serves it: hashed names compressed and kept, the page asked again', async (browser, url) => {
  const context = await phone(browser);
  const page = await context.newPage();
  // Chromium asks for Brotli over HTTPS only, as a real host serves the site.
  await page.setExtraHTTPHeaders({ 'Accept-Encoding': 'br, gzip' });
  const seen = [];
  page.on('response', async (r) => seen.push({ url: r.url(), status: r.status(), headers: await r.allHeaders() }));
  await page.goto(url + '?mute');
  await firstFrame(page);
  const of = (pattern) => seen.filter((r) => pattern.test(new URL(r.url).pathname));
  const hashed = of(/\/(skyputt|page)\.[0-9a-f]{10}\.(wasm|data|js)$/);
  expect(hashed.length === 4, 'the wasm, data and both scripts under hashed names: ' + seen.map((r) => r.url).join(' '));
  for (const r of hashed) {
    expect(r.status === 200 && r.headers['content-encoding'] === 'br', `${r.url} came as ${r.headers['content-encoding']}`);
    expect(/immutable/.test(r.headers['cache-control'] || ''), `${r.url}: ${r.headers['cache-control']}`);
  }
  const wasm = of(/\.wasm$/)[0];
  expect(wasm.headers['content-type'] === 'application/wasm', 'the wasm streams: ' + wasm.headers['content-type']);
  const index = of(/\/$/)[0];
  expect(index && index.headers['cache-control'] === 'no-cache', 'the page is asked for again');
  await context.close();
});

(await import('./safearea.mjs')).register(check);
// The checks kept in a file of their own, one topic each.
const helpers = { touchDrag, touchTap, shootOnce, pagePoint, setHidden, expect, consoleErrors, repo, site };
(await import('./offline.mjs')).register(check, helpers);
(await import('./installable.mjs')).register(check, helpers);
(await import('./leaving.mjs')).register(check, helpers);
(await import('./vibration.mjs')).register(check, helpers);
(await import('./motion.mjs')).register(check, helpers);
(await import('./daily.mjs')).register(check, helpers);
(await import('./board.mjs')).register(check, helpers);
(await import('./tabs.mjs')).register(check, helpers);
(await import('./parts.mjs')).register(check, helpers);
(await import('./banked-coins.mjs')).register(check);
(await import('./saves.mjs')).register(check, helpers);
(await import('./replay.mjs')).register(check, helpers);
(await import('./keys.mjs')).register(check, helpers);
(await import('./loading.mjs')).register(check, helpers);

const { url, stop } = await serve(repo, site);
const browser = await launch();
let failed = 0;
for (const { name, run } of checks) {
  const begun = Date.now();
  try {
    await run(browser, url);
    console.log(`ok    ${name} (${((Date.now() - begun) / 1000).toFixed(1)} s)`);
  } catch (e) {
    failed++;
    console.log(`FAIL  ${name}: ${e.message}`);
  }
}
await browser.close();
stop();
console.log(failed ? `${failed} of ${checks.length} browser checks failed` : `all ${checks.length} browser checks passed`);
process.exit(failed ? 1 : 0);
