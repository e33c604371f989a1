// No record is lost without the player knowing: a stored text is kept aside whole, whatever bytes
// it holds, and a player whose records will not be kept is told so on the page, once, in the
// game's language.
'use strict';
const { phoneContext } = require('../lib/chromium');
const { openGame, waitFrames, messageText, touchTap, watchConsole } = require('../lib/page_helpers');
const { STORE_KEY, storeText, parseStoreText, seedStorage, storageItems } = require('../lib/store');
const { MIDDLE } = require('../lib/layout');

const JAPANESE = /[\u3040-\u30ff\u4e00-\u9fff]/;
// The title's language button (x 0 … 210, y 1850 … 1905 in game/title.cpp).
const LANGUAGE_BUTTON = [105, 1877];

// Fills what is left of the origin's storage with items of its own, to the last character.
async function fillStorage(page) {
  await page.evaluate(() => {
    let n = 0;
    for (let size = 1 << 22; size >= 1; size >>= 1) {
      for (;;) {
        try {
          localStorage.setItem(`filler-${n}`, 'x'.repeat(size));
          n += 1;
        } catch (_) {
          break;
        }
      }
    }
  });
}

async function shownMessage(page, what) {
  await page.waitForFunction(() => {
    const m = document.getElementById('message');
    return m && !m.hidden && m.textContent.trim() !== '';
  }, null, { timeout: 20000, polling: 100 }).catch(() => {
    throw new Error(`the page never tells the player ${what}`);
  });
  return messageText(page);
}

function expectLanguage(message, japanese) {
  if (JAPANESE.test(message) !== japanese) {
    throw new Error(`the message is not in ${japanese ? 'Japanese' : 'English'}: "${message}"`);
  }
}

// The game on a full storage: the first start's story, whose end is saved, cannot be kept.
const FULL_STORAGE_CASES = [
  { name: 'no language chosen, a Japanese device', locale: 'ja-JP', store: {}, japanese: true },
  { name: 'English chosen on a Japanese device', locale: 'ja-JP', store: { eng: 1 }, japanese: false },
];

module.exports = (env) => [
  {
    name: 'a stored text holding a NUL is read and kept aside whole',
    run: async () => {
      const context = await phoneContext(env.browser, { locale: 'ja-JP', serviceWorkers: 'block' });
      try {
        const damaged = 'platewise-store 1\nfirst\t1\nshowDemo\t2\nbro\0ken\t3\nhighScore0\t500\nend 3\n';
        await seedStorage(context, env.server.url, { [STORE_KEY]: damaged });
        const { page } = await openGame(context, `${env.server.url}index.html`);
        await waitFrames(page, 5);
        const items = await storageItems(page);
        const aside = Object.keys(items).filter((key) => key !== STORE_KEY);
        if (aside.length !== 1 || items[aside[0]] !== damaged) {
          throw new Error(`the damaged text is not kept aside whole: ${JSON.stringify(aside.map((k) => items[k]))}`);
        }
        const values = parseStoreText(items[STORE_KEY]);
        if (values.first !== 1 || values.showDemo !== 2 || values.highScore0 !== 500) {
          throw new Error(`the values around the NUL are not kept: ${JSON.stringify(items[STORE_KEY])}`);
        }
        const message = await messageText(page);
        if (message) throw new Error(`nothing was lost, yet the page says "${message}"`);
      } finally {
        await context.close();
      }
    },
  },
  {
    name: 'a record that cannot be read is told to the player, and every line that reads is kept',
    run: async () => {
      for (const value of ['12\x0034', '12x34']) {
        const context = await phoneContext(env.browser, { locale: 'en-US', serviceWorkers: 'block' });
        try {
          const damaged = `platewise-store 1\nfirst\t1\nshowDemo\t2\nhighScore0\t${value}\nscore1\t42\nend 4\n`;
          await seedStorage(context, env.server.url, { [STORE_KEY]: damaged });
          const { page } = await openGame(context, `${env.server.url}index.html`);
          await waitFrames(page, 5);
          const items = await storageItems(page);
          const aside = Object.keys(items).filter((key) => key !== STORE_KEY);
          if (aside.length !== 1 || items[aside[0]] !== damaged) throw new Error(`${JSON.stringify(value)}: the damaged text is not kept aside whole`);
          const values = parseStoreText(items[STORE_KEY]);
          if (values.first !== 1 || values.showDemo !== 2 || values.score1 !== 42) {
            throw new Error(`${JSON.stringify(value)}: the lines that read are not kept: ${JSON.stringify(items[STORE_KEY])}`);
          }
          const message = await messageText(page);
          if (!/damaged/.test(message)) throw new Error(`${JSON.stringify(value)}: a record was lost and the page says "${message}"`);
        } finally {
          await context.close();
        }
      }
    },
  },
  {
    name: 'a damaged text too large to keep aside: the player is told nothing will be saved',
    run: async () => {
      const context = await phoneContext(env.browser, { locale: 'en-US', serviceWorkers: 'block' });
      try {
        await seedStorage(context, env.server.url, {});
        // Three million characters: a copy beside it would pass the origin's quota.
        const seeding = await context.newPage();
        await seeding.goto(`${env.server.url}no-such-page-seeds-storage`);
        await seeding.evaluate((key) => localStorage.setItem(key, 'platewise-store 1\n' + 'x'.repeat(3000000)), STORE_KEY);
        await seeding.close();
        const page = await context.newPage();
        const consoleLines = watchConsole(page);
        await page.goto(`${env.server.url}index.html`);
        const message = await shownMessage(page, 'that its records cannot be saved');
        expectLanguage(message, false);
        if (!/sav/i.test(message)) throw new Error(`the message does not say nothing is saved: "${message}"`);
        // The game plays on.
        await page.waitForFunction(() => window.platewise.firstFrameDrawn, null, { timeout: 20000 });
        await waitFrames(page, 20);
        const kept = await page.evaluate((key) => {
          const text = localStorage.getItem(key);
          return text && text.length === 3000018 && text.startsWith('platewise-store 1\nxxx');
        }, STORE_KEY);
        if (!kept) throw new Error(`the damaged text was written over; console: ${consoleLines.slice(-3).join(' | ')}`);
      } finally {
        await context.close();
      }
    },
  },
  ...FULL_STORAGE_CASES.map((c) => ({
    name: `saves refused by a full storage are told once, in the game's language: ${c.name}`,
    run: async () => {
      const context = await phoneContext(env.browser, { locale: c.locale, serviceWorkers: 'block' });
      try {
        await seedStorage(context, env.server.url, Object.keys(c.store).length ? { [STORE_KEY]: storeText(c.store) } : {});
        const seeding = await context.newPage();
        await seeding.goto(`${env.server.url}no-such-page-seeds-storage`);
        await fillStorage(seeding);
        await seeding.close();
        const { page, consoleLines } = await openGame(context, `${env.server.url}index.html`);
        const cdp = await context.newCDPSession(page);
        await waitFrames(page, 40);
        if (await messageText(page)) throw new Error(`before any save the page says "${await messageText(page)}"`);
        // The story's two pages; its end is saved.
        await touchTap(page, cdp, ...MIDDLE);
        await waitFrames(page, 15);
        await touchTap(page, cdp, ...MIDDLE);
        expectLanguage(await shownMessage(page, 'that its records are not saved'), c.japanese);

        // Tapped away, it does not come back with the next save that fails.
        await page.tap('#message');
        await waitFrames(page, 40);
        await touchTap(page, cdp, ...LANGUAGE_BUTTON);
        await waitFrames(page, 30);
        const refusals = consoleLines.filter((line) => line.includes('storage for this page is full')).length;
        if (refusals < 2) throw new Error(`the language switch made no second save that failed (${refusals} refused)`);
        const again = await messageText(page);
        if (again) throw new Error(`the message came back after the player tapped it away: "${again}"`);
      } finally {
        await context.close();
      }
    },
  })),
];
