// Hiding the page is the phone's pause: no game frame runs until it is shown again.
'use strict';
const { openGame, waitFrames, frameCount, setHidden } = require('../lib/page_helpers');
const { STORE_KEY, storeText, seedStorage, TITLE_STORE } = require('../lib/store');

module.exports = (env) => [
  {
    name: 'hiding the page stops the frames, showing it resumes them',
    run: async () => {
      const context = await env.engine.newContext();
      try {
        await seedStorage(context, env.server.url, { [STORE_KEY]: storeText(TITLE_STORE) });
        const { page } = await openGame(context, `${env.server.url}index.html`);
        await waitFrames(page, 10);
        await setHidden(page, true);
        // A frame already under way may still finish.
        await page.sleep(100);
        const hiddenAt = await frameCount(page);
        await page.sleep(700);
        const ranHidden = (await frameCount(page)) - hiddenAt;
        if (ranHidden > 0) throw new Error(`${ranHidden} game frames ran in 0.7 s while the page was hidden`);
        await setHidden(page, false);
        await waitFrames(page, 10, 5000).catch(() => {
          throw new Error('the frames did not resume within 5 s of the page being shown');
        });
      } finally {
        await context.close();
      }
    },
  },
];
