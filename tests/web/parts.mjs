// The wasm in two parts: the first starts the game, the rest comes after the first
// frame. A call into the rest before it has arrived must still go on, not fail.
import { firstFrame, leave, phone, setHidden } from './browser.mjs';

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

export function register(check, { shootOnce, expect, consoleErrors }) {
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
