// After one visit the game starts and plays with no network; a new version, once deployed, takes
// the old one's place as a whole.
'use strict';
const fs = require('fs');
const path = require('path');
const { startServer } = require('../lib/static_server');
const { openGame, waitFrames, waitForFirstFrame, messageText, touchTap } = require('../lib/page_helpers');
const { STORE_KEY, storeText, seedStorage, TITLE_STORE } = require('../lib/store');
const { ENDLESS_BUTTON } = require('../lib/layout');
const { poll, waitUntilKept, cacheNames, waitUntilWaiting, deployNextVersion } = require('../lib/service_worker');

// The caches the page's origin holds, and whether the one in charge holds the new index.html.
async function keptVersion(page) {
  return page.evaluate(async () => {
    const names = await caches.keys();
    const kept = names.length ? await (await caches.open(names[names.length - 1])).match('index.html') : null;
    return { names, isNext: !!kept && (await kept.text()).includes('the next version') };
  });
}

module.exports = (env) => [
  {
    name: 'the page is an installable web app: upright, standalone, with its icons',
    // Read through chromium's DevTools protocol.
    engines: ['chromium'],
    run: async () => {
      const context = await env.engine.newContext({ serviceWorkers: true });
      try {
        await seedStorage(context, env.server.url, { [STORE_KEY]: storeText(TITLE_STORE) });
        const { page } = await openGame(context, `${env.server.url}index.html`);
        const cdp = await context.raw.newCDPSession(page.raw);
        const { errors, data } = await cdp.send('Page.getAppManifest');
        if (!data) throw new Error('the page links no manifest');
        if (errors.length) throw new Error(`the manifest has faults: ${errors.map((e) => e.message).join('; ')}`);
        const manifest = JSON.parse(data);
        for (const [key, want] of [['display', 'standalone'], ['orientation', 'portrait']]) {
          if (manifest[key] !== want) throw new Error(`the manifest's ${key} is ${manifest[key]}, not ${want}`);
        }
        for (const size of ['192x192', '512x512']) {
          const icon = (manifest.icons || []).find((i) => i.sizes === size);
          if (!icon) throw new Error(`the manifest has no ${size} icon`);
          const response = await page.raw.request.get(new URL(icon.src, page.raw.url()).href);
          const body = response.ok() ? await response.body() : Buffer.alloc(0);
          if (body.length < 8 || body.readUInt32BE(0) !== 0x89504e47) throw new Error(`the ${size} icon ${icon.src} is no PNG`);
        }
        await waitUntilKept(page);
        // The test's browser context is a private one, where nothing is ever installed.
        const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
        const faults = installabilityErrors.map((e) => e.errorId).filter((id) => id !== 'in-incognito');
        if (faults.length) throw new Error(`chromium would not install it: ${faults.join(', ')}`);
      } finally {
        await context.close();
      }
    },
  },
  {
    name: 'after one visit, a reload with the network cut off starts and plays the game',
    run: async () => {
      // A server of its own, shut down to cut the network off: every engine can do that.
      const server = await startServer({ '/': env.webDir });
      const context = await env.engine.newContext({ serviceWorkers: true });
      try {
        await seedStorage(context, server.url, { [STORE_KEY]: storeText(TITLE_STORE) });
        const { page } = await openGame(context, `${server.url}index.html`);
        await waitUntilKept(page);
        await server.close();
        const failedBefore = page.failedRequests ? page.failedRequests.length : 0;
        await page.reload();
        await page.waitFor(() => window.platewise && window.platewise.firstFrameDrawn, null, { timeout: 30000 })
          .catch(async () => {
            throw new Error(`the game did not start offline: "${await messageText(page)}"`);
          });
        // Into a game, whose pictures are on pages the title may not have needed.
        await waitFrames(page, 10);
        await touchTap(page, ...ENDLESS_BUTTON);
        await waitFrames(page, 40);
        const message = await messageText(page);
        if (message) throw new Error(`offline, the page says "${message}"`);
        // Only chromium's driver tells of requests that failed.
        const failed = page.failedRequests ? page.failedRequests.slice(failedBefore) : [];
        if (failed.length) throw new Error(`offline, these could not be had: ${failed.join(', ')}`);
      } finally {
        await context.close();
        await server.close();
      }
    },
  },
  {
    name: 'a new version replaces the kept one as a whole',
    run: async () => {
      // A copy of the folder stands for the server, so that a new version can be deployed to it.
      const site = path.join(env.tmpDir, 'deployed');
      fs.cpSync(env.webDir, site, { recursive: true });
      const server = await startServer({ '/': site });
      const context = await env.engine.newContext({ serviceWorkers: true });
      try {
        await seedStorage(context, server.url, { [STORE_KEY]: storeText(TITLE_STORE) });
        const { page } = await openGame(context, `${server.url}index.html`);
        await waitUntilKept(page);
        const before = await cacheNames(page);
        if (before.length !== 1) throw new Error(`one visit left ${before.length} caches: ${before.join(', ')}`);

        deployNextVersion(env, site);
        // The first start after the deployment finds the new version and keeps it beside the old
        // one; a later start runs it, and only it is left.
        await page.reload();
        await waitFrames(page, 10);
        await waitUntilWaiting(page);
        const after = await poll(30000, async () => {
          await page.reload();
          await waitForFirstFrame(page);
          const state = await keptVersion(page);
          return state.names.length === 1 && state.names[0] !== before[0] && state.isNext ? state : null;
        }).catch(async () => {
          throw new Error(`the new version did not take over: ${JSON.stringify(await keptVersion(page))}`);
        });
        if (!after) throw new Error('no version is kept');
        await waitForFirstFrame(page);
        await waitFrames(page, 10);
      } finally {
        await context.close();
        await server.close();
      }
    },
  },
];
