// One tab at a time on the saved progress: a second tab waits and writes
// nothing; taking over moves the game there, and the first tab saves and stops.
import { firstFrame, leave, phone, report, reportUntil, setHidden } from './browser.mjs';

/// Counts each page's writes of the save in window.saveWrites.
async function countSaves(context) {
  await context.addInitScript(() => {
    window.saveWrites = 0;
    const set = Storage.prototype.setItem;
    Storage.prototype.setItem = function (key, value) {
      if (key === 'skyputt/settings.json') window.saveWrites++;
      return set.call(this, key, value);
    };
  });
}

const writes = (page) => page.evaluate(() => window.saveWrites);
const notice = (page) => page.evaluate(() => {
  const e = document.getElementById('elsewhere');
  return e && !e.hidden ? document.getElementById('elsewhere-text').textContent : null;
});

/// Everything that makes a page save: hidden, then left (as a closing tab is);
/// then shown again.
async function provokeSaves(page) {
  await setHidden(page, true);
  await leave(page);
  await setHidden(page, false);
}

export function register(check, { expect, consoleErrors }) {
  check('tabs: a second tab waits and writes nothing; taking over moves the game and the first saves and stops', async (browser, url) => {
    const context = await phone(browser);
    await countSaves(context);
    const first = await context.newPage();
    const errors = consoleErrors(first);
    await first.goto(url + '?mode=story&seed=5&mute');
    await firstFrame(first);
    await reportUntil(first, (r) => r.state === 'Play' && r.frames > 10, 30000);

    const second = await context.newPage();
    const secondErrors = consoleErrors(second);
    await second.goto(url + '?mute');
    await second.waitForFunction(() => !document.getElementById('elsewhere').hidden, null, { timeout: 30000 });
    expect((await notice(second)) === 'Skyputt is open in another tab', 'the second tab says: ' + (await notice(second)));
    await second.waitForTimeout(1500);
    expect((await report(second)) === null, 'a game runs in the second tab');
    await provokeSaves(second);
    expect((await writes(second)) === 0, 'the waiting tab wrote the save');
    const playing = await report(first);
    expect(playing.state === 'Play', 'the first tab plays on: ' + playing.state);

    // Take over: the first tab saves its story play, the second goes straight on with it.
    await second.click('#play-here');
    await firstFrame(second);
    const moved = await reportUntil(second, (r) => r.frames > 10, 30000);
    expect(moved.state === 'Play' && moved.mode === 'story',
      `the second tab did not take the saved story play: ${moved.state} ${moved.mode}`);
    await first.waitForFunction(() => !document.getElementById('elsewhere').hidden, null, { timeout: 10000 });
    const told = await notice(first);
    expect(told.includes('another tab') && told.includes('saved'), 'the first tab says: ' + told);
    const stopped = await report(first);
    await first.waitForTimeout(500);
    expect((await report(first)).frames === stopped.frames, 'the first tab still runs frames');
    const before = await writes(first);
    await provokeSaves(first);
    expect((await writes(first)) === before, 'the first tab wrote the save after it stopped');
    const all = [...errors, ...secondErrors];
    expect(all.length === 0, 'console errors: ' + all.join(' | '));
    await context.close();
  });

  check('tabs: a tab frozen while another takes the game by force writes nothing when it wakes', async (browser, url) => {
    const context = await phone(browser);
    await countSaves(context);
    const first = await context.newPage();
    await first.goto(url + '?mode=story&seed=5&mute');
    await firstFrame(first);
    await reportUntil(first, (r) => r.state === 'Play' && r.frames > 10, 30000);
    const second = await context.newPage();
    await second.goto(url + '?mute');
    await second.waitForFunction(() => !document.getElementById('elsewhere').hidden, null, { timeout: 30000 });

    // A phone freezes a background tab: its thread runs nothing (here: held in
    // the debugger) while the other asks, waits, and takes the lock by force.
    await setHidden(first, true);
    const asleep = await writes(first);
    const cdp = await context.newCDPSession(first);
    await cdp.send('Debugger.enable');
    await cdp.send('Debugger.pause');
    await second.click('#play-here');
    await firstFrame(second);
    await reportUntil(second, (r) => r.frames > 10, 30000);
    // The new tab plays, saves and closes; a page of the site that runs no game
    // reads what it left.
    await provokeSaves(second);
    await second.close();
    const reader = await context.newPage();
    await reader.goto(url + 'manifest.webmanifest');
    const saved = () => reader.evaluate(() => localStorage.getItem('skyputt/settings.json'));
    const kept = await saved();
    expect(kept !== null, 'the new tab saved nothing');

    await cdp.send('Debugger.resume');
    await setHidden(first, false);
    await first.waitForFunction(() => !document.getElementById('elsewhere').hidden, null, { timeout: 10000 });
    await provokeSaves(first);
    await first.waitForTimeout(500);
    expect((await writes(first)) === asleep, `the robbed tab wrote the save ${(await writes(first)) - asleep} times`);
    const now = await saved();
    expect(now === kept, 'the new tab\'s save was written over: ' + now);
    const told = await notice(first);
    expect(told.includes('another tab') && !told.includes('saved'), 'the robbed tab says: ' + told);
    await context.close();
  });
}
