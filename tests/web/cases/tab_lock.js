// One tab at a time on the game's one store: a second tab of the same browser runs nothing, writes
// nothing and offers to take over; taking over stops the first tab cleanly. A browser without Web
// Locks runs the game as before.
'use strict';
const { phoneContext } = require('../lib/chromium');
const { openGame, waitFrames, frameCount, waitForFirstFrame, watchConsole } = require('../lib/page_helpers');
const { STORE_KEY, storeText, seedStorage, storageItems, TITLE_STORE } = require('../lib/store');
const { waitInPage } = require('../lib/page_life');

async function noticeText(page) {
  return page.evaluate(() => {
    const box = document.getElementById('tab-notice');
    return box && !box.hidden ? box.textContent.trim() : '';
  });
}

async function framesStand(page, what) {
  const at = await frameCount(page);
  await page.waitForTimeout(700);
  const ran = (await frameCount(page)) - at;
  if (ran) throw new Error(`${what}: ${ran} game frames ran in 0.7 s`);
}

// The playing tab hears the other's request and stops; or it cannot hear it (a phone froze it in
// the background), and the lock is taken from it.
const TAKE_OVERS = [
  { name: 'the first tab stops when asked', deaf: false },
  { name: 'a first tab that cannot answer loses the lock', deaf: true },
];

module.exports = (env) => [
  ...TAKE_OVERS.map(({ name, deaf }) => ({
    name: `a second tab shows that the game is open elsewhere, runs and writes nothing, and can take over: ${name}`,
    run: async () => {
      const context = await phoneContext(env.browser, { locale: 'en-US', serviceWorkers: 'block' });
      try {
        const store = storeText({ ...TITLE_STORE, highScore0: 1234 });
        await seedStorage(context, env.server.url, { [STORE_KEY]: store });
        const first = await context.newPage();
        if (deaf) await first.addInitScript(() => { window.BroadcastChannel = undefined; });
        await first.goto(`${env.server.url}index.html`);
        await waitForFirstFrame(first);
        await waitFrames(first, 10);

        const second = await context.newPage();
        await second.goto(`${env.server.url}index.html`);
        await waitInPage(second, () => window.platewise && window.platewise.tabLock === 'busy', null, 20000,
          'the second tab did not find the game open elsewhere');
        const busy = await noticeText(second);
        if (!busy.includes('Platewise is already open in another tab or window')) throw new Error(`the second tab says "${busy}"`);
        await second.waitForTimeout(1500);
        const state = await second.evaluate(() => ({ frame: window.platewise.frame, drawn: window.platewise.firstFrameDrawn }));
        if (state.frame || state.drawn) throw new Error(`the second tab ran ${state.frame} game frames`);
        const items = await storageItems(second);
        if (items[STORE_KEY] !== store || Object.keys(items).length !== 1) throw new Error('the store changed while the second tab waited');

        await second.click('#tab-notice button');
        await waitForFirstFrame(second);
        await waitFrames(second, 10);
        await waitInPage(first, () => window.platewise.tabLock === 'ended', null, 5000, 'the first tab did not stop');
        const ended = await noticeText(first);
        if (!ended.includes('this one has stopped')) throw new Error(`the first tab says "${ended}"`);
        await framesStand(first, 'the first tab after the take-over');
        if (await noticeText(second)) throw new Error(`the second tab still says "${await noticeText(second)}"`);
      } finally {
        await context.close();
      }
    },
  })),
  {
    name: 'the second tab plays once the first is closed',
    run: async () => {
      const context = await phoneContext(env.browser, { locale: 'en-US', serviceWorkers: 'block' });
      try {
        await seedStorage(context, env.server.url, { [STORE_KEY]: storeText(TITLE_STORE) });
        const { page: first } = await openGame(context, `${env.server.url}index.html`);
        const second = await context.newPage();
        await second.goto(`${env.server.url}index.html`);
        await waitInPage(second, () => window.platewise && window.platewise.tabLock === 'busy', null, 20000,
          'the second tab did not find the game open elsewhere');
        await first.close();
        await waitForFirstFrame(second);
        if (await noticeText(second)) throw new Error(`the second tab still says "${await noticeText(second)}"`);
      } finally {
        await context.close();
      }
    },
  },
  {
    name: 'without Web Locks the game says so and runs as before',
    run: async () => {
      const context = await phoneContext(env.browser, { locale: 'en-US', serviceWorkers: 'block' });
      try {
        await seedStorage(context, env.server.url, { [STORE_KEY]: storeText(TITLE_STORE) });
        await context.addInitScript(() => {
          Object.defineProperty(Navigator.prototype, 'locks', { configurable: true, get: () => undefined });
        });
        const page = await context.newPage();
        const lines = watchConsole(page);
        await page.goto(`${env.server.url}index.html`);
        await waitForFirstFrame(page);
        await waitFrames(page, 10);
        if (!lines.some((line) => line.includes('no Web Locks'))) throw new Error(`the console says nothing of the missing Web Locks:\n${lines.join('\n')}`);
      } finally {
        await context.close();
      }
    },
  },
];
