// A phone takes the GPU back from the page in the middle of a game and gives it back: the game goes
// on from the frame where it was, the picture after the return is whole, and the game never knew
// (its trace is that of the same game without the loss). A GPU that never comes back leaves a
// message. Uses WEBGL_lose_context, which chromium offers.
'use strict';
const path = require('path');
const { phoneContext } = require('../lib/chromium');
const { openGame, waitFrames, frameCount, pagePoint, messageText } = require('../lib/page_helpers');
const { decodePng, meanDifference } = require('../lib/png');
const { STORE_KEY, storeText, seedStorage, TITLE_STORE } = require('../lib/store');
const { ENDLESS_BUTTON } = require('../lib/layout');
const { compareTraces } = require('../lib/trace_compare');
const { holdFrames, holdAtFrame, waitInPage, traceLines } = require('../lib/page_life');

// The frames of the game: the tap on Endless goes down on TAP_FRAME and up on the next one (where
// the game starts), the GPU goes at LOSS_FRAME, the comparison ends at LAST_FRAME. The game sets
// its sound levels on every frame of its first second (by the clock, so on as many frames as the
// page ran in that second): the traces are compared from the tap on, which comes later.
const TAP_FRAME = 30;
const FIRST_SECOND_MS = 1000;
const LOSS_FRAME = 80;
const LAST_FRAME = 170;

async function loseContext(page, restore) {
  await page.evaluate((giveBack) => {
    // A lost context offers no extensions: the one that took it away gives it back.
    if (!window.testLoseContext) {
      const canvas = document.getElementById('canvas');
      const gl = canvas.getContext('webgl2') || canvas.getContext('webgl');
      window.testLoseContext = gl.getExtension('WEBGL_lose_context');
    }
    if (giveBack) window.testLoseContext.restoreContext();
    else window.testLoseContext.loseContext();
  }, restore);
}

async function heldAt(page, frame) {
  const at = await holdAtFrame(page, frame);
  if (at !== frame) throw new Error(`the game was held at frame ${at}, not ${frame}`);
}

// An Endless game started by a tap whose touch goes down and up on fixed frames, with no touch
// after it, to LAST_FRAME; with `lose`, the GPU goes at LOSS_FRAME and comes back. Answers the
// trace.
async function endlessGame(env, lose) {
  const context = await phoneContext(env.browser, { locale: 'en-US', serviceWorkers: 'block' });
  try {
    await seedStorage(context, env.server.url, { [STORE_KEY]: storeText(TITLE_STORE) });
    const { page, consoleLines } = await openGame(context, `${env.server.url}index.html?trace=1`);
    const cdp = await context.newCDPSession(page);
    const point = await pagePoint(page, ...ENDLESS_BUTTON);
    const touch = { x: point.x, y: point.y, id: 1, radiusX: 4, radiusY: 4, force: 1 };
    await heldAt(page, TAP_FRAME);
    const sinceStart = await page.evaluate(() => performance.now() - performance.getEntriesByName('platewise-first-frame')[0].startTime);
    await page.waitForTimeout(Math.max(0, FIRST_SECOND_MS + 500 - sinceStart));
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [touch] });
    await heldAt(page, TAP_FRAME + 1);
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    await heldAt(page, LOSS_FRAME);
    if (!(await page.evaluate(() => window.platewise.inPlay))) throw new Error('the tap did not start an Endless game');
    if (lose) {
      await page.waitForTimeout(200);
      const before = await page.screenshot({ path: path.join(env.shotsDir, 'gpu-before-loss.png') });
      await loseContext(page, false);
      await waitInPage(page, () => window.platewise.gpuLost, null, 5000, 'the page did not see the GPU go');
      // Free to run, the game does not while the GPU is gone.
      await holdFrames(page, false);
      await page.waitForTimeout(600);
      const ranLost = (await frameCount(page)) - LOSS_FRAME;
      if (ranLost !== 0) throw new Error(`${ranLost} game frames ran while the GPU was gone`);
      await holdFrames(page, true);
      await loseContext(page, true);
      await waitInPage(page, () => window.platewise.gpuRestores === 1 && !window.platewise.pagesAwaited, null, 20000,
        'the game did not draw again after the GPU came back');
      await page.waitForTimeout(200);
      const after = await page.screenshot({ path: path.join(env.shotsDir, 'gpu-restored.png') });
      const difference = meanDifference(decodePng(before), decodePng(after));
      if (difference > 1) throw new Error(`the frame drawn again after the GPU came back differs from the one before (mean difference ${difference.toFixed(2)})`);
      if ((await frameCount(page)) !== LOSS_FRAME) throw new Error('game frames ran while the game was held');
      const message = await messageText(page);
      if (message) throw new Error(`after the GPU came back the page says "${message}"`);
    }
    await heldAt(page, LAST_FRAME);
    if (lose) {
      await page.screenshot({ path: path.join(env.shotsDir, 'gpu-restored-later.png') });
      const errors = consoleLines.filter((line) => line.startsWith('error') || line.startsWith('pageerror'));
      if (errors.length) throw new Error(`the page reported errors: ${errors.join('; ')}`);
    }
    return traceLines(page);
  } finally {
    await context.close();
  }
}

module.exports = (env) => [
  {
    name: 'the GPU lost mid game and given back: the game goes on from the same frame, whole, unaware',
    run: async () => {
      const lost = await endlessGame(env, true);
      const kept = await endlessGame(env, false);
      if (kept.length !== LAST_FRAME) throw new Error(`the game without the loss traced ${kept.length} frames, not ${LAST_FRAME}`);
      const difference = compareTraces(kept.slice(TAP_FRAME), lost.slice(TAP_FRAME));
      if (difference) throw new Error(`the game with the loss went otherwise (headless: without, web: with the loss): ${difference}`);
    },
  },
  {
    name: 'a GPU that never comes back: the page says to reload',
    run: async () => {
      const context = await phoneContext(env.browser, { locale: 'en-US', serviceWorkers: 'block' });
      try {
        await seedStorage(context, env.server.url, { [STORE_KEY]: storeText(TITLE_STORE) });
        const { page } = await openGame(context, `${env.server.url}index.html`);
        await waitFrames(page, 10);
        await loseContext(page, false);
        await waitInPage(page, () => window.platewise.gpuLost, null, 5000, 'the page did not see the GPU go');
        const lostAt = await frameCount(page);
        await page.waitForTimeout(2500);
        const message = await messageText(page);
        if (!/Reload the page/.test(message)) throw new Error(`the page says "${message}", not to reload`);
        if ((await frameCount(page)) !== lostAt) throw new Error('game frames ran with no GPU');
      } finally {
        await context.close();
      }
    },
  },
];
