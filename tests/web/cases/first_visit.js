// A first visit on a phone's slow network: the page paints its splash at once and shows the bytes
// of what its first screen needs coming in, hands over to the game's first frame, and a tap on
// Endless before the board's pictures are in shows the board's first frame next, its pages before
// anything fetched ahead: no game frame runs unseen meanwhile, and the page says it is loading.
'use strict';
const path = require('path');
const { phoneContext } = require('../lib/chromium');
const { waitForFirstFrame, touchTap, watchConsole } = require('../lib/page_helpers');
const { STORE_KEY, storeText, seedStorage, TITLE_STORE } = require('../lib/store');
const { ENDLESS_BUTTON } = require('../lib/layout');
const { waitInPage, traceLines } = require('../lib/page_life');
const { throttleNetwork } = require('../lib/slow_network');

// What a splash run records in the page: at the first frame, the bar's value and the bytes counted
// (before the splash takes its bar to the end); and, while the game waits for a screen's pages,
// any download fetched ahead that went on beside them.
function recordInPage() {
  window.testAwaited = [];
  window.testBesideHold = [];
  window.addEventListener('platewise-first-frame', () => {
    const progress = window.platewiseProgress;
    window.testAtFirstFrame = { bar: Number(document.getElementById('splash-bar').getAttribute('aria-valuenow')),
      received: progress.received, needed: progress.needed };
  });
  window.testNoteSeen = false;
  window.addEventListener('platewise-pages-awaited', (event) => {
    window.testAwaited.push({ awaited: event.detail.awaited, frame: window.platewise.frame, at: performance.now() });
  });
  document.addEventListener('DOMContentLoaded', () => {
    const note = document.getElementById('loading-note');
    new MutationObserver(() => { window.testNoteSeen = window.testNoteSeen || !note.hidden; }).observe(note, { attributes: true });
  });
  // A download dropped by a hold is still listed for a moment: beside the hold is what is seen twice.
  let last = [];
  setInterval(() => {
    const line = window.platewiseBackground && window.platewiseBackground.state();
    const beside = line && line.holds > 0 ? line.running.filter((r) => !r.kept).map((r) => r.name) : [];
    for (const name of beside) if (last.includes(name)) window.testBesideHold.push(name);
    last = beside;
  }, 100);
}

// The bar at the first frame of a run: it moved long before it and many times, counted exactly
// what that frame needed, and did not stand full while the page waited.
async function checkSplash(page) {
  const splash = await page.evaluate(() => ({
    fcp: performance.getEntriesByName('first-contentful-paint')[0].startTime,
    firstFrame: performance.getEntriesByName('platewise-first-frame')[0].startTime,
    samples: window.platewiseProgress.samples,
    atFirstFrame: window.testAtFirstFrame,
    screen: window.platewise.firstScreen,
    before: performance.getEntriesByType('resource').filter((e) => e.responseEnd <= performance.getEntriesByName('platewise-first-frame')[0].startTime)
      .map((e) => e.name.replace(/^.*\//, '')),
  }));
  if (!(splash.fcp < splash.firstFrame)) throw new Error('the first contentful paint came no sooner than the game\'s first frame');
  if (splash.samples.length < 10) throw new Error(`the progress moved only ${splash.samples.length} times`);
  // How soon it moved is a figure of bench-web.sh, not a test's.
  if (!(splash.samples[0][0] < splash.firstFrame - 1000)) throw new Error('the progress moved only as the first frame came');
  const at = splash.atFirstFrame;
  if (!at || at.received !== at.needed || !(at.needed > 0)) throw new Error(`at the first frame the bar had counted ${JSON.stringify(at)}`);
  if (!(at.bar < 100)) throw new Error('the bar stood full before the first frame');
  return splash;
}

// A first run opens on the story: the page fetches the story's first picture and nothing of the
// title before its first frame; any other run on the title, with the title's pages and tune.
const RUNS = [
  { name: 'a first run, on the story', store: null, screen: 'story-en' },
  { name: 'a returning player, on the title', store: TITLE_STORE, screen: 'title' },
];

module.exports = (env) => [
  ...RUNS.map((run) => ({
    name: `on a slow network, ${run.name}: a splash whose bar counts just what the first frame needs${run.store ? ', then the board first as the first frame after the title' : ''}`,
    run: async () => {
      const context = await phoneContext(env.browser, { locale: 'en-US', serviceWorkers: 'block' });
      try {
        await seedStorage(context, env.server.url, run.store ? { [STORE_KEY]: storeText(run.store) } : {});
        const page = await context.newPage();
        const consoleLines = watchConsole(page);
        const cdp = await context.newCDPSession(page);
        await throttleNetwork(cdp);
        await page.addInitScript(recordInPage);
        await page.goto(`${env.server.url}index.html?trace=1`);
        await waitInPage(page, () => performance.getEntriesByName('first-contentful-paint').length > 0, null, 10000,
          'the page painted nothing');
        await page.waitForTimeout(1500);
        await page.screenshot({ path: path.join(env.shotsDir, `first-visit-splash-${run.screen}.png`) });
        await waitForFirstFrame(page, 120000);
        const splash = await checkSplash(page);
        if (splash.screen !== run.screen) throw new Error(`the page took the first screen for ${splash.screen}`);
        const early = splash.before.filter((file) => /^atlas_\d+\.|\.ogg$/.test(file));
        const wanted = (await page.evaluate(() => fetch('web-assets.json').then((r) => r.json())))
          .firstScreens[run.screen];
        const expected = [...wanted.pages.map((i) => `atlas_${i}.webp`), ...wanted.sounds.map((name) => `${name}.ogg`)].sort();
        if (early.sort().join() !== expected.join()) throw new Error(`before the first frame came ${early.join(', ')}, not ${expected.join(', ')}`);
        await waitInPage(page, () => !document.getElementById('splash'), null, 2000, 'the splash did not go');
        if (!run.store) return;

        // Straight into a game: the board's pictures are not in yet. (The first frame's own waits,
        // a page uploaded a task, are not the board's.)
        await page.evaluate(() => { window.testAwaited = []; window.testNoteSeen = false; });
        await touchTap(page, cdp, ...ENDLESS_BUTTON);
        await waitInPage(page, () => window.testAwaited.length >= 2, null, 60000, 'the board was not shown');
        await page.screenshot({ path: path.join(env.shotsDir, 'first-visit-board.png') });
        const awaited = await page.evaluate(() => ({ changes: window.testAwaited, noteSeen: window.testNoteSeen, beside: window.testBesideHold }));
        const [wait, shown] = awaited.changes;
        if (!wait.awaited || shown.awaited) throw new Error(`the wait went ${JSON.stringify(awaited.changes)}`);
        if (wait.frame !== shown.frame) throw new Error(`${shown.frame - wait.frame} game frames ran while the board's pictures were on their way`);
        // The note comes after 300 ms of waiting, so that a short wait does not flicker.
        if (!awaited.noteSeen && shown.at - wait.at > 600) throw new Error(`the page waited ${(shown.at - wait.at).toFixed(0)} ms without saying it was loading`);
        if (awaited.beside.length) throw new Error(`while the board waited, ${[...new Set(awaited.beside)].join(', ')} went on downloading ahead`);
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
  })),
];
