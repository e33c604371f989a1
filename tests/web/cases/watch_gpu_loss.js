// A replay watched from a link lives through a phone taking the GPU back as a player's game does:
// while the GPU is gone the replay stands on its frame, once it is back the same frame is drawn
// whole again and the replay goes on from it; a GPU that never comes back leaves the message to
// reload. A picture is called whole when it equals the same frame reached by a seek from the start.
'use strict';
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const { phoneContext } = require('../lib/chromium');
const { watchConsole, messageText } = require('../lib/page_helpers');
const { decodePng, meanDifference, rowsVariety } = require('../lib/png');
const { waitInPage, loseContext } = require('../lib/page_life');

// Far enough into the replay that the board is up and its game in play.
const LOSS_AFTER_FRAME = 300;
const RUN_WITHOUT_GPU_MS = 600;
// Time for the pictures of a frame drawn again to be decoded and shown.
const PICTURE_SETTLES_MS = 1500;

async function watchedEndlessGame(env, context) {
  const text = fs.readFileSync(path.join(env.replayDir, 'endless_autoplay.txt'));
  const link = `${env.server.url}index.html#watch=${zlib.deflateRawSync(text, { level: 9 }).toString('base64url')}`;
  const page = await context.newPage();
  const consoleLines = watchConsole(page);
  await page.goto(link);
  await waitInPage(page, () => window.platewise && window.platewise.watch && window.platewise.watch.length > 0, null, 30000,
    'the link was not watched');
  await waitInPage(page, (frame) => window.platewise.watch.frame >= frame, LOSS_AFTER_FRAME, 30000,
    `the replay did not play to frame ${LOSS_AFTER_FRAME}`);
  return { page, consoleLines };
}

const watchFrame = (page) => page.evaluate(() => Module._platewise_watch_frame());

// The page's shot now against the shot of the same frame reached again by a seek from the start.
async function sameAsSoughtAgain(env, page, name) {
  const frame = await watchFrame(page);
  await page.waitForTimeout(PICTURE_SETTLES_MS);
  const shot = decodePng(await page.screenshot({ path: path.join(env.shotsDir, `${name}.png`) }));
  const variety = rowsVariety(shot, Math.floor(shot.height * 0.2), Math.floor(shot.height * 0.8));
  if (variety < 0.2) throw new Error(`${name}: the picture is nearly of one colour (${(variety * 100).toFixed(0)}% of it differs)`);
  await page.evaluate((f) => { window.platewise.watchSeek(1); window.platewise.watchSeek(f); }, frame);
  await page.waitForTimeout(PICTURE_SETTLES_MS);
  const again = decodePng(await page.screenshot({ path: path.join(env.shotsDir, `${name}-sought.png`) }));
  const difference = meanDifference(shot, again);
  if (difference > 1) throw new Error(`${name}: frame ${frame} differs from the same frame sought again (mean difference ${difference.toFixed(2)})`);
}

module.exports = (env) => [
  {
    name: 'a watched replay with the GPU lost mid replay and given back goes on from the same frame, whole',
    run: async () => {
      const context = await phoneContext(env.browser, { locale: 'en-US', serviceWorkers: 'block' });
      try {
        const { page, consoleLines } = await watchedEndlessGame(env, context);
        await loseContext(page, false);
        await waitInPage(page, () => window.platewise.gpuLost, null, 5000, 'the page did not see the GPU go');
        const lostAt = await watchFrame(page);
        await page.waitForTimeout(RUN_WITHOUT_GPU_MS);
        const { frame, playing } = await page.evaluate(() => window.platewise.watch);
        if (frame !== lostAt) throw new Error(`the replay ran from frame ${lostAt} to ${frame} while the GPU was gone`);
        if (!playing) throw new Error('the replay stopped playing when the GPU went');

        // Paused as the GPU comes back, the replay shows the frame it stood on.
        await page.evaluate(() => {
          document.getElementById('canvas').addEventListener('webglcontextrestored', () => {
            window.testRestoredAt = Module._platewise_watch_frame();
            document.getElementById('watch-play').click();
          }, { once: true });
        });
        await loseContext(page, true);
        await waitInPage(page, () => window.platewise.gpuRestores === 1, null, 20000, 'the page did not see the GPU come back');
        const restoredAt = await page.evaluate(() => window.testRestoredAt);
        if (restoredAt !== lostAt) throw new Error(`the GPU went at frame ${lostAt} and came back at ${restoredAt}`);
        if ((await watchFrame(page)) !== lostAt) throw new Error('the replay moved on while paused after the GPU came back');
        await sameAsSoughtAgain(env, page, 'watch-gpu-restored');

        // Played on, the replay draws its new frames whole.
        await page.click('#watch-play');
        await waitInPage(page, (f) => window.platewise.watch.frame >= f, lostAt + 120, 10000,
          'the replay did not go on after the GPU came back');
        await page.click('#watch-play');
        await sameAsSoughtAgain(env, page, 'watch-gpu-restored-later');

        const message = await messageText(page);
        if (message) throw new Error(`after the GPU came back the page says "${message}"`);
        const errors = consoleLines.filter((line) => line.startsWith('error') || line.startsWith('pageerror'));
        if (errors.length) throw new Error(`the page reported errors: ${errors.join('; ')}`);
      } finally {
        await context.close();
      }
    },
  },
  {
    name: 'a watched replay whose GPU never comes back: the page says to reload',
    run: async () => {
      const context = await phoneContext(env.browser, { locale: 'en-US', serviceWorkers: 'block' });
      try {
        const { page } = await watchedEndlessGame(env, context);
        await loseContext(page, false);
        await waitInPage(page, () => window.platewise.gpuLost, null, 5000, 'the page did not see the GPU go');
        const lostAt = await watchFrame(page);
        await page.waitForTimeout(2500);
        const message = await messageText(page);
        if (!/Reload the page/.test(message)) throw new Error(`the page says "${message}", not to reload`);
        if ((await watchFrame(page)) !== lostAt) throw new Error('the replay ran with no GPU');
      } finally {
        await context.close();
      }
    },
  },
];
