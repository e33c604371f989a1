// The board maker on a phone (in every engine): a board built by touch is checked, proven and sent, and its link is
// the one scripts/stage-link.py writes for the same board; a fresh context opens the link, is told
// the board needs exactly its moves, and plays the solver's solution to the cleared verdict.
'use strict';
const path = require('path');
const { execFileSync } = require('child_process');
const { openGame, waitFrames, touchTap, waitInPage: waitFor } = require('../lib/page_helpers');

// Waits for `predicate` in the page, or fails saying `what`.
async function waitInPage(page, predicate, arg, timeout, what) {
  try {
    await waitFor(page, predicate, arg, { timeout, polling: 50 });
  } catch (_) {
    throw new Error(`${what} within ${timeout} ms`);
  }
}
const { storeText, seedStorage, STORE_KEY, TITLE_STORE } = require('../lib/store');

const BOARD = path.resolve(__dirname, '..', '..', 'maker', 'boards', 'one_row.board');
const SCRIPT = path.resolve(__dirname, '..', '..', '..', 'scripts', 'stage-link.py');
const PUZZLE_BUTTON = [300, 1100];
const MAKE_ENTRY = [900, 205];
const PLATE = [165, 1470];
const CHECK = [600, 1470];
const SEND = [920, 1783];
const cell = (c, r) => [90 + 150 * c + 75, 160 + 150 * r + 75];

// The taps that make the board of one_row.board: a tap drops a tuna on the plate chosen (yellow at
// first), the next tap on it makes it an egg, and the plate control re-plates the sushi tapped last.
const BUILD = [
  cell(0, 7), cell(1, 7), cell(2, 7), cell(2, 7), cell(3, 7), cell(3, 7), cell(4, 7), cell(5, 7), cell(5, 7), PLATE,
];

async function lastTexts(page) {
  return page.evaluate(() => {
    const lines = window.platewise.traceLines;
    return lines.length ? JSON.parse(lines[lines.length - 1]).texts.map((t) => t[1]) : [];
  });
}

async function waitForText(page, text, timeout = 20000) {
  try {
    await waitInPage(page, (wanted) => {
      const lines = window.platewise.traceLines;
      return lines.length > 0 && JSON.parse(lines[lines.length - 1]).texts.some((t) => t[1] === wanted);
    }, text, timeout, 'no text');
  } catch (e) {
    throw new Error(`"${text}" was not shown within ${timeout} ms; the screen says ${JSON.stringify(await lastTexts(page))}`);
  }
}

// A tap the game has seen: every control of these screens answers a touch with a sound on the
// effects track. On a slow machine a tenth of a second's touch can fall between two frames, unseen;
// then the finger taps again.
async function tap(page, point) {
  for (let attempt = 0; attempt < 4; ++attempt) {
    const from = await page.evaluate(() => window.platewise.traceLines.length);
    await touchTap(page, ...point);
    await waitFrames(page, 3);
    const heard = await page.evaluate((start) => window.platewise.traceLines.slice(start)
      .some((line) => JSON.parse(line).sounds.some((s) => s[0] === 'play' && s[2] === 'SE')), from);
    if (heard) return;
  }
  throw new Error(`the game did not see a tap at canvas point ${point}`);
}

const t0 = Date.now();
const mark = (what) => { if (process.env.PLATEWISE_TIMING) console.error(`${((Date.now() - t0) / 1000).toFixed(1)} s: ${what}`); };

module.exports = (env) => [
  {
    name: 'a board made by touch is proven and sent as the script\'s link, and a fresh phone plays it to the clear',
    run: async () => {
      const expected = execFileSync('python3', [SCRIPT, BOARD]).toString().trim();
      const data = expected.slice(expected.indexOf('#stage='));
      const maker = await env.engine.newContext({ locale: 'en-US' });
      let link;
      try {
        await seedStorage(maker, env.server.url, { [STORE_KEY]: storeText(TITLE_STORE) });
        const { page } = await openGame(maker, `${env.server.url}index.html?trace=1`);
        mark('maker open');
        await waitFrames(page, 20);
        await tap(page, PUZZLE_BUTTON);
        await waitFrames(page, 10);
        await tap(page, MAKE_ENTRY);
        for (const point of BUILD) await tap(page, point);
        mark('built');
        await tap(page, CHECK);
        await waitForText(page, 'Needs exactly 1 move.');
        mark('proven');
        await tap(page, SEND);
        await waitInPage(page, () => !!window.platewise.sentStageLink, null, 5000, 'no stage link was offered to send');
        link = await page.evaluate(() => window.platewise.sentStageLink);
        if (!link.endsWith(data)) throw new Error(`the maker sent ${link}; the script writes ${expected}`);
        await page.screenshot(path.join(env.shotsDir, `maker-sent-${env.engine.name}.png`));
      } finally {
        await maker.close();
      }

      // Someone else, on a phone that never played: the link's board is proven again, then played.
      const player = await env.engine.newContext({ locale: 'en-US' });
      try {
        await seedStorage(player, env.server.url, { [STORE_KEY]: storeText(TITLE_STORE) });
        const { page } = await openGame(player, `${env.server.url}index.html?trace=1${data}`);
        mark('player open');
        await waitForText(page, 'Needs exactly 1 move.');
        mark('player proven');
        await tap(page, [540, 1000]);
        const solution = JSON.parse(execFileSync(env.platewise, ['--solve-board', BOARD, '--json']).toString());
        for (const [c1, r1, c2, r2] of solution.solution) {
          await tap(page, cell(c1, r1));
          await tap(page, cell(c2, r2));
          await waitFrames(page, 20);
        }
        await waitInPage(page, () => {
          const lines = window.platewise.traceLines;
          return lines.length > 0 && JSON.parse(lines[lines.length - 1]).game.puzzleState === 3;
        }, null, 20000, 'the link\'s stage was not cleared');
        mark('cleared');
        const kept = await page.evaluate((key) => localStorage.getItem(key), STORE_KEY);
        if (!/madeStageCount\t1/.test(kept)) throw new Error('the cleared link stage was not kept among the made stages');
        await page.screenshot(path.join(env.shotsDir, `maker-link-cleared-${env.engine.name}.png`));
      } finally {
        await player.close();
      }
    },
  },
];
