// The browser checks of the screen's shape: the game fills a phone taller than
// 9:16 and keeps its buttons inside the safe area the browser reports (DevTools
// overrides the insets as a phone with a notch and a home bar would have them).
// run-tests.mjs registers them; WEB_SHOTS=DIR also writes the screenshots there.
import fs from 'node:fs';
import path from 'node:path';
import { firstFrame, readScreenshot, report, reportUntil } from './browser.mjs';

/// The page's background, which a bar beside a fitted screen would show.
const PAGE_BACKGROUND = [0x14, 0x1c, 0x33];

/// The game screen of a page of w x h CSS pixels: 1080 wide and taller than 1920
/// on a tall page, 1920 high and wider than 1080 on a wide one.
export function gameScreen(w, h) {
  return h * 1080 >= w * 1920 ? { w: 1080, h: Math.round((1080 * h) / w) }
    : { w: Math.round((1920 * w) / h), h: 1920 };
}

/// A phone of a shape (CSS pixels) with touch, at three device pixels to one.
async function phoneOfShape(browser, width, height) {
  return browser.newContext({ viewport: { width, height }, deviceScaleFactor: 3,
    hasTouch: true, isMobile: true });
}

/// Sets the insets (CSS pixels) DevTools gives env(safe-area-inset-*); false where
/// this Chromium has no such override.
async function overrideSafeArea(page, insets) {
  const cdp = await page.context().newCDPSession(page);
  try {
    await cdp.send('Emulation.setSafeAreaInsetsOverride', { insets });
    return true;
  } catch (e) {
    return false;
  } finally {
    await cdp.detach();
  }
}

/// The colours of the picture's top and bottom rows, read back by the page itself.
async function edgeRows(page) {
  return readScreenshot(page, `
    const row = (y) => Array.from(g.getImageData(0, y, width, 1).data);
    return { width, top: row(0), bottom: row(height - 1) };`);
}

function isBackground(rgba, i) {
  return PAGE_BACKGROUND.every((v, k) => Math.abs(rgba[i + k] - v) <= 3);
}

/// A tap through DevTools touch at a point of the game screen (y up).
async function tapGamePoint(page, x, y) {
  const box = await page.evaluate(() => [window.innerWidth, window.innerHeight]);
  const game = gameScreen(box[0], box[1]);
  const scale = box[0] / game.w;
  const p = [{ x: x * scale, y: (game.h - y) * scale, id: 0, radiusX: 4, radiusY: 4, force: 1 }];
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: p });
  await page.waitForTimeout(60);
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await cdp.detach();
}

function expect(ok, what) { if (!ok) throw new Error(what); }

async function shot(page, name) {
  const dir = process.env.WEB_SHOTS;
  if (!dir) return;
  fs.mkdirSync(dir, { recursive: true });
  await page.screenshot({ path: path.join(dir, name + '.png'), scale: 'css' });
}

/// Every button the report lists lies inside the safe area (game pixels), but
/// for a band across the whole width (a backdrop that closes a panel anywhere).
function expectButtonsInside(r, game, safe, when) {
  for (const b of r.buttons) {
    if (b.x <= 0 && b.x + b.width >= game.w) continue;
    const inside = b.x >= 0 && b.x + b.width <= game.w && b.y >= safe.bottom &&
      b.y + b.height <= game.h - safe.top;
    expect(inside, `${when}: ${b.path} at ${JSON.stringify(b)} leaves the safe area ` +
      JSON.stringify(safe));
  }
}

export function register(check) {
  check('at 19.5:9 with a notch and a home bar the picture fills the page and the buttons keep inside the safe area', async (browser, url) => {
    const context = await phoneOfShape(browser, 360, 780);
    const page = await context.newPage();
    const insets = { top: 47, bottom: 34, left: 0, right: 0 };
    await page.goto(url + '?seed=5&mute');
    expect(await overrideSafeArea(page, insets), 'DevTools overrides the safe-area insets');
    await firstFrame(page);
    const seen = await page.evaluate(() => window.skyputtSafeArea());
    expect(seen[0] === 47 && seen[1] === 34, 'the page reads the insets: ' + seen);
    const game = gameScreen(360, 780);
    const safe = { top: 47 * (game.w / 360), bottom: 34 * (game.w / 360) };
    // The page hands the insets over every frame: a few frames in, they hold.
    const menu = await reportUntil(page, (r) => r.state === 'Start' && r.frames > 30, 30000);
    expect(menu.buttons.length >= 7, 'the start menu lists its buttons: ' + JSON.stringify(menu.buttons));
    await page.waitForTimeout(800);
    await shot(page, 'web-19.5x9-insets-menu');
    const rows = await edgeRows(page);
    for (const [name, row] of [['top', rows.top], ['bottom', rows.bottom]]) {
      let bars = 0;
      for (let i = 0; i < row.length; i += 4) bars += isBackground(row, i) ? 1 : 0;
      expect(bars < rows.width / 20, `${bars} of the ${name} row's ${rows.width} pixels are the bar colour`);
    }
    expectButtonsInside(menu, game, safe, 'the start menu');
    // The report's rectangles are where a finger finds the buttons.
    const story = menu.buttons.find((b) => b.path === '/Canvas/StartMenu/StoryButton');
    expect(story, 'the story button is listed');
    await tapGamePoint(page, story.x + story.width / 2, story.y + story.height / 2);
    const play = await reportUntil(page, (r) => r.state === 'Play' && r.mode === 'story' &&
      r.buttons.some((b) => b.path.endsWith('/HomeButton')), 20000);
    expectButtonsInside(play, game, safe, 'story play');
    await page.waitForTimeout(1500);
    await shot(page, 'web-19.5x9-insets-story');
    await context.close();
  });

  check('9:16 and 20:9 fill the page without bars, the buttons where the report says', async (browser, url) => {
    for (const [name, w, h] of [['9x16', 360, 640], ['20x9', 360, 800]]) {
      const context = await phoneOfShape(browser, w, h);
      const page = await context.newPage();
      await page.goto(url + '?mode=story&seed=5&mute');
      await firstFrame(page);
      const game = gameScreen(w, h);
      const r = await reportUntil(page, (x) => x.state === 'Play' && x.gameTime > 1.5, 30000);
      const home = r.buttons.find((b) => b.path.endsWith('/HomeButton'));
      expect(home && home.y + home.height <= game.h && home.y + home.height > game.h - 200,
        `${name}: the home button is held under the top of ${game.h}: ` + JSON.stringify(home));
      await shot(page, `web-${name}-story`);
      const rows = await edgeRows(page);
      expect(!isBackground(rows.top, 0) && !isBackground(rows.bottom, 0) &&
        !isBackground(rows.bottom, rows.bottom.length - 4), `${name}: no bar at the edges`);
      await context.close();
    }
  });
}
