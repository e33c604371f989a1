// The offline copies of the game never get in each other's way: a new version does not take over
// while another page still runs the old one, and two copies of the game in two folders of one
// origin keep their own versions.
'use strict';
const fs = require('fs');
const path = require('path');
const { phoneContext } = require('../lib/chromium');
const { startServer } = require('../lib/static_server');
const { openGame, waitFrames, waitForFirstFrame } = require('../lib/page_helpers');
const { STORE_KEY, storeText, seedStorage, TITLE_STORE } = require('../lib/store');
const {
  poll,
  waitUntilKept,
  cacheNames,
  waitUntilWaiting,
  deployNextVersion,
  cachesHoldingPage,
  keptPageVersion,
} = require('../lib/service_worker');

// A copy of the built folder that stands for a server's, so that a new version can be deployed to it.
function deployedCopy(env, name) {
  const site = path.join(env.tmpDir, name);
  fs.rmSync(site, { recursive: true, force: true });
  fs.cpSync(env.webDir, site, { recursive: true });
  return site;
}

// What a running page has of its version: whether its controller changed since `watchTakeover`,
// the state of the worker in charge, and which version answers for its page now.
async function runningVersion(page) {
  return page.evaluate(async () => ({
    takenOver: window.takenOverForTest === true,
    controller: navigator.serviceWorker.controller ? navigator.serviceWorker.controller.state : 'none',
    next: (await (await fetch('index.html')).text()).includes('the next version'),
  }));
}

async function watchTakeover(page) {
  await page.evaluate(() => {
    window.takenOverForTest = false;
    navigator.serviceWorker.addEventListener('controllerchange', () => {
      window.takenOverForTest = true;
    });
  });
}

// Waits until `page`'s start finds the next version the only one kept for `folderUrl`.
async function waitForNextVersion(page, folderUrl) {
  return poll(40000, async () => {
    await page.reload();
    await waitForFirstFrame(page);
    const names = await cachesHoldingPage(page, folderUrl);
    return names.length === 1 && (await keptPageVersion(page, names[0], folderUrl)) === 'next' ? names[0] : null;
  }).catch(async () => {
    throw new Error(`the next version did not take over ${folderUrl}: ${JSON.stringify(await cacheNames(page))}`);
  });
}

module.exports = (env) => [
  {
    name: 'a new version waits while another page still runs the old one',
    run: async () => {
      const site = deployedCopy(env, 'two-pages');
      const server = await startServer({ '/': site });
      const context = await phoneContext(env.browser, { serviceWorkers: 'allow' });
      try {
        await seedStorage(context, server.url, { [STORE_KEY]: storeText(TITLE_STORE) });
        const { page: playing } = await openGame(context, `${server.url}index.html`);
        await waitUntilKept(playing);
        const [firstCache] = await cacheNames(playing);

        // The next version installs while the first page plays on.
        deployNextVersion(env, site);
        await playing.evaluate(async () => (await navigator.serviceWorker.getRegistration()).update());
        await waitUntilWaiting(playing);
        await watchTakeover(playing);

        // A second page starts with the next version waiting. The game is open in the first, so the
        // second takes the game over from it (the first stops, but stays open on the old version);
        // its start then asks for the next version to take over.
        const second = await context.newPage();
        await second.goto(`${server.url}index.html`);
        await second.click('#tab-notice button', { timeout: 20000 });
        await waitForFirstFrame(second);
        await waitFrames(second, 10);
        const end = Date.now() + 3000;
        while (Date.now() < end) {
          const state = await runningVersion(playing);
          if (state.takenOver || state.controller !== 'activated' || state.next) {
            throw new Error(`the next version took over a page running the first one: ${JSON.stringify(state)}`);
          }
          if (!(await cacheNames(playing)).includes(firstCache)) {
            throw new Error('the first version\'s files went while a page still runs it');
          }
          await playing.waitForTimeout(300);
        }

        // Once the first page is gone, the next start brings the next version, and only it is kept.
        await playing.close();
        await waitForNextVersion(second, server.url);
        await waitFrames(second, 10);
      } finally {
        await context.close();
        await server.close();
      }
    },
  },
  {
    name: 'two copies in two folders of one origin keep their own offline copies',
    run: async () => {
      const one = deployedCopy(env, 'folder-one');
      const two = deployedCopy(env, 'folder-two');
      // Two versions, as a folder for trying out a version beside the one played would hold.
      deployNextVersion(env, two, 'the version tried out');
      const server = await startServer({ '/one/': one, '/two/': two });
      const urlOne = `${server.url}one/`;
      const urlTwo = `${server.url}two/`;
      const context = await phoneContext(env.browser, { serviceWorkers: 'allow' });
      try {
        await seedStorage(context, server.url, { [STORE_KEY]: storeText(TITLE_STORE) });
        const { page } = await openGame(context, `${urlOne}index.html`);
        const expectCaches = async (want, when) => {
          const names = (await cacheNames(page)).sort();
          if (JSON.stringify(names) !== JSON.stringify([...want].sort())) {
            throw new Error(`${when} the origin keeps ${JSON.stringify(names)}, not ${JSON.stringify(want)}`);
          }
        };
        const versionOf = async (folderUrl) => {
          const names = await cachesHoldingPage(page, folderUrl);
          if (names.length !== 1) throw new Error(`${folderUrl} is not kept in one cache: ${JSON.stringify(names)}`);
          return names[0];
        };
        await waitUntilKept(page);
        const cacheOne = await versionOf(urlOne);

        await page.goto(`${urlTwo}index.html`);
        await waitForFirstFrame(page);
        await waitUntilKept(page);
        const cacheTwo = await versionOf(urlTwo);
        await expectCaches([cacheOne, cacheTwo], 'after a visit to each copy');

        // Caches named as they were before each copy named its own by its folder, one for each
        // copy: a copy clears only its own.
        await page.evaluate(async ([a, b]) => {
          await (await caches.open('platewise-0000000000000001')).put(a, new Response('the first copy'));
          await (await caches.open('platewise-0000000000000002')).put(b, new Response('the second copy'));
        }, [urlOne, urlTwo]);

        // A new version of the second copy replaces that copy's version only.
        deployNextVersion(env, two);
        await page.reload();
        await waitForFirstFrame(page);
        await waitUntilWaiting(page);
        const nextTwo = await waitForNextVersion(page, urlTwo);
        await expectCaches([cacheOne, nextTwo, 'platewise-0000000000000001'], 'after the second copy\'s new version');

        // The first copy still starts with no network.
        await context.setOffline(true);
        await page.goto(`${urlOne}index.html`);
        await waitForFirstFrame(page).catch((error) => {
          throw new Error(`the first copy does not start offline: ${error.message}`);
        });
        await waitFrames(page, 10);
      } finally {
        await context.close();
        await server.close();
      }
    },
  },
];
