// Keys and gamepads in the browser: the page's keyboard moves the focus and lines
// up a shot, and a gamepad read through the Gamepad API plays and, pulled out,
// pauses the game until the next press.
import { firstFrame, phone, report, reportUntil } from './browser.mjs';

/// A gamepad the page's navigator.getGamepads lists, set from the test with
/// window.setPad(index, {buttons, axes}) and window.pullPad(index).
async function fakeGamepads(context) {
  await context.addInitScript(() => {
    const pads = [];
    window.setPad = (index, { buttons = [], axes = [0, 0, 0, 0] }) => {
      const pressed = new Set(buttons);
      pads[index] = { id: 'test pad', index, connected: true, mapping: 'standard',
        timestamp: performance.now(), axes,
        buttons: Array.from({ length: 17 }, (_, i) => ({ pressed: pressed.has(i), value: pressed.has(i) ? 1 : 0 })) };
    };
    window.pullPad = (index) => { pads[index] = null; };
    Object.defineProperty(navigator, 'getGamepads', { configurable: true, value: () => pads.slice() });
  });
}

export function register(check, { expect, consoleErrors }) {
  check('keys: Down shows the focus, Enter presses STORY, the arrows line up a shot and Space shoots', async (browser, url) => {
    const context = await phone(browser);
    const page = await context.newPage();
    const errors = consoleErrors(page);
    await page.goto(url + '?seed=5&mute');
    await firstFrame(page);
    await page.keyboard.press('ArrowDown');
    await page.waitForTimeout(200);
    await page.keyboard.press('Enter');
    const playing = await reportUntil(page, (r) => r.state === 'Play' && r.mode === 'story', 10000);
    await page.waitForTimeout(1500);
    await page.keyboard.down('ArrowUp');
    await page.waitForTimeout(300);
    await page.keyboard.up('ArrowUp');
    await page.keyboard.press('Space');
    const later = await reportUntil(page, (r) => r.shots === 1, 10000);
    expect(playing.shots === 0, 'no shot before Space');
    await page.waitForTimeout(1500);
    const flown = await report(page);
    expect(flown.ball[2] > playing.ball[2] + 0.5, `the ball went from z ${playing.ball[2]} to ${flown.ball[2]}`);
    expect(later.mode === 'story', 'story mode');
    expect(errors.length === 0, 'console errors: ' + errors.join(' | '));
    await context.close();
  });

  check('a gamepad: A presses, A shoots; pulled out mid-game it pauses until a key, and the other pad plays on', async (browser, url) => {
    const context = await phone(browser);
    await fakeGamepads(context);
    const page = await context.newPage();
    const errors = consoleErrors(page);
    await page.goto(url + '?seed=5&mute');
    await firstFrame(page);
    const tapA = async (index) => {
      await page.evaluate((i) => window.setPad(i, { buttons: [0] }), index);
      await page.waitForTimeout(150);
      await page.evaluate((i) => window.setPad(i, {}), index);
      await page.waitForTimeout(150);
    };
    await page.evaluate(() => { window.setPad(0, {}); window.setPad(1, {}); });  // two pads at once
    await page.waitForTimeout(200);
    await tapA(0);  // shows the focus on STORY
    await tapA(1);  // the other pad presses it
    await reportUntil(page, (r) => r.state === 'Play' && r.mode === 'story', 10000);
    await page.waitForTimeout(1500);
    // Pad 0 holds the d-pad right and is pulled out.
    await page.evaluate(() => window.setPad(0, { buttons: [15] }));
    await page.waitForTimeout(150);
    await page.evaluate(() => window.pullPad(0));
    await page.waitForTimeout(300);
    const paused = await report(page);
    await page.waitForTimeout(700);
    const still = await report(page);
    expect(still.gameTime === paused.gameTime, `paused: game time ${paused.gameTime} then ${still.gameTime}`);
    await page.keyboard.press('ArrowLeft');  // a press of the game's resumes, and only resumes
    await page.waitForTimeout(500);
    const resumed = await report(page);
    expect(resumed.gameTime > still.gameTime, 'a key resumes the game');
    expect(resumed.shots === 0, 'the resuming press shoots nothing');
    await tapA(1);
    const shot = await reportUntil(page, (r) => r.shots === 1, 10000);
    expect(shot.state === 'Play', 'still playing');
    expect(errors.length === 0, 'console errors: ' + errors.join(' | '));
    await context.close();
  });
}
