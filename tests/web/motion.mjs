// Reduce motion: the page hands the system's prefers-reduced-motion to the game,
// which takes it where the player never chose, and never saves it.
import { firstFrame, reportUntil } from './browser.mjs';
import { tapButton } from './buttons.mjs';

const stored = (page) => page.evaluate(() => JSON.parse(localStorage.getItem('skyputt/settings.json') || '{}'));

export function register(check, { expect, consoleErrors, touchTap, setHidden }) {
  check('reduce motion: calm by default under prefers-reduced-motion, full elsewhere; the first press saves the other', async (browser, url) => {
    const cases = [
      { reducedMotion: 'reduce', calmAtFirst: true },
      { reducedMotion: 'no-preference', calmAtFirst: false },
    ];
    for (const c of cases) {
      const context = await browser.newContext({ viewport: { width: 360, height: 640 },
        deviceScaleFactor: 2, hasTouch: true, isMobile: true, reducedMotion: c.reducedMotion });
      const page = await context.newPage();
      const errors = consoleErrors(page);
      await page.goto(url + '?mute');
      await firstFrame(page);
      await reportUntil(page, (r) => r.state === 'Start' && r.frames > 10, 30000);
      expect(await page.evaluate(() => window.Module.prefersReducedMotion) === c.calmAtFirst,
        `${c.reducedMotion}: the page read the media query`);
      await tapButton(page, touchTap, '/Settings');
      await page.waitForTimeout(300);
      await setHidden(page, true);  // the page saves as it is hidden
      expect(!('ReduceMotion' in (await stored(page))), `${c.reducedMotion}: the system's wish is never saved`);
      await setHidden(page, false);
      await tapButton(page, touchTap, '/Settings/Motion');
      await page.waitForTimeout(200);
      await setHidden(page, true);
      const saved = await stored(page);
      // The press flips what the switch showed: calm to full (0), full to calm (1).
      const want = c.calmAtFirst ? 0 : 1;
      expect(saved.ReduceMotion === want, `${c.reducedMotion}: stored after the press: ` + JSON.stringify(saved));
      expect(errors.length === 0, 'console errors: ' + errors.join(' | '));
      await context.close();
    }
  });
}
