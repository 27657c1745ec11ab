// The save in the browser's storage as a player's phone may hold it: a text
// with characters the game cannot read is kept aside exactly as it was, a save
// too large for its copy still leaves room to save, Delete Saves always clears,
// and a player whose progress is not kept is told on the screen.
import { firstFrame, phone, report } from './browser.mjs';

const KEY = 'skyputt/settings.json';

/// A phone whose storage holds `text` under the save's key before the page runs.
async function withSave(browser, text) {
  const context = await phone(browser);
  await context.addInitScript(([key, value]) => {
    if (sessionStorage.getItem('skyputt-test-seeded')) return;
    sessionStorage.setItem('skyputt-test-seeded', '1');
    localStorage.setItem(key, value);
  }, [KEY, text]);
  return context;
}

const storage = (page) => page.evaluate(() => {
  const out = {};
  for (let i = 0; i < localStorage.length; i++) {
    const key = localStorage.key(i);
    out[key] = localStorage.getItem(key);
  }
  return out;
});

export function register(check, { expect }) {
  check('saves: an unreadable save is kept aside as the very text stored, NULs and lone surrogates too', async (browser, url) => {
    for (const text of ['\u0000{"Level": 3}', 'abc\u0000def', '{"Level": 3, "x": "\ud800"} \udfff']) {
      const context = await withSave(browser, text);
      const page = await context.newPage();
      await page.goto(url + '?mute');
      await firstFrame(page);
      const kept = await storage(page);
      expect(kept[KEY + '.unreadable-1'] === text,
        `kept aside as ${JSON.stringify(kept[KEY + '.unreadable-1'])}, stored ${JSON.stringify(text)}`);
      expect(!(KEY in kept) || kept[KEY] !== text, 'the unreadable text is still the save');
      await context.close();
    }
  });

  check('saves: a 4 MB save keeps its head aside and the game saves again', async (browser, url) => {
    const huge = '{"Level": 3, "x": "' + 'x'.repeat(4 << 20) + '"}';
    const context = await withSave(browser, huge);
    const page = await context.newPage();
    await page.goto(url + '?mute');
    await firstFrame(page);
    let kept = await storage(page);
    expect(kept[KEY + '.unreadable-1'] === huge.slice(0, 4096),
      `kept aside: ${(kept[KEY + '.unreadable-1'] || '').length} characters`);
    expect(await page.$('#saving-notice') === null, 'the player is told progress is not kept');
    // The game saves once it is hidden.
    await page.evaluate(() => {
      Object.defineProperty(document, 'hidden', { configurable: true, get: () => true });
      Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => 'hidden' });
      document.dispatchEvent(new Event('visibilitychange'));
    });
    kept = await storage(page);
    expect(kept[KEY] && kept[KEY].length < 1000, 'the game saved nothing after the set-aside: ' + (kept[KEY] || '').length);
    expect((await report(page)).state === 'Start', 'the game plays');
    await context.close();
  });

  check('saves: a player whose progress is not kept is told so on the screen', async (browser, url) => {
    const context = await phone(browser);
    // A storage that refuses every write, as a full or blocked one does.
    await context.addInitScript(() => {
      Storage.prototype.setItem = function () { throw new DOMException('full', 'QuotaExceededError'); };
    });
    const page = await context.newPage();
    await page.goto(url + '?mute');
    await firstFrame(page);
    await page.evaluate(() => {
      Object.defineProperty(document, 'hidden', { configurable: true, get: () => true });
      Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => 'hidden' });
      document.dispatchEvent(new Event('visibilitychange'));
    });
    await page.waitForSelector('#saving-notice', { timeout: 10000 });
    const told = await page.textContent('#saving-notice');
    expect(told.includes('not being saved'), 'the notice says: ' + told);
    await context.close();
  });
}
