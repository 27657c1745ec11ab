// A run's link opened in the browser: a run the desktop recorded plays from its
// first frame to the desktop's own report, under a bar that leaves for the
// player's own game, on a store of its own; a damaged link, or one of a newer
// format, says so on the page and opens the menu with the player's save untouched.
import { execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { firstFrame, phone, report, reportUntil } from './browser.mjs';

const SAVE = 'skyputt/settings.json';
const SEEDED = '{"Level": 2, "Money": 1234}';

/// A game the desktop's bot played headless: its report, with the link of its run.
function nativeGame(repo, args) {
  const bin = process.env.SKYPUTT_NATIVE || path.join(repo, 'build', 'skyputt');
  if (!existsSync(bin)) throw new Error(`the desktop game is not built (${bin}): build it first`);
  const save = mkdtempSync(path.join(tmpdir(), 'skyputt-web-replay-'));
  try {
    const out = execFileSync(bin, ['--headless', '--autoplay', ...args, '--save-dir', save, '--report', '-'],
      { encoding: 'utf8', maxBuffer: 64 << 20 });
    return JSON.parse(out);
  } finally {
    rmSync(save, { recursive: true, force: true });
  }
}

/// A phone whose storage holds a save before the page runs.
async function withSave(browser) {
  const context = await phone(browser);
  await context.addInitScript(([key, value]) => {
    if (sessionStorage.getItem('skyputt-test-seeded')) return;
    sessionStorage.setItem('skyputt-test-seeded', '1');
    localStorage.setItem(key, value);
  }, [SAVE, SEEDED]);
  return context;
}

const storage = (page) => page.evaluate(() => {
  const out = {};
  for (let i = 0; i < localStorage.length; i++) {
    const key = localStorage.key(i);
    if (key !== 'skyputt/owner') out[key] = localStorage.getItem(key);
  }
  return out;
});

/// The link's run with its format byte set to `format`, as a newer game would write.
function withFormat(fragment, format) {
  const text = fragment.replace(/^#run=/, '');
  const bytes = Buffer.from(text.replace(/-/g, '+').replace(/_/g, '/'), 'base64');
  bytes[1] = format;
  return '#run=' + bytes.toString('base64').replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
}

export function register(check, { expect, repo }) {
  check('replay: a link the desktop recorded replays in the browser to the desktop\'s report', async (browser, url) => {
    const native = nativeGame(repo, ['--mode', 'story', '--seed', '3', '--site', 'https://skyputt.example/play/']);
    const link = native.lastRunLink;
    expect(typeof link === 'string' && link.startsWith('https://skyputt.example/play/#run='), 'no link: ' + link);
    const fragment = link.slice(link.indexOf('#'));
    const context = await withSave(browser);
    const page = await context.newPage();
    await page.goto(url + '?mute' + fragment);
    await firstFrame(page);
    const before = await storage(page);
    const bar = await page.textContent('#replay-bar');
    expect(bar === 'Replay \u2014 tap to play', 'the bar says ' + JSON.stringify(bar));
    const claimed = (await report(page)).replay.claimed;
    const done = await reportUntil(page, (r) => r.replay && r.replay.replayed.frames >= r.replay.claimed.frames, 120000);
    const outcome = done.replay;
    expect(outcome.matched, 'the browser played another game: ' + JSON.stringify(outcome));
    for (const field of ['allScores', 'landings', 'state', 'mode']) {
      expect(JSON.stringify(done[field]) === JSON.stringify(native[field]),
        `${field}: the browser's ${JSON.stringify(done[field])}, the desktop's ${JSON.stringify(native[field])}`);
    }
    expect(JSON.stringify(claimed) === JSON.stringify(outcome.claimed), 'the claim changed');
    // The replay wrote nothing of the viewer's: not the save, not a kept run.
    expect(JSON.stringify(await storage(page)) === JSON.stringify(before), 'the storage changed during the replay');
    expect(before[SAVE] === SEEDED, 'the save is not the one seeded');
    // The bar leaves for the player's own game: the same page without the fragment.
    await page.click('#replay-bar');
    await page.waitForURL((u) => !u.hash, { timeout: 20000 });
    await firstFrame(page);
    const own = await report(page);
    expect(!own.replay, 'still replaying after the bar was tapped');
    expect(own.level === 2, 'the player\'s own game is not on their save: level ' + own.level);
    await context.close();
  });

  check('replay: a damaged or newer link says so on the page and leaves the save untouched', async (browser, url) => {
    const native = nativeGame(repo, ['--mode', 'story', '--seed', '3']);
    const fragment = native.lastRunLink.slice(native.lastRunLink.indexOf('#'));
    const cases = [
      [fragment.slice(0, -9), 'this link is damaged'],
      ['#run=' + 'A'.repeat(70000), 'too long'],
      ['#run=not*base64', 'characters a run\'s link never has'],
      [withFormat(fragment, 9), 'this link was made by a newer version of the game'],
    ];
    for (const [bad, words] of cases) {
      const context = await withSave(browser);
      const page = await context.newPage();
      await page.goto(url + '?mute' + bad);
      await firstFrame(page);
      await page.waitForTimeout(500);
      const notice = await page.textContent('#replay-notice');
      expect(notice && notice.toLowerCase().includes(words.toLowerCase()),
        `the page says ${JSON.stringify(notice)}, not ${JSON.stringify(words)}`);
      const r = await report(page);
      expect(r.state === 'Start' && !r.replay, 'not on the menu: ' + r.state);
      expect(r.replayRefused, 'the report does not say why');
      const kept = await storage(page);
      expect(kept[SAVE] === SEEDED && Object.keys(kept).length === 1,
        'the storage changed: ' + JSON.stringify(Object.keys(kept)));
      await context.close();
    }
  });
}
