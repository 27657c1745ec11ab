// The course of the day in the browser: "?daily=YYYY-MM-DD" opens that day's course,
// and the end panel's Share hands the result to the share sheet, else the clipboard.
import { firstFrame, phone, report, reportUntil } from './browser.mjs';
import { tapButton } from './buttons.mjs';

/// Keeps every text the page shares in window.shared, through the share sheet
/// when `sheet`, else through the clipboard (and no share sheet at all).
async function recordShares(context, sheet) {
  await context.addInitScript((sheet) => {
    window.shared = [];
    const keep = async (text) => { window.shared.push(text); };
    if (sheet) {
      Object.defineProperty(Navigator.prototype, 'share', { configurable: true,
        value: (data) => keep(data.text) });
    } else {
      delete Navigator.prototype.share;
      Object.defineProperty(navigator, 'clipboard', { configurable: true,
        value: { writeText: keep } });
    }
  }, sheet);
}

export function register(check, { expect, consoleErrors, touchDrag, touchTap }) {
  check('daily: ?daily opens the day\'s course; Share gives the day and the points to the share sheet, else the clipboard', async (browser, url) => {
    for (const sheet of [true, false]) {
      const context = await phone(browser);
      await recordShares(context, sheet);
      const page = await context.newPage();
      const errors = consoleErrors(page);
      await page.goto(url + '?daily=2026-12-01&seed=3&mute');
      await firstFrame(page);
      const playing = await reportUntil(page, (r) => r.state === 'Play' && r.gameTime > 1.0, 30000);
      expect(playing.mode === 'daily' && playing.daily === '2026-12-01',
        `mode ${playing.mode}, day ${playing.daily}`);
      expect(playing.dailySeed === '1755020995787274575', 'the day\'s seed, whole: ' + playing.dailySeed);
      // A shot far to the side: the ball falls and the end panel comes.
      await touchDrag(page, [540, 700], [1000, 1300]);
      await reportUntil(page, (r) => r.state === 'Lose', 30000);
      await tapButton(page, touchTap, '/EndPanel/ShareButton');
      await page.waitForFunction(() => window.shared.length > 0, null, { timeout: 5000 });
      const shared = await page.evaluate(() => window.shared);
      const r = await report(page);
      const site = await page.evaluate(() => location.origin + location.pathname);
      expect(shared.length === 1, 'shared ' + JSON.stringify(shared));
      // The link that replays this game, on this very site.
      expect(shared[0] === `Skyputt daily 2026-12-01: ${r.allScores} points\n${r.lastRunLink}`,
        'the text: ' + JSON.stringify(shared[0]));
      expect(r.lastRunLink.startsWith(site + '#run='), 'the link: ' + r.lastRunLink);
      expect(r.shared.count === 1 && r.shared.lastText === shared[0], 'report: ' + JSON.stringify(r.shared));
      expect(errors.length === 0, 'console errors: ' + errors.join(' | '));
      await context.close();
    }
  });
}
