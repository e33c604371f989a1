// What the tests of a phone's life around the game do to the page beyond a player's touches: hold
// the game's frames as the page itself does (for a phone turned sideways), wait for what the page
// says of itself, read the trace of a player's page opened with ?trace=1.
'use strict';

async function holdFrames(page, held) {
  await page.evaluate((on) => Module._platewise_hold_frames(on ? 1 : 0), held);
}

// Polls `predicate` (a function run in the page with `arg`) until it answers true.
async function waitInPage(page, predicate, arg, timeout, what) {
  try {
    await page.waitForFunction(predicate, arg, { timeout, polling: 50 });
  } catch (_) {
    throw new Error(`${what} within ${timeout} ms`);
  }
}

// Lets the game's frames run until the frame counter reaches `target`, and holds them there: the
// page is watched on every display frame, and at most one game frame runs on one, so the hold comes
// before the next frame can run. Answers the frame the game is held at.
async function holdAtFrame(page, target) {
  return page.evaluate((frame) => new Promise((resolve) => {
    const watch = () => {
      if (window.platewise.frame >= frame) {
        Module._platewise_hold_frames(1);
        resolve(window.platewise.frame);
      } else {
        window.requestAnimationFrame(watch);
      }
    };
    Module._platewise_hold_frames(0);
    watch();
  }), target);
}

async function traceLines(page) {
  return page.evaluate(() => window.platewise.traceLines.slice());
}

module.exports = { holdFrames, holdAtFrame, waitInPage, traceLines };
