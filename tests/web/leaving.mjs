// A visit's end and its play: a page left for good quits as the desktop does
// (the next visit opens on the start menu, while a restart inside the visit
// goes on in story), and the screen stays awake only while a game is in play.
import { firstFrame, phone, reportUntil } from './browser.mjs';
import { tapButton } from './buttons.mjs';

/// A stand-in for the Screen Wake Lock where headless Chromium refuses it: the
/// same calls, and the browser's own release when the page is hidden. It counts
/// the locks not yet let go (window.wakeLocksHeld()), real or stood in, so a
/// check reads the lock itself and not the page's own record of it.
async function wakeLockStandIn(context) {
  await context.addInitScript(() => {
    if (!('wakeLock' in navigator)) return;
    const real = navigator.wakeLock;
    const held = new Set();
    window.wakeLocksHeld = () => held.size;
    document.addEventListener('visibilitychange', () => {
      if (document.visibilityState !== 'visible') for (const s of [...held]) s.release();
    });
    class Sentinel extends EventTarget {
      constructor() { super(); this.released = false; this.type = 'screen'; held.add(this); }
      async release() {
        if (this.released) return;
        this.released = true;
        held.delete(this);
        this.dispatchEvent(new Event('release'));
      }
    }
    Object.defineProperty(navigator, 'wakeLock', { configurable: true, value: {
      request: async (type) => {
        try {
          const sentinel = await real.request(type);
          held.add(sentinel);
          sentinel.addEventListener('release', () => held.delete(sentinel));
          return sentinel;
        } catch (e) {
          if (document.visibilityState !== 'visible') throw e;
          return new Sentinel();
        }
      } } });
  });
}

export function register(check, { expect, consoleErrors, touchTap, setHidden }) {
  check('leaving: a story restart inside the visit plays on in story; a reload opens on the start menu', async (browser, url) => {
    const context = await phone(browser);
    const page = await context.newPage();
    const errors = consoleErrors(page);
    await page.goto(url + '?mode=story&autoplay&seed=3&mute');
    await firstFrame(page);
    // The win's Continue reloads the scene: story play again without a press.
    const again = await reportUntil(page, (r) => r.wins >= 1 && r.state === 'Play' && r.mode === 'story', 240000);
    expect(again.gamesEnded >= 1, 'a game ended before: ' + again.gamesEnded);
    const stored = await page.evaluate(() => JSON.parse(localStorage.getItem('skyputt/settings.json') || '{}').LastMode);
    await page.goto(url + '?mute');
    await firstFrame(page);
    const back = await reportUntil(page, (r) => r.frames > 30, 30000);
    expect(back.state === 'Start', `after the reload the state is ${back.state} (LastMode was ${stored})`);
    const left = await page.evaluate(() => JSON.parse(localStorage.getItem('skyputt/settings.json')).LastMode);
    expect(left === 1, 'the quit step stored LastMode ' + left);
    expect(errors.length === 0, 'console errors: ' + errors.join(' | '));
    await context.close();
  });

  check('wake lock: held while a game is in play, let go when hidden and on the start menu', async (browser, url) => {
    const context = await phone(browser);
    await wakeLockStandIn(context);
    const page = await context.newPage();
    await page.goto(url + '?mute');
    await firstFrame(page);
    await reportUntil(page, (r) => r.state === 'Start' && r.frames > 10, 30000);
    // The page's record and the lock itself, which must agree.
    const state = () => page.evaluate(() => {
      const record = window.skyputtWakeLockState();
      const locks = window.wakeLocksHeld();
      return (record === 'held') === (locks === 1) && locks <= 1 ? record : `${record}, ${locks} locks`;
    });
    const until = (want) => page.waitForFunction((w) => window.skyputtWakeLockState() === w &&
      window.wakeLocksHeld() === (w === 'held' ? 1 : 0), want, { timeout: 5000 }).catch(() => {});
    expect((await state()) === 'released', 'held on the start menu: ' + (await state()));
    await tapButton(page, touchTap, '/StoryButton', 20000);
    await reportUntil(page, (r) => r.state === 'Play', 10000);
    await until('held');
    expect((await state()) === 'held', 'in play: ' + (await state()));
    await setHidden(page, true);
    await until('released');
    expect((await state()) === 'released', 'hidden: ' + (await state()));
    await setHidden(page, false);
    await until('held');
    expect((await state()) === 'held', 'shown again in play: ' + (await state()));
    await tapButton(page, touchTap, '/HomeButton');
    await reportUntil(page, (r) => r.state === 'Start' && r.frames > 5, 10000);
    await until('released');
    expect((await state()) === 'released', 'back on the start menu: ' + (await state()));
    await context.close();
  });
}
