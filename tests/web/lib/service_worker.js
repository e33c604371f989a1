// What the offline tests do with the service worker: wait until it keeps the game, list the kept
// versions, deploy a next version to a served folder.
'use strict';
const { execFileSync } = require('child_process');
const fs = require('fs');
const path = require('path');

// Asks `check` every 200 ms until it answers something, across the page's own reloads.
async function poll(timeout, check) {
  const end = Date.now() + timeout;
  for (;;) {
    try {
      const answer = await check();
      if (answer) return answer;
    } catch (_) {
      // The page was between two documents.
    }
    if (Date.now() > end) throw new Error('timed out');
    await new Promise((resolve) => setTimeout(resolve, 200));
  }
}

// Waits until the service worker has kept every file and controls the page.
async function waitUntilKept(page) {
  await poll(30000, () =>
    page.evaluate(async () => {
      const registration = await navigator.serviceWorker.getRegistration();
      return !!(registration && registration.active && registration.active.state === 'activated' &&
        navigator.serviceWorker.controller);
    }),
  ).catch(() => {
    throw new Error('the service worker did not take charge of the page within 30 s');
  });
}

async function cacheNames(page) {
  return page.evaluate(() => caches.keys());
}

// Waits until a next version is installed beside the running one.
async function waitUntilWaiting(page) {
  await poll(30000, () => page.evaluate(async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    return !!(registration && registration.waiting);
  })).catch(() => {
    throw new Error('the new version was not installed beside the old one');
  });
}

const NEXT_VERSION_MARK = 'the next version';

// Changes the page of the game served from `site` (marking it with `mark`) and writes its service
// worker again, as a deployment of a new version does.
function deployNextVersion(env, site, mark = NEXT_VERSION_MARK) {
  fs.appendFileSync(path.join(site, 'index.html'), `\n<!-- ${mark} -->\n`);
  execFileSync('node', [path.join(__dirname, '..', '..', '..', 'tools', 'web_app', 'add_web_app_files.js'),
    site, path.join(env.nativeBuild, 'packaging', 'icons', 'hicolor')]);
}

// The caches that hold the page of the game's copy in `folderUrl`.
async function cachesHoldingPage(page, folderUrl) {
  return page.evaluate(async (url) => {
    const names = [];
    for (const name of await caches.keys()) {
      if (await (await caches.open(name)).match(url + 'index.html')) names.push(name);
    }
    return names;
  }, folderUrl);
}

// Which of cache `name`'s kept pages of `folderUrl` is: 'next', 'first' or null (none kept).
async function keptPageVersion(page, name, folderUrl) {
  return page.evaluate(async ([cacheName, url, mark]) => {
    const kept = await (await caches.open(cacheName)).match(url + 'index.html');
    if (!kept) return null;
    return (await kept.text()).includes(mark) ? 'next' : 'first';
  }, [name, folderUrl, NEXT_VERSION_MARK]);
}

module.exports = {
  poll,
  waitUntilKept,
  cacheNames,
  waitUntilWaiting,
  deployNextVersion,
  cachesHoldingPage,
  keptPageVersion,
  NEXT_VERSION_MARK,
};
