// A first visit on a phone's slow network: the page paints its splash at once and shows the bytes
// coming in, hands over to the game's first frame, and a tap on Endless before the board's
// pictures are in shows the board's first frame next: no game frame runs unseen meanwhile, and the
// page says it is loading.
'use strict';
const path = require('path');
const { phoneContext } = require('../lib/chromium');
const { waitForFirstFrame, touchTap, watchConsole } = require('../lib/page_helpers');
const { STORE_KEY, storeText, seedStorage, TITLE_STORE } = require('../lib/store');
const { ENDLESS_BUTTON } = require('../lib/layout');
const { waitInPage, traceLines } = require('../lib/page_life');
const { throttleNetwork } = require('../lib/slow_network');

module.exports = (env) => [
  {
    name: 'on a slow network: a splash with moving progress, then the title, then the board as the first frame after it',
    run: async () => {
      const context = await phoneContext(env.browser, { locale: 'en-US', serviceWorkers: 'block' });
      try {
        await seedStorage(context, env.server.url, { [STORE_KEY]: storeText(TITLE_STORE) });
        const page = await context.newPage();
        const consoleLines = watchConsole(page);
        const cdp = await context.newCDPSession(page);
        await throttleNetwork(cdp);
        // Every change of the pages' wait, with the game frame it came on.
        await page.addInitScript(() => {
          window.testAwaited = [];
          window.addEventListener('platewise-pages-awaited', (event) => {
            const note = document.getElementById('loading-note');
            window.testAwaited.push({ awaited: event.detail.awaited, frame: window.platewise.frame });
            window.testNoteSeen = window.testNoteSeen || false;
            if (event.detail.awaited) setTimeout(() => { window.testNoteSeen = window.testNoteSeen || !note.hidden; }, 1000);
          });
        });
        await page.goto(`${env.server.url}index.html?trace=1`);
        await waitInPage(page, () => performance.getEntriesByName('first-contentful-paint').length > 0, null, 10000,
          'the page painted nothing');
        await page.waitForTimeout(1500);
        await page.screenshot({ path: path.join(env.shotsDir, 'first-visit-splash.png') });
        await waitForFirstFrame(page, 120000);
        const splash = await page.evaluate(() => ({
          fcp: performance.getEntriesByName('first-contentful-paint')[0].startTime,
          firstFrame: performance.getEntriesByName('platewise-first-frame')[0].startTime,
          samples: window.platewiseProgress.samples,
          needed: window.platewiseProgress.needed,
        }));
        if (!(splash.fcp < splash.firstFrame)) throw new Error('the first contentful paint came no sooner than the game\'s first frame');
        if (splash.samples.length < 10) throw new Error(`the progress moved only ${splash.samples.length} times`);
        const received = splash.samples[splash.samples.length - 1][1];
        if (!(received >= splash.needed * 0.95)) throw new Error(`the progress ended at ${received} of ${splash.needed} bytes`);
        await waitInPage(page, () => !document.getElementById('splash'), null, 2000, 'the splash did not go');

        // Straight into a game: the board's pictures are not in yet.
        await touchTap(page, cdp, ...ENDLESS_BUTTON);
        await waitInPage(page, () => window.testAwaited.length >= 2, null, 60000, 'the board was not shown');
        await page.screenshot({ path: path.join(env.shotsDir, 'first-visit-board.png') });
        const awaited = await page.evaluate(() => ({ changes: window.testAwaited, noteSeen: window.testNoteSeen }));
        const [wait, shown] = awaited.changes;
        if (!wait.awaited || shown.awaited) throw new Error(`the wait went ${JSON.stringify(awaited.changes)}`);
        if (wait.frame !== shown.frame) throw new Error(`${shown.frame - wait.frame} game frames ran while the board's pictures were on their way`);
        if (!awaited.noteSeen) throw new Error('the page did not say it was loading');
        const lines = (await traceLines(page)).map((line) => JSON.parse(line));
        const at = lines.findIndex((line) => line.frame === shown.frame);
        if (at < 1 || lines[at].game.gameState !== 1 || lines[at - 1].game.gameState !== 0) {
          throw new Error(`the frame shown after the wait (${shown.frame}) is not the board's first`);
        }
        const errors = consoleLines.filter((line) => line.startsWith('error') || line.startsWith('pageerror'));
        if (errors.length) throw new Error(`the page reported errors: ${errors.join('; ')}`);
      } finally {
        await context.close();
      }
    },
  },
];
