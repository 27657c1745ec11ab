// The loading screen: the page's own title and bar, painted before the runtime starts,
// the bar filled by the wasm's and the data's bytes as they arrive; and the page as a
// document: it zooms, describes itself, and touch play stays the canvas's.
import { firstFrame, phone } from './browser.mjs';

const FIRST_PART = /\/skyputt\.[0-9a-f]{10}\.wasm$/;
const DATA = /\/skyputt\.[0-9a-f]{10}\.data$/;

/// Each request whose address matches goes on `ms` late, as on a slow network.
async function delay(page, pattern, ms) {
  await page.route(pattern, async (route) => {
    await new Promise((r) => setTimeout(r, ms));
    await route.continue();
  });
}

/// The loading screen as the page shows it, sampled every animation frame from the
/// page's first moment until the game's first frame (window.loadingSeen).
async function watchLoading(context) {
  await context.addInitScript(() => {
    window.loadingSeen = [];
    // The bar as it stands when the runtime starts: a busy machine may paint no frame
    // between the wasm's last bytes and the start, so this is read at the mark itself.
    const mark = performance.mark.bind(performance);
    performance.mark = (name, ...rest) => {
      if (name === 'skyputt-runtime-ready') {
        const bar = document.getElementById('loading-bar');
        window.barAtRuntime = bar ? bar.value : null;
      }
      return mark(name, ...rest);
    };
    const look = () => {
      const bar = document.getElementById('loading-bar');
      const title = document.querySelector('#loading h1');
      if (bar && title) {
        const shown = (e) => e.getBoundingClientRect().width > 0 && getComputedStyle(e).visibility === 'visible';
        window.loadingSeen.push({
          value: bar.value, titleShown: shown(title), barShown: shown(bar), title: title.textContent,
          runtime: performance.getEntriesByName('skyputt-runtime-ready').length > 0,
        });
      }
      if (!performance.getEntriesByName('skyputt-first-frame').length) requestAnimationFrame(look);
    };
    requestAnimationFrame(look);
  });
}

export function register(check, { shootOnce, expect, consoleErrors }) {
  check('the title and the loading bar are painted before the runtime starts, and the bar fills as the data and then the wasm arrive', async (browser, url) => {
    const context = await phone(browser);
    await watchLoading(context);
    const page = await context.newPage();
    const errors = consoleErrors(page);
    // The data comes first and the wasm well after it: the bar shows the data's share alone.
    await delay(page, DATA, 600);
    await delay(page, FIRST_PART, 2000);
    await page.goto(url + '?mute');
    await firstFrame(page);
    const seen = await page.evaluate(() => window.loadingSeen);
    const before = seen.filter((s) => !s.runtime);
    expect(before.length > 0, 'the loading screen was never looked at before the runtime');
    expect(before.every((s) => s.titleShown && s.barShown && s.title === 'Skyputt'),
      'the title or the bar was not shown before the runtime: ' + JSON.stringify(before.find((s) => !s.titleShown || !s.barShown)));
    const values = before.map((s) => s.value);
    expect(values[0] === 0, `the bar began at ${values[0]}`);
    expect(values.every((v, i) => i === 0 || v >= values[i - 1]), 'the bar went back: ' + values.join(' '));
    // The data's share only: more than nothing, short of the whole, while the wasm was held back.
    expect(values.some((v) => v > 0 && v < 0.5), 'the bar never showed the data alone: ' + [...new Set(values)].join(' '));
    const atRuntime = await page.evaluate(() => window.barAtRuntime);
    expect(atRuntime === 1, `the bar stood at ${atRuntime} when the runtime started`);
    const painted = await page.evaluate(() => ({
      paint: (performance.getEntriesByName('first-contentful-paint')[0] || {}).startTime,
      runtime: performance.getEntriesByName('skyputt-runtime-ready')[0].startTime,
      hidden: document.getElementById('loading').hidden,
    }));
    expect(painted.paint !== undefined && painted.paint < painted.runtime,
      `the page's first paint (${painted.paint}) came after the runtime started (${painted.runtime})`);
    expect(painted.hidden, 'the loading screen is still there over the game');
    expect(errors.length === 0, 'console errors: ' + errors.join(' | '));
    await context.close();
  });

  check('the page zooms, names and describes itself, and a touch drag on the canvas still shoots', async (browser, url) => {
    const context = await phone(browser);
    const page = await context.newPage();
    await page.goto(url + '?mode=story&seed=5&mute');
    await firstFrame(page);
    const doc = await page.evaluate(() => ({
      viewport: document.querySelector('meta[name=viewport]').content,
      description: (document.querySelector('meta[name=description]') || {}).content || '',
      lang: document.documentElement.lang,
      title: document.title,
      touchAction: getComputedStyle(document.getElementById('canvas')).touchAction,
    }));
    expect(!/maximum-scale|user-scalable/.test(doc.viewport), 'the viewport stops zoom: ' + doc.viewport);
    expect(/width=device-width/.test(doc.viewport) && /viewport-fit=cover/.test(doc.viewport),
      'the viewport lost its width or its safe area: ' + doc.viewport);
    expect(doc.description.length >= 50 && /Skyputt/.test(doc.description), 'meta description: ' + doc.description);
    expect(doc.lang === 'en' && doc.title === 'Skyputt', `lang "${doc.lang}", title "${doc.title}"`);
    expect(doc.touchAction === 'none', 'the canvas lets the browser pan or zoom: ' + doc.touchAction);
    const { before, later } = await shootOnce(page);
    expect(later.shots === 1, `shots ${later.shots} after one drag`);
    expect(later.ball[2] > before.ball[2] + 0.5, `the ball went from z ${before.ball[2]} to ${later.ball[2]}`);
    await context.close();
  });
}
