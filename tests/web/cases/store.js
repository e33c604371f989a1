// The records live in the browser's storage: what the game saved is there after a reload, and a
// stored text that cannot be read is kept aside while the game starts from what could be read.
'use strict';
const { openGame, waitFrames, waitForFirstFrame, messageText, touchTap } = require('../lib/page_helpers');
const { decodePng, meanDifference } = require('../lib/png');
const { STORE_KEY, storeText, parseStoreText, seedStorage, storageItems, TITLE_STORE } = require('../lib/store');
const { MIDDLE } = require('../lib/layout');

// A picture of the screen once the game has settled on it.
async function settledShot(page) {
  await waitFrames(page, 40);
  return decodePng(await page.screenshot());
}

// How the title looks on a store that opens on it, to tell it from the story.
async function titleReference(env) {
  if (env.titleShots['ja-JP']) return env.titleShots['ja-JP'];
  const context = await env.engine.newContext({ locale: 'ja-JP' });
  try {
    await seedStorage(context, env.server.url, { [STORE_KEY]: storeText(TITLE_STORE) });
    const { page } = await openGame(context, `${env.server.url}index.html`);
    return await settledShot(page);
  } finally {
    await context.close();
  }
}

function expectTitle(shotImage, title, when) {
  const difference = meanDifference(shotImage, title);
  if (difference > 6) throw new Error(`${when} the game does not open on the title (mean difference ${difference.toFixed(1)})`);
}

module.exports = (env) => {
  let title = null;
  return [
    {
      name: 'what the game saved is read back after a reload',
      run: async () => {
        title = await titleReference(env);
        const context = await env.engine.newContext({ locale: 'ja-JP' });
        try {
          await seedStorage(context, env.server.url, {});
          const { page } = await openGame(context, `${env.server.url}index.html`);
          // A first start tells the story: two taps turn its pages and the game notes it was seen.
          const story = await settledShot(page);
          if (meanDifference(story, title) < 6) throw new Error('a first start opens on the title, not on the story');
          await touchTap(page, ...MIDDLE);
          await waitFrames(page, 15);
          await touchTap(page, ...MIDDLE);
          await waitFrames(page, 15);
          const saved = parseStoreText((await storageItems(page))[STORE_KEY]);
          if (!('first' in saved)) throw new Error(`after the story the store holds no "first": ${JSON.stringify(saved)}`);

          await page.reload();
          await waitForFirstFrame(page);
          expectTitle(await settledShot(page), title, 'after a reload');
          const reread = parseStoreText((await storageItems(page))[STORE_KEY]);
          for (const key of Object.keys(saved)) {
            if (reread[key] !== saved[key]) throw new Error(`after a reload "${key}" is ${reread[key]}, not ${saved[key]}`);
          }
        } finally {
          await context.close();
        }
      },
    },
    {
      name: 'a damaged store is kept aside and the game starts from what could be read',
      run: async () => {
        if (!title) title = await titleReference(env);
        const context = await env.engine.newContext({ locale: 'ja-JP' });
        try {
          // Cut short in the middle of a line, as a write broken off would leave it: the values
          // before the cut are sound.
          const damaged = 'platewise-store 1\nfirst\t1\nshowDemo\t2\nscore1\t42';
          await seedStorage(context, env.server.url, { [STORE_KEY]: damaged });
          const page = await context.newPage();
          await page.goto(`${env.server.url}index.html`);
          await waitForFirstFrame(page);
          expectTitle(await settledShot(page), title, 'on the damaged store\'s values');
          const message = await messageText(page);
          if (message) throw new Error(`the page shows "${message}" over the game`);
          const items = await storageItems(page);
          const asideKeys = Object.keys(items).filter((key) => key !== STORE_KEY && items[key] === damaged);
          if (asideKeys.length !== 1) {
            throw new Error(`the damaged text is not kept aside under one other item: ${JSON.stringify(Object.keys(items))}`);
          }
          const consoleLines = await page.consoleLines();
          if (!consoleLines.some((line) => line.startsWith('warning') && line.includes(asideKeys[0]))) {
            throw new Error(`no console warning names the kept-aside item ${asideKeys[0]}`);
          }
          const now = items[STORE_KEY] || '';
          const values = parseStoreText(now);
          if (values.first !== 1 || values.showDemo !== 2) throw new Error(`the values before the damage are lost: ${JSON.stringify(now)}`);
        } finally {
          await context.close();
        }
      },
    },
  ];
};
