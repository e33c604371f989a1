// Real touch (the engines that have it): taps sent as touch events start an Endless game from the title and swap two pieces
// on plates of one colour. What the game did is read from the screen.
'use strict';
const path = require('path');
const { openGame, waitFrames, pagePoint, touchTap, viewport } = require('../lib/page_helpers');
const { decodePng, meanDifference, boxDifference } = require('../lib/png');
const { STORE_KEY, storeText, seedStorage, TITLE_STORE } = require('../lib/store');
const { ENDLESS_BUTTON, RED_PAIR, PSIZE } = require('../lib/layout');

// The inner part of the cell whose middle is canvas point (x, y), in screenshot pixels.
async function cellBox(page, [x, y]) {
  const inner = PSIZE * 0.35;
  const from = await pagePoint(page, x - inner, y - inner);
  const to = await pagePoint(page, x + inner, y + inner);
  const s = (await viewport(page)).ratio;
  return { x: Math.round(from.x * s), y: Math.round(from.y * s), w: Math.round((to.x - from.x) * s), h: Math.round((to.y - from.y) * s) };
}

// How far the piece now in box `now` of `after` is from the one that was in box `then` of
// `before`: the board keeps rising, so the best match a little higher up counts.
function likeness(after, now, before, then) {
  let best = Infinity;
  for (let rise = 0; rise <= 24; ++rise) best = Math.min(best, boxDifference(after, { ...now, y: now.y - rise }, before, then));
  return best;
}

async function shot(page, env, name) {
  return decodePng(await page.screenshot(path.join(env.shotsDir, `${path.basename(name, '.png')}-${env.engine.name}.png`)));
}

module.exports = (env) => [
  {
    name: 'a tap on Endless starts a game; two taps on pieces of one plate colour swap them',
    // WebKitGTK's WebDriver turns a touch into a mouse pointer.
    engines: ['chromium', 'firefox'],
    run: async () => {
      const context = await env.engine.newContext({ locale: 'en-US' });
      try {
        await seedStorage(context, env.server.url, { [STORE_KEY]: storeText(TITLE_STORE) });
        const { page } = await openGame(context, `${env.server.url}index.html`);
        await waitFrames(page, 20);
        const title = await shot(page, env, 'touch-title.png');

        await touchTap(page, ...ENDLESS_BUTTON);
        // The board appears, then the game counts in and the rows start to rise.
        await waitFrames(page, 70);
        const board = await shot(page, env, 'touch-board.png');
        const changed = meanDifference(title, board);
        if (changed < 12) throw new Error(`the screen hardly changed after the tap on Endless (mean difference ${changed.toFixed(1)})`);

        const [a, b] = [await cellBox(page, RED_PAIR[0]), await cellBox(page, RED_PAIR[1])];
        await touchTap(page, ...RED_PAIR[0]);
        await waitFrames(page, 10);
        await touchTap(page, ...RED_PAIR[1]);
        await waitFrames(page, 25);
        const swapped = await shot(page, env, 'touch-swapped.png');

        const stayed = [likeness(swapped, a, board, a), likeness(swapped, b, board, b)];
        const moved = [likeness(swapped, a, board, b), likeness(swapped, b, board, a)];
        for (let i = 0; i < 2; ++i) {
          if (!(moved[i] < stayed[i] * 0.5)) {
            throw new Error(`the two pieces did not swap: the ${i ? 'right' : 'left'} cell looks like its old piece ` +
              `(difference ${stayed[i].toFixed(1)}) as much as its neighbour's (${moved[i].toFixed(1)})`);
          }
        }
      } finally {
        await context.close();
      }
    },
  },
];
