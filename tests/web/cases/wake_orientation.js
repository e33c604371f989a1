// The screen stays awake while a game is in play, and only then; a phone turned sideways is asked
// to be turned upright (in the game's language) and the game waits, while a tablet plays on.
'use strict';
const { phoneContext } = require('../lib/chromium');
const { openGame, waitFrames, frameCount, touchTap, setHidden } = require('../lib/page_helpers');
const { STORE_KEY, storeText, seedStorage, TITLE_STORE } = require('../lib/store');
const { ENDLESS_BUTTON } = require('../lib/layout');
const { waitInPage } = require('../lib/page_life');

// The pause button of an Endless game (RIGHTBUTTON in game/game_constants.h, 126 units square).
const PAUSE_BUTTON = [228 + 63, 1410 + 63];

async function orientationNotice(page) {
  return page.evaluate(() => {
    const box = document.getElementById('orientation-notice');
    return box && !box.hidden ? box.textContent.trim() : '';
  });
}

async function framesRun(page, ms) {
  const at = await frameCount(page);
  await page.waitForTimeout(ms);
  return (await frameCount(page)) - at;
}

async function wakeLockIs(page, held, when) {
  await waitInPage(page, (want) => !!window.platewise.wakeLock === want, held, 5000,
    `${when}, the screen's wake lock was not ${held ? 'taken' : 'let go'}`);
}

const SIDEWAYS = [
  { name: 'a phone turned sideways (en)', viewport: { width: 844, height: 390 }, locale: 'en-US', says: 'Turn your phone upright' },
  { name: 'a phone turned sideways (ja)', viewport: { width: 844, height: 390 }, locale: 'ja-JP', says: 'スマートフォンを縦にしてください' },
  { name: 'a tablet turned sideways', viewport: { width: 1180, height: 820 }, locale: 'en-US', deviceScaleFactor: 2, says: '' },
];

module.exports = (env) => [
  ...SIDEWAYS.map((setting) => ({
    name: `${setting.name}: ${setting.says ? 'asked to turn upright, the game waits' : 'plays on'}`,
    run: async () => {
      const { viewport, locale, deviceScaleFactor } = setting;
      const context = await phoneContext(env.browser, { viewport, locale, serviceWorkers: 'block', ...(deviceScaleFactor ? { deviceScaleFactor } : {}) });
      try {
        await seedStorage(context, env.server.url, { [STORE_KEY]: storeText(TITLE_STORE) });
        const { page } = await openGame(context, `${env.server.url}index.html`);
        await page.waitForTimeout(300);
        const says = await orientationNotice(page);
        if (says !== setting.says) throw new Error(`the page says "${says}", not "${setting.says}"`);
        const ran = await framesRun(page, 700);
        if (setting.says && ran) throw new Error(`${ran} game frames ran while the phone was sideways`);
        if (!setting.says && !ran) throw new Error('the game does not run');
        if (setting.says) {
          await page.setViewportSize({ width: viewport.height, height: viewport.width });
          await waitInPage(page, () => !window.platewise.heldForOrientation, null, 5000, 'turned upright, the page still holds the game');
          if (await orientationNotice(page)) throw new Error('turned upright, the page still asks to turn the phone');
          await waitFrames(page, 10, 5000);
        }
      } finally {
        await context.close();
      }
    },
  })),
  {
    name: 'the screen is kept awake in play, not on the title, when paused or hidden',
    run: async () => {
      const context = await phoneContext(env.browser, { locale: 'en-US', serviceWorkers: 'block' });
      try {
        await seedStorage(context, env.server.url, { [STORE_KEY]: storeText(TITLE_STORE) });
        const { page } = await openGame(context, `${env.server.url}index.html`);
        const cdp = await context.newCDPSession(page);
        await waitFrames(page, 10);
        await wakeLockIs(page, false, 'on the title');
        await touchTap(page, cdp, ...ENDLESS_BUTTON);
        await wakeLockIs(page, true, 'in an Endless game');
        await waitFrames(page, 40);
        await touchTap(page, cdp, ...PAUSE_BUTTON);
        await wakeLockIs(page, false, 'paused');
        // The pause picture takes touches once it has come in.
        await waitFrames(page, 40);
        await touchTap(page, cdp, ...PAUSE_BUTTON);
        await wakeLockIs(page, true, 'in play again');
        await setHidden(page, true);
        await wakeLockIs(page, false, 'hidden');
        await setHidden(page, false);
        await waitFrames(page, 5);
        const inPlay = await page.evaluate(() => window.platewise.inPlay);
        await wakeLockIs(page, inPlay, `shown again (the game ${inPlay ? 'in play' : 'paused'})`);
      } finally {
        await context.close();
      }
    },
  },
];
