// Replays as links: every replay of tests/replays given to the test mode as a link (the script's,
// in the compact form) plays the headless trace; a game played by touch to its game over offers a link that plays the same game
// and seeks to its end; a link that is not one gets a plain message and the title after a tap.
'use strict';
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const { execFile } = require('child_process');
const { promisify } = require('util');
const { phoneContext } = require('../lib/chromium');
const { replayRuns, headlessTrace } = require('../lib/replay_runs');
const { runWebReplay } = require('../lib/web_trace');
const { compareTraces } = require('../lib/trace_compare');
const { openGame, waitFrames, watchConsole, messageText, pagePoint } = require('../lib/page_helpers');
const { STORE_KEY, storeText, seedStorage, TITLE_STORE } = require('../lib/store');

const ENDLESS_BUTTON = [300, 1920 - 1030];
const FAST_BUTTON = [141, 1920 - 447];
const SEEK_AIM_MS = 300;

function linkData(text) {
  return zlib.deflateRawSync(Buffer.from(text), { level: 9 }).toString('base64url');
}

const SCRIPT = path.resolve(__dirname, '..', '..', '..', 'scripts', 'replay-link.py');

// A replay file's link as scripts/replay-link.py writes it (in the compact form).
async function scriptLink(file) {
  const { stdout } = await promisify(execFile)('python3', [SCRIPT, file, 'index.html']);
  return stdout.trim();
}

// The link's replay as scripts/replay-link.py reads it: the page's packing read by the other
// implementation.
async function replayOfLink(link) {
  const { stdout } = await promisify(execFile)('python3', [SCRIPT, '--decode', link], { maxBuffer: 4 << 20 });
  return stdout;
}

// A few seconds past the replay's last line, as the trace runs of every replay go.
function framesOf(text) {
  const frames = text.split('\n').map((l) => l.replace(/#.*/, '').trim()).filter((l) => /^\d+\s/.test(l)).map((l) => Number(l.split(/\s+/)[0]));
  return Math.max(0, ...frames) + 240;
}

async function sameTraceAsHeadless(env, context, name, link, frames, run = {}) {
  const file = path.join(env.tmpDir, `${name}.link`);
  const [expected, web] = await Promise.all([
    headlessTrace(env.platewise, { ...run, name, frames, file: link }, file),
    runWebReplay(context, env.server, link, frames, run),
  ]);
  if (expected.length !== frames) throw new Error(`the headless runner wrote ${expected.length} frames, not ${frames}`);
  const difference = compareTraces(expected, web.lines);
  if (difference) throw new Error(difference);
  return expected;
}

async function waitFor(page, predicate, arg, timeout, what) {
  try {
    await page.waitForFunction(predicate, arg, { timeout, polling: 100 });
  } catch (_) {
    throw new Error(`${what} within ${timeout} ms`);
  }
}

async function watched(page, timeout) {
  await waitFor(page, () => !!(window.platewise && (window.platewise.error || (window.platewise.watch && window.platewise.watch.length > 0))),
    null, timeout, 'the link was neither watched nor refused');
  return page.evaluate(() => ({ error: window.platewise.error || '', length: window.platewise.watch ? window.platewise.watch.length : 0 }));
}

const BAD_LINKS = [
  ['not base64url', '#watch=abc*def%3Cimg%20src=x%3E', /not base64url from '\*def%3Cimg%20src=x%3E'/],
  ['no replay after the marker', '#watch=', /no replay after/],
  ['data that does not inflate', '#watch=' + Buffer.from('no deflate here, only words').toString('base64url'), /does not unpack/],
  ['a replay that inflates past 1 MB', '#watch=' + linkData('#'.repeat((1 << 20) + 10)), /more than 1 MB/],
  ['a replay line that does not parse', '#watch=' + linkData('screen 1080 1920\n20 jump <b>1</b> 2\n'), /the link:2: '<b>1<\/b>'|the link:2: 'jump' is not one of down, move, up/],
];

module.exports = (env) => [
  {
    name: 'a replay past a million frames is refused, and one of a million never holds the page 100 ms while it starts and seeks',
    run: async () => {
      const context = await phoneContext(env.browser, { serviceWorkers: 'block' });
      try {
        const far = await context.newPage();
        await far.goto(`${env.server.url}index.html#watch=${linkData('screen 1080 1920\n1000000000 down 540 960\n')}`);
        const { error } = await watched(far, 30000);
        if (!/past frame 1000000/.test(error)) throw new Error(`a replay at frame 10^9 was not refused: "${error}"`);
        await far.close();

        const page = await context.newPage();
        await page.goto(`${env.server.url}index.html#watch=${linkData('screen 1080 1920\n999000 down 540 960\n999002 up 540 960\n')}`);
        // While the page learns where it ends, the bar shows how far it has come.
        await waitFor(page, () => window.platewise && window.platewise.watch && window.platewise.watch.working, null, 30000,
          'the start showed no progress');
        if (await page.evaluate(() => document.getElementById('watch-progress').hidden)) throw new Error('the progress is hidden');
        const started = Date.now();
        const { length } = await watched(page, 120000);
        const startMs = Date.now() - started;
        const seekMs = await page.evaluate((f) => window.platewise.watchSeek(f), length);
        const { frame, longestSliceMs } = await page.evaluate(() => window.platewise.watch);
        console.log(`      a replay of ${length} frames: ${startMs} ms to start, ${seekMs.toFixed(0)} ms to seek to its end, ` +
          `the page held at most ${longestSliceMs.toFixed(0)} ms at a time`);
        if (frame !== length) throw new Error(`the seek stood at ${frame} of ${length}`);
        if (longestSliceMs > 100) throw new Error(`the page was held ${longestSliceMs.toFixed(0)} ms at once`);
      } finally {
        await context.close();
      }
    },
  },
  {
    name: 'a new address while watching starts its game, a bad one is refused, none leads to the title',
    run: async () => {
      const context = await phoneContext(env.browser, { serviceWorkers: 'block' });
      try {
        const page = await context.newPage();
        const first = linkData('screen 1080 1920\n20 down 300 1030\n22 up 300 1030\n');
        const second = linkData('screen 1080 1920\n600 down 300 1030\n602 up 300 1030\n');
        await page.goto(`${env.server.url}index.html#watch=${first}`);
        const one = await watched(page, 30000);
        await page.evaluate((hash) => { window.location.hash = hash; }, `#watch=${second}`);
        await waitFor(page, (l) => window.platewise && window.platewise.watch && window.platewise.watch.length > 0 &&
          window.platewise.watch.length !== l, one.length, 30000, 'the new link did not start its game');
        await page.evaluate(() => { window.location.hash = '#watch=abc*'; });
        await waitFor(page, () => window.platewise && /not base64url/.test(window.platewise.error || ''), null, 30000,
          'the bad link was not refused');
        await page.evaluate(() => { window.location.hash = ''; });
        await page.waitForURL(`${env.server.url}index.html`, { timeout: 10000 });
        await page.waitForFunction(() => window.platewise && window.platewise.firstFrameDrawn && !window.platewise.watch, null, { timeout: 30000 });
      } finally {
        await context.close();
      }
    },
  },
  ...replayRuns(env.replayDir).map((run) => ({
    name: `${run.name} as a link gives the headless trace`,
    run: async () => {
      const context = await phoneContext(env.browser, { serviceWorkers: 'block' });
      try {
        const link = await scriptLink(run.file);
        await sameTraceAsHeadless(env, context, run.name, link, run.frames, run);
      } finally {
        await context.close();
      }
    },
  })),
  {
    name: 'a game played by touch to its game over offers a link that plays the same game and seeks to its end',
    run: async () => {
      const player = await phoneContext(env.browser, { locale: 'en-US', serviceWorkers: 'block' });
      let link;
      let stored;
      try {
        await seedStorage(player, env.server.url, { [STORE_KEY]: storeText(TITLE_STORE) });
        const { page } = await openGame(player, `${env.server.url}index.html`);
        // The page's own share sheet or clipboard is not the test's: it reads the link the page made.
        await page.evaluate(() => { navigator.share = undefined; navigator.clipboard.writeText = () => Promise.resolve(); });
        const cdp = await player.newCDPSession(page);
        await waitFrames(page, 30);
        const endless = await pagePoint(page, ...ENDLESS_BUTTON);
        await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ ...endless, id: 1 }] });
        await waitFrames(page, 3);
        await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
        if (await page.evaluate(() => window.platewise.shareOffered)) throw new Error('a link was offered before any game was played');
        await waitFrames(page, 90);
        // The fast button held until the board is full.
        const fast = await pagePoint(page, ...FAST_BUTTON);
        await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ ...fast, id: 2 }] });
        await waitFor(page, () => window.platewise.shareOffered, null, 240000, 'no link was offered after the game over');
        await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
        await waitFrames(page, 20);

        const box = await page.evaluate(() => {
          const r = document.getElementById('share-game').getBoundingClientRect();
          return { left: r.left, top: r.top, right: r.right, bottom: r.bottom, shown: !document.getElementById('share-game').hidden };
        });
        const [topLeft, bottomRight] = [await pagePoint(page, 0, 0), await pagePoint(page, 1080, 1920)];
        if (!box.shown) throw new Error('the share control is not shown');
        if (box.bottom > topLeft.y + 0.5 && box.top < bottomRight.y && box.right > topLeft.x && box.left < bottomRight.x) {
          throw new Error(`the share control (${JSON.stringify(box)}) lies over the game's picture`);
        }
        await page.screenshot({ path: path.join(env.shotsDir, 'share-offered.png') });
        await page.click('#share-game');
        await waitFor(page, () => !!window.platewise.sharedLink, null, 10000, 'no link was made');
        link = await page.evaluate(() => window.platewise.sharedLink);
        stored = await page.evaluate((key) => localStorage.getItem(key), STORE_KEY);
        // A tap on the game over (once it takes taps) goes back to the title: the control goes
        // with the end screen.
        const middle = await pagePoint(page, 540, 700);
        for (let tries = 0; tries < 20 && (await page.evaluate(() => window.platewise.inPlay === false && window.platewise.shareOffered)); ++tries) {
          await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ ...middle, id: 3 + tries }] });
          await waitFrames(page, 3);
          await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
          await waitFrames(page, 30);
        }
        await waitFor(page, () => !window.platewise.shareOffered && document.getElementById('share-game').hidden, null, 10000,
          'the share control stayed on the title');
      } finally {
        await player.close();
      }
      if (!link.startsWith(`${env.server.url}index.html#watch=`)) throw new Error(`the link is not the game's address: ${link.slice(0, 80)}`);
      const text = await replayOfLink(link);
      console.log(`      the shared link: ${link.length} characters; its replay ${text.length} bytes`);

      // The link plays the game that was played: the page's test mode and the headless runner agree
      // frame for frame, and the game over leaves the score the player's page stored.
      const frames = framesOf(text) + 600;
      const viewer = await phoneContext(env.browser, { serviceWorkers: 'block' });
      try {
        const trace = await sameTraceAsHeadless(env, viewer, 'shared', link.slice(env.server.url.length), frames);
        const best = /highScore0\t([0-9.]+)/.exec(stored || '');
        const saved = trace.map((line) => JSON.parse(line).saves).flat().filter(([key]) => key === 'highScore0');
        if (!best || saved.length === 0 || saved[saved.length - 1][1] !== Number(best[1])) {
          throw new Error(`the player's game stored the best score ${best && best[1]}, the link's game ${JSON.stringify(saved)}`);
        }

        // Watched in a fresh context: it plays, seeks to its end and offers to play.
        const page = await viewer.newPage();
        const lines = watchConsole(page);
        await page.goto(link);
        await waitFor(page, () => window.platewise && window.platewise.watch && window.platewise.watch.length > 0, null, 30000,
          `the link was not watched (${lines.slice(-3).join(' | ')})`);
        await waitFrames(page, 30);
        const { length } = await page.evaluate(() => window.platewise.watch);
        const times = [];
        for (const target of [length, 1, length]) times.push(await page.evaluate((f) => window.platewise.watchSeek(f), target));
        const watch = await page.evaluate(() => window.platewise.watch);
        if (watch.frame !== length || !watch.ended) throw new Error(`a seek to the end stood at ${watch.frame} of ${length}`);
        const offered = await page.evaluate(() => !document.getElementById('watch-play-yourself').hidden);
        if (!offered) throw new Error('the end of the replay does not offer "Play it yourself"');
        // The pictures of the board may be fetched again after the seeks: the shot waits for them.
        await page.waitForTimeout(1500);
        await page.screenshot({ path: path.join(env.shotsDir, 'watch-end.png') });
        console.log(`      seek to the end of ${length} frames: ${times.map((t) => t.toFixed(0)).join(', ')} ms (aim: under ${SEEK_AIM_MS} ms)`);
        if (await page.evaluate((key) => localStorage.getItem(key), STORE_KEY) !== null) throw new Error('watching wrote a store');
      } finally {
        await viewer.close();
      }
    },
  },
  {
    name: 'a whole Endless game watched from its link seeks to its end (figure printed)',
    run: async () => {
      const context = await phoneContext(env.browser, { serviceWorkers: 'block' });
      try {
        // The plain form of a link, as another tool may write it.
        const text = fs.readFileSync(path.join(env.replayDir, 'endless_autoplay.txt'));
        const link = `${env.server.url}index.html#watch=${linkData(text)}`;
        const page = await context.newPage();
        // The watch and its bar keep to the page's content security policy.
        await page.addInitScript(() => {
          window.policyViolationsForTest = [];
          document.addEventListener('securitypolicyviolation', (event) => {
            window.policyViolationsForTest.push(event.effectiveDirective + ' ' + event.blockedURI);
          });
        });
        await page.goto(link);
        await waitFor(page, () => window.platewise && window.platewise.watch && window.platewise.watch.length > 0, null, 30000,
          'the link was not watched');
        const { length } = await page.evaluate(() => window.platewise.watch);
        if (length !== 5471 + 180) throw new Error(`the watched game ends at frame ${length}, not three seconds after its game over at 5471`);
        const times = [];
        for (let i = 0; i < 3; ++i) {
          await page.evaluate(() => window.platewise.watchSeek(1));
          times.push(await page.evaluate((f) => window.platewise.watchSeek(f), length));
        }
        const frame = await page.evaluate(() => window.platewise.watch.frame);
        if (frame !== length) throw new Error(`a seek to the end stood at ${frame} of ${length}`);
        const violations = await page.evaluate(() => window.policyViolationsForTest);
        if (violations.length) throw new Error(`the watch broke the page's policy: ${violations.join('; ')}`);
        // And on a slow phone's pace: the CPU slowed four times.
        const cdp = await context.newCDPSession(page);
        await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
        const slow = [];
        for (let i = 0; i < 3; ++i) {
          await page.evaluate(() => window.platewise.watchSeek(1));
          slow.push(await page.evaluate((f) => window.platewise.watchSeek(f), length));
        }
        await cdp.send('Emulation.setCPUThrottlingRate', { rate: 1 });
        const figures = (list) => list.sort((a, b) => a - b).map((t) => t.toFixed(0)).join(', ');
        console.log(`      link of ${link.length} characters; seek from the start to the end of ${length} frames: ` +
          `${figures(times)} ms, with the CPU slowed 4x ${figures(slow)} ms (aim: under ${SEEK_AIM_MS} ms)`);
      } finally {
        await context.close();
      }
    },
  },
  {
    name: 'a link that is not a game to watch gets a plain message, the store untouched, and the title after a tap',
    run: async () => {
      const context = await phoneContext(env.browser, { locale: 'en-US', serviceWorkers: 'block' });
      try {
        const seeded = storeText({ ...TITLE_STORE, highScore0: 1234 });
        await seedStorage(context, env.server.url, { [STORE_KEY]: seeded });
        for (const [what, hash, says] of BAD_LINKS) {
          const page = await context.newPage();
          await page.goto(`${env.server.url}index.html${hash}`);
          await waitFor(page, () => !!(window.platewise && window.platewise.error), null, 20000, `${what}: no message`);
          const message = await messageText(page);
          if (!says.test(message)) throw new Error(`${what}: the message says "${message}"`);
          if (message.length > 260) throw new Error(`${what}: the message is ${message.length} characters long`);
          if (await page.evaluate(() => document.querySelectorAll('#message *, img, b').length) !== 0) {
            throw new Error(`${what}: the link's text became part of the page`);
          }
          await page.mouse.click(200, 400);
          await page.waitForURL(`${env.server.url}index.html`, { timeout: 10000 });
          await page.waitForFunction(() => window.platewise && window.platewise.firstFrameDrawn, null, { timeout: 20000 });
          if (await page.evaluate((key) => localStorage.getItem(key), STORE_KEY) !== seeded) throw new Error(`${what}: the store changed`);
          await page.close();
        }
        // In the test mode the link's fault is the run's.
        const page = await context.newPage();
        await page.goto(`${env.server.url}index.html?test=1&frames=10${BAD_LINKS[2][1]}`);
        await waitFor(page, () => !!(window.platewise && window.platewise.error), null, 20000, 'the test mode took a bad link');
      } finally {
        await context.close();
      }
    },
  },
];
