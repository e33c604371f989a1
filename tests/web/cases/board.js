// Today's board in the phone's browser: with a board.json naming a real board server (started
// here on the loopback, stopped after), today's Endless played by touch to its game over is sent
// under the name asked once, the board shows it, and its entry plays in the watch runner.
'use strict';
const fs = require('fs');
const path = require('path');
const { spawn } = require('child_process');
const { phoneContext } = require('../lib/chromium');
const { openGame, waitFrames, pagePoint, touchTap } = require('../lib/page_helpers');
const { STORE_KEY, storeText, seedStorage, TITLE_STORE } = require('../lib/store');

const TITLE_TODAY = [950, 780];
const FAST_BUTTON = [141, 1920 - 447];
const SEND = [610, 1470];
const FIRST_ROW = [300, 390];
const NAME = 'Tester 1';

// The board server on a free loopback port, letting in the test server's origin; bounded start.
async function startBoard(env) {
  const binary = path.join(env.nativeBuild, 'server', 'platewise-board');
  if (!fs.existsSync(binary)) throw new Error(`${binary} is missing: build the native tree first`);
  const data = fs.mkdtempSync(path.join(env.tmpDir, 'board-'));
  const origin = env.server.url.replace(/\/$/, '');
  const child = spawn(binary, ['--data', data, '--listen', '127.0.0.1:0', '--origin', origin, '--workers', '2'],
    { stdio: ['ignore', 'pipe', 'inherit'] });
  const port = await new Promise((resolve, reject) => {
    let said = '';
    const timer = setTimeout(() => reject(new Error(`the board did not start within 30 s: '${said}'`)), 30000);
    child.stdout.on('data', (chunk) => {
      said += chunk;
      const m = /listening on [^\s:]+:(\d+)/.exec(said);
      if (m) {
        clearTimeout(timer);
        resolve(Number(m[1]));
      }
    });
    child.on('exit', (code) => {
      clearTimeout(timer);
      reject(new Error(`the board exited with ${code}: '${said}'`));
    });
  });
  return { address: `http://127.0.0.1:${port}`, stop: () => child.kill('SIGTERM') };
}

async function waitFor(page, predicate, arg, timeout, what) {
  try {
    await page.waitForFunction(predicate, arg, { timeout, polling: 100 });
  } catch (_) {
    throw new Error(`${what} within ${timeout} ms`);
  }
}

module.exports = (env) => [
  {
    name: 'a folder whose board.json names no board sets none and asks the network for nothing else',
    run: async () => {
      const context = await phoneContext(env.browser, { serviceWorkers: 'block' });
      try {
        const asked = [];
        context.on('request', (request) => asked.push(request.url()));
        const { page } = await openGame(context, `${env.server.url}index.html`);
        await waitFrames(page, 30);
        if (await page.evaluate(() => window.platewiseBoard.isSet())) throw new Error('a board is set');
        const foreign = asked.filter((url) => !url.startsWith(env.server.url));
        if (foreign.length) throw new Error(`the page asked beyond its origin: ${foreign.join(', ')}`);
      } finally {
        await context.close();
      }
    },
  },
  {
    name: "today's Endless sent to today's board, the board shown and its entry watched",
    run: async () => {
      const board = await startBoard(env);
      const context = await phoneContext(env.browser, { locale: 'en-US', serviceWorkers: 'block' });
      try {
        await context.route('**/board.json', (route) => route.fulfill({ json: { address: board.address } }));
        await seedStorage(context, env.server.url, { [STORE_KEY]: storeText(TITLE_STORE) });
        const { page } = await openGame(context, `${env.server.url}index.html`);
        const asked = [];
        page.on('dialog', (dialog) => {
          asked.push(dialog.message());
          dialog.accept(NAME);
        });
        await waitFor(page, () => window.platewiseBoard && window.platewiseBoard.isSet(), null, 10000, 'board.json was not read');
        const cdp = await context.newCDPSession(page);
        await waitFrames(page, 30);
        await touchTap(page, cdp, ...TITLE_TODAY);
        await waitFrames(page, 60);
        // The fast button held until the board is full.
        const fast = await pagePoint(page, ...FAST_BUTTON);
        await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ ...fast, id: 2 }] });
        await waitFor(page, () => window.platewise.shareOffered, null, 240000, "today's Endless did not end");
        await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
        await waitFrames(page, 90);
        await page.screenshot({ path: path.join(env.shotsDir, 'board-send-offered.png') });
        await touchTap(page, cdp, ...SEND, 3);
        await waitFor(page, () => /^[23]\t/.test(window.platewiseBoard.newsText()), null, 30000, 'the send was not answered');
        const news = await page.evaluate(() => window.platewiseBoard.newsText());
        const [head] = news.split('\n');
        if (!head.startsWith('2\t1\t')) throw new Error(`the send did not reach rank 1: ${head}`);
        if (asked.length !== 1) throw new Error(`the name was asked ${asked.length} times`);
        await waitFor(page, () => window.platewiseBoard.newsText().split('\n').length > 1, null, 10000, 'the board was not read');
        const shown = (await page.evaluate(() => window.platewiseBoard.newsText())).split('\n').slice(1);
        if (!shown.some((line) => line.endsWith(`\t${NAME}`))) throw new Error(`the board does not show the game: ${shown.join(' | ')}`);
        await waitFrames(page, 10);
        await page.screenshot({ path: path.join(env.shotsDir, 'board-shown.png') });
        const stored = await page.evaluate(() => Object.keys(localStorage).filter((k) => k.endsWith('.boardName')).map((k) => localStorage.getItem(k)));
        if (stored.join() !== NAME) throw new Error(`the name kept is ${JSON.stringify(stored)}`);

        // Watch: the entry's replay in the watch runner, in a page of its own.
        const opened = context.waitForEvent('page', { timeout: 15000 });
        await touchTap(page, cdp, ...FIRST_ROW, 4);
        const viewer = await opened;
        await waitFor(viewer, () => window.platewise && window.platewise.watch && window.platewise.watch.length > 0, null, 30000,
          'the entry was not watched');
        if (!viewer.url().includes('#watch=')) throw new Error(`the watched page is ${viewer.url().slice(0, 80)}`);
        await viewer.close();
      } finally {
        await context.close();
        board.stop();
      }
    },
  },
];
