// The wasm in two parts: the first starts the game, the rest comes after the first
// frame. A call into the rest before it has arrived must still go on, not fail.
import { firstFrame, leave, phone, reportUntil, setHidden } from './browser.mjs';

const REST = /\/skyputt\.deferred\.[0-9a-f]{10}\.wasm$/;
const rest = (page) => page.evaluate(() => window.skyputtRest());

/// The page's own fetch of the rest never answers, as on a network that stalls; any
/// other ask for it (the blocking request when the game needs it) goes through.
/// Gives the kinds of request the rest was asked for by, as they come.
async function stallRestFetch(page) {
  const asked = [];
  await page.route(REST, (route) => {
    asked.push(route.request().resourceType());
    if (route.request().resourceType() !== 'fetch') route.continue();
  });
  return asked;
}

/// The page's own fetch of the rest answers `ms` late; a blocking request for it
/// goes through at once. Gives the kinds of request the rest was asked for by.
async function slowRestFetch(page, ms) {
  const asked = [];
  await page.route(REST, async (route) => {
    asked.push(route.request().resourceType());
    if (route.request().resourceType() === 'fetch') await new Promise((r) => setTimeout(r, ms));
    route.continue();
  });
  return asked;
}

/// The longest wait between two animation frames from now on, in ms (window.longestGap()).
async function watchFrames(page) {
  await page.evaluate(() => {
    let last = performance.now();
    let longest = 0;
    const tick = (now) => {
      longest = Math.max(longest, now - last);
      last = now;
      requestAnimationFrame(tick);
    };
    requestAnimationFrame(tick);
    window.longestGap = () => longest;
  });
}

export function register(check, { shootOnce, expect, consoleErrors, touchTap }) {
  check('a tap before the wasm\'s rest has arrived waits for its one download without freezing the page, then plays', async (browser, url) => {
    // Where the story button is, from another phone's visit whose rest came in (a
    // visit of the same phone would be served by its offline copy, past the stall).
    const earlier = await phone(browser);
    const first = await earlier.newPage();
    await first.goto(url + '?mute');
    await firstFrame(first);
    const r = await reportUntil(first, (x) => x.buttons.some((b) => b.path.endsWith('/StoryButton')), 20000);
    const b = r.buttons.find((x) => x.path.endsWith('/StoryButton'));
    await earlier.close();
    const context = await phone(browser);
    const page = await context.newPage();
    const errors = consoleErrors(page);
    const asked = await slowRestFetch(page, 2500);
    await page.goto(url + '?mute');
    await firstFrame(page);
    await watchFrames(page);
    await touchTap(page, [b.x + b.width / 2, b.y + b.height / 2]);
    expect((await rest(page)).state !== 'in', 'the rest came before the tap: the check shows nothing');
    expect((await page.evaluate(() => window.skyputtReport())) === null, 'the report read the first part early');
    const played = await reportUntil(page, (x) => x.state === 'Play' && x.mode === 'story', 30000);
    expect(played.state === 'Play', 'the held tap never reached the game');
    const state = await rest(page);
    expect(state.early === 0, `the tap called into the rest ${state.early} times before it arrived`);
    expect(asked.length === 1 && asked[0] === 'fetch', 'the rest was asked for as ' + asked.join(', '));
    const gap = await page.evaluate(() => window.longestGap());
    expect(gap < 400, `the page froze for ${Math.round(gap)} ms`);
    expect(errors.length === 0, 'console errors: ' + errors.join(' | '));
    await context.close();
  });

  check('the wasm\'s rest comes by itself after the first frame; the title needs none of it early, and a shot plays from it', async (browser, url) => {
    const context = await phone(browser);
    const page = await context.newPage();
    const errors = consoleErrors(page);
    const fetched = [];
    page.on('response', (r) => { if (REST.test(r.url())) fetched.push(r); });
    await page.goto(url);
    await firstFrame(page);
    await page.waitForFunction(() => window.skyputtRest().state === 'in', null, { timeout: 20000 });
    await page.waitForTimeout(1500);
    const title = await rest(page);
    expect(title.early === 0, `the title called into the rest ${title.early} times before it arrived`);
    expect(fetched.length === 1, `the rest was fetched ${fetched.length} times`);
    const headers = await fetched[0].allHeaders();
    expect(headers['content-encoding'] === 'br' && /immutable/.test(headers['cache-control'] || ''),
      `the rest came as ${headers['content-encoding']}, kept ${headers['cache-control']}`);
    await page.goto(url + '?mode=story&seed=5&mute');
    await firstFrame(page);
    const { before, later } = await shootOnce(page);
    expect(later.ball[2] > before.ball[2] + 0.5, `the ball went from z ${before.ball[2]} to ${later.ball[2]}`);
    expect(errors.length === 0, 'console errors: ' + errors.join(' | '));
    await context.close();
  });

  check('a page hidden and left on the title before the wasm\'s rest has arrived saves without it', async (browser, url) => {
    const context = await phone(browser);
    const page = await context.newPage();
    const errors = consoleErrors(page);
    // The rest never arrives by itself; leaving could not wait for it (no blocking
    // request while a page goes), so the save and the quit step are in the first part.
    await stallRestFetch(page);
    await page.goto(url + '?mute');
    await firstFrame(page);
    await page.evaluate(() => localStorage.clear());
    await setHidden(page, true);
    await setHidden(page, false);
    await leave(page);
    const state = await rest(page);
    expect(state.early === 0, `leaving needed the rest ${state.early} times`);
    const saved = await page.evaluate(() => localStorage.getItem('skyputt/settings.json'));
    expect(saved && saved.length > 0, 'nothing saved on leaving');
    expect(errors.length === 0, 'console errors: ' + errors.join(' | '));
    await context.close();
  });

  check('a game that needs the wasm\'s rest before it has arrived loads it at once and plays on', async (browser, url) => {
    const context = await phone(browser);
    const page = await context.newPage();
    const errors = consoleErrors(page);
    const warnings = [];
    page.on('console', (m) => { if (m.type() === 'warning') warnings.push(m.text()); });
    // A game opened in play needs the rest before the first frame, so the blocking
    // request may come before the page's own fetch.
    const asked = await stallRestFetch(page);
    await page.goto(url + '?mode=story&seed=5&mute');
    await firstFrame(page);
    const { before, later } = await shootOnce(page);
    expect(later.shots === 1, `shots ${later.shots} after one drag`);
    expect(later.ball[2] > before.ball[2] + 0.5, `the ball went from z ${before.ball[2]} to ${later.ball[2]}`);
    const state = await rest(page);
    expect(state.state === 'in' && state.early >= 1, 'the rest: ' + JSON.stringify(state));
    expect(asked.filter((t) => t !== 'fetch').length === 1, 'the rest was asked for as ' + asked.join(', '));
    expect(warnings.some((w) => w.includes('before it had arrived')), 'no warning: ' + warnings.join(' | '));
    expect(errors.length === 0, 'console errors: ' + errors.join(' | '));
    await context.close();
  });
}
