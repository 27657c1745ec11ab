// The vibration switch: saved under "Vibration", and a landing buzzes the phone
// (navigator.vibrate) only while it is on.
import { firstFrame, phone, reportUntil } from './browser.mjs';
import { tapButton } from './buttons.mjs';

/// Keeps every navigator.vibrate call of the page in window.vibrations.
async function recordVibrations(context) {
  await context.addInitScript(() => {
    window.vibrations = [];
    Object.defineProperty(navigator, 'vibrate', { configurable: true,
      value: (pattern) => { window.vibrations.push(pattern); return true; } });
  });
}

const stored = (page) => page.evaluate(() => JSON.parse(localStorage.getItem('skyputt/settings.json') || '{}'));

/// A bot's story game to its second landing; the vibrations the page was asked for.
async function landTwice(page, url) {
  await page.goto(url + '?mode=story&autoplay&seed=5&mute');
  await firstFrame(page);
  // The player's first gesture, without which a browser lets no page vibrate (a key:
  // the bot's aim stays its own).
  await page.keyboard.press('KeyA');
  const r = await reportUntil(page, (r) => r.landings >= 2, 120000);
  const calls = await page.evaluate(() => window.vibrations);
  return { r, calls };
}

export function register(check, { expect, consoleErrors, touchTap, setHidden }) {
  check('vibration: a landing buzzes while the switch is on; switched off it saves 0 and nothing buzzes', async (browser, url) => {
    const context = await phone(browser);
    await recordVibrations(context);
    const page = await context.newPage();
    const errors = consoleErrors(page);

    const on = await landTwice(page, url);
    expect(on.calls.length >= 2, `${on.calls.length} vibrations for ${on.r.landings} landings: ${JSON.stringify(on.calls)}`);
    expect(on.calls.every((ms) => typeof ms === 'number' && ms > 0 && ms <= 100), 'short buzzes: ' + JSON.stringify(on.calls));
    expect(on.r.haptics.pulses >= on.calls.length, `report ${on.r.haptics.pulses} pulses, page ${on.calls.length}`);

    // The settings pop-out on the start menu, then its vibration switch.
    await page.goto(url + '?mute');
    await firstFrame(page);
    await reportUntil(page, (r) => r.state === 'Start' && r.frames > 10, 30000);
    expect(!('Vibration' in (await stored(page))), 'nothing stored before a press');
    await tapButton(page, touchTap, '/Settings');
    await tapButton(page, touchTap, '/Settings/Vibration');
    await page.waitForTimeout(200);
    await setHidden(page, true);  // the page saves as it is hidden
    const saved = await stored(page);
    expect(saved.Vibration === 0, 'stored after the press: ' + JSON.stringify(saved));
    await setHidden(page, false);

    const off = await landTwice(page, url);
    expect(off.calls.length === 0, `switched off, still ${off.calls.length} vibrations: ${JSON.stringify(off.calls)}`);
    expect(off.r.haptics.pulses === 0, 'switched off, the game asked for pulses: ' + off.r.haptics.pulses);
    expect(errors.length === 0, 'console errors: ' + errors.join(' | '));
    await context.close();
  });
}
