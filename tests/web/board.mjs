// The day's board in the browser: a daily game played in the page is sent to a
// real board (build/skyputt-server on SQLite, on loopback, started here), which
// plays it again and counts it; the end panel then shows the player's rank.
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { firstFrame, phone, report, reportUntil } from './browser.mjs';

/// Starts the board on a free port with a database of its own; gives its address
/// and a stop that ends it and removes its folder.
async function startBoard(repo) {
  const server = path.join(repo, 'build', 'skyputt-server');
  if (!fs.existsSync(server)) throw new Error('no ' + server + ': build the native tree first');
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'skyputt-board-'));
  const portFile = path.join(dir, 'port');
  const child = spawn(server, ['--db', path.join(dir, 'board.db'), '--port', '0',
    '--port-file', portFile], { stdio: ['ignore', 'ignore', 'pipe'] });
  let log = '';
  child.stderr.on('data', (d) => { log += d; });
  const stop = () => {
    child.kill('SIGTERM');
    fs.rmSync(dir, { recursive: true, force: true });
  };
  for (let i = 0; i < 100 && !(fs.existsSync(portFile) && fs.readFileSync(portFile, 'utf8').trim()); i++)
    await new Promise((r) => setTimeout(r, 100));
  const port = fs.existsSync(portFile) ? fs.readFileSync(portFile, 'utf8').trim() : '';
  if (!port) {
    stop();
    throw new Error('the board did not start: ' + log);
  }
  return { address: `http://127.0.0.1:${port}`, stop, log: () => log };
}

export function register(check, { expect, consoleErrors, touchDrag, repo }) {
  check('board: a daily game is sent to the day\'s board, counted, and its rank shown on the end panel; without a board it says offline', async (browser, url) => {
    const board = await startBoard(repo);
    try {
      const context = await phone(browser);
      const page = await context.newPage();
      const errors = consoleErrors(page);
      await page.goto(url + '?daily&seed=3&mute&board=' + encodeURIComponent(board.address));
      await firstFrame(page);
      const playing = await reportUntil(page, (r) => r.state === 'Play' && r.gameTime > 1.0, 30000);
      expect(playing.board.online && playing.board.phase === 'idle', 'before the end: ' + JSON.stringify(playing.board));
      // A shot far to the side: the ball falls and the end panel comes.
      await touchDrag(page, [540, 700], [1000, 1300]);
      await reportUntil(page, (r) => r.state === 'Lose', 30000);
      const shown = await reportUntil(page, (r) => r.board.phase === 'shown', 30000);
      expect(shown.board.rank === 1 && shown.board.top === 1 && shown.board.queued === 0,
        'the board: ' + JSON.stringify(shown.board));
      // The board itself has the run: the day's top list names this player.
      const day = shown.daily;
      const top = await (await fetch(`${board.address}/days/${day}/top?n=10`)).json();
      expect(top.top.length === 1 && top.top[0].name === shown.board.name &&
        top.top[0].points === shown.allScores, 'the day\'s top: ' + JSON.stringify(top) + ' points ' + shown.allScores);
      const shot = process.env.SKYPUTT_BOARD_SHOT;
      if (shot) await page.screenshot({ path: shot });
      expect(errors.length === 0, 'console errors: ' + errors.join(' | '));
      await context.close();

      // The shipped page names no board: the panel says offline and nothing is sent.
      const plain = await (await phone(browser)).newPage();
      await plain.goto(url + '?daily&seed=3&mute');
      await firstFrame(plain);
      const alone = await reportUntil(plain, (r) => r.state === 'Play' && r.gameTime > 1.0, 30000);
      expect(!alone.board.online, 'no board by default: ' + JSON.stringify(alone.board));
      await plain.context().close();

      // A link that names a board on another host leaves the game offline.
      const foreign = await (await phone(browser)).newPage();
      await foreign.goto(url + '?daily&seed=3&mute&board=' + encodeURIComponent('http://board.elsewhere.example:8088'));
      await firstFrame(foreign);
      const elsewhere = await reportUntil(foreign, (r) => r.state === 'Play' && r.gameTime > 1.0, 30000);
      expect(!elsewhere.board.online, 'a board on another host was taken: ' + JSON.stringify(elsewhere.board));
      await foreign.context().close();
    } finally {
      board.stop();
    }
  });
}
