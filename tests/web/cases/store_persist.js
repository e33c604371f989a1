// Once there is something to keep, the page asks the browser to keep its storage for good and
// says on the console what the browser answered; before that it asks nothing.
'use strict';
const { phoneContext } = require('../lib/chromium');
const { openGame, waitFrames, touchTap } = require('../lib/page_helpers');
const { STORE_KEY, storeText, seedStorage, TITLE_STORE } = require('../lib/store');
const { MIDDLE } = require('../lib/layout');

const ANSWER = /persistent storage (granted|not granted)/;

async function answered(lines, timeout) {
  const end = Date.now() + timeout;
  while (Date.now() < end) {
    if (lines.some((line) => ANSWER.test(line))) return true;
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  return false;
}

module.exports = (env) => [
  {
    name: 'the records kept for good: asked at the first save, or at the start when a store is there',
    run: async () => {
      const context = await phoneContext(env.browser, { locale: 'en-US', serviceWorkers: 'block' });
      try {
        // A first start: nothing is stored until the story has been seen.
        await seedStorage(context, env.server.url, {});
        const first = await openGame(context, `${env.server.url}index.html`);
        await waitFrames(first.page, 30);
        if (await answered(first.consoleLines, 1000)) throw new Error('the page asked to keep an empty store');
        const cdp = await context.newCDPSession(first.page);
        for (let i = 0; i < 2; ++i) {
          await touchTap(first.page, cdp, ...MIDDLE);
          await waitFrames(first.page, 20);
        }
        const saved = await first.page.evaluate((key) => localStorage.getItem(key), STORE_KEY);
        if (saved === null) throw new Error('the story saved nothing');
        if (!(await answered(first.consoleLines, 5000))) throw new Error(`the first save asked nothing:\n${first.consoleLines.join('\n')}`);
        await first.page.close();

        await seedStorage(context, env.server.url, { [STORE_KEY]: storeText(TITLE_STORE) });
        const again = await openGame(context, `${env.server.url}index.html`);
        if (!(await answered(again.consoleLines, 5000))) throw new Error(`a start on a store asked nothing:\n${again.consoleLines.join('\n')}`);
      } finally {
        await context.close();
      }
    },
  },
];
