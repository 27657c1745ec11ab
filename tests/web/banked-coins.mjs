// Banked coins in the browser: a won game's total is in storage from the moment
// its end panel shows, so a page reloaded (or ended by the phone) during the x5
// advert keeps it, and one that plays the advert through has five times it.
import { firstFrame, phone, report, reportUntil } from './browser.mjs';

function expect(ok, what) { if (!ok) throw new Error(what); }

// The x5 advert plays 20 s: long enough to leave in the middle of it.
const STORY = '?mode=story&autoplay&seed=3&mute&ads=' +
  encodeURIComponent('fill=1,latency=0.05,duration=20');

/// Plays the bot's story game to its win; resolves to the report at the win.
async function winStory(page, url) {
  await page.goto(url + STORY);
  await firstFrame(page);
  return reportUntil(page, (r) => r.wins >= 1, 240000);
}

/// Opens the page again without the bot; resolves to its report.
async function reloaded(page, url) {
  await page.goto(url + '?mute');
  await firstFrame(page);
  return report(page);
}

export function register(check) {
  check('a won game reloaded during its x5 advert keeps its total', async (browser, url) => {
    const context = await phone(browser);
    const page = await context.newPage();
    const won = await winStory(page, url);
    expect(won.allScores > 0, `the game won ${won.allScores} points`);
    await reportUntil(page, (r) => r.ads.shown >= 1, 60000);
    const during = await report(page);
    expect(during.ads.rewardsApplied === 0, 'the reward came before the advert ended');
    const back = await reloaded(page, url);
    expect(back.money === won.allScores,
      `coins ${back.money} after the reload, the game won ${won.allScores}`);
    expect(back.level === won.level, `level ${won.level} before, ${back.level} after the reload`);
    await context.close();
  });

  check('a won game whose x5 advert plays to its end pays five times its total, not six', async (browser, url) => {
    const context = await phone(browser);
    const page = await context.newPage();
    const won = await winStory(page, url);
    // The reward, then the bot's continue and the restart into the next level.
    await reportUntil(page, (r) => r.ads.rewardsApplied >= 1 && r.state === 'Play' && r.wins === 1,
      90000);
    const back = await reloaded(page, url);
    expect(back.money === 5 * won.allScores,
      `coins ${back.money} after the reload, five times the game's ${won.allScores} is ${5 * won.allScores}`);
    await context.close();
  });
}
