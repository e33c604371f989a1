// node bench_web.js [--web DIR] [--replay FILE]
// The web version's figures in headless chromium as a phone, each also with the CPU slowed 4x
// (DevTools throttling, a stand-in for a low-end phone): the bytes of a first visit, the time from
// navigation to the first drawn title frame, and the time of one game frame (the C++ work,
// window.platewise.frameTimes) over the Endless autoplay replay played into the page.
'use strict';
const os = require('os');
const path = require('path');
const fs = require('fs');
const { launch, phoneContext } = require('./lib/chromium');
const { startServer } = require('./lib/static_server');
const { takeOptions, UsageError } = require('./lib/cli_args');
const { STORE_KEY, storeText, seedStorage, TITLE_STORE } = require('./lib/store');
const { readReplay, driveInPage } = require('./lib/replay_driver');

const AIM_BYTES = 12e6;
const AIM_FIRST_FRAME_MS = 2000;
const AIM_P99_MS = 4;
const FRAMES_AFTER_LAST_LINE = 240;

function percentile(sorted, p) {
  if (!sorted.length) return NaN;
  return sorted[Math.min(sorted.length - 1, Math.max(0, Math.ceil((p / 100) * sorted.length) - 1))];
}

async function throttled(context, page, rate) {
  const cdp = await context.newCDPSession(page);
  await cdp.send('Emulation.setCPUThrottlingRate', { rate });
  return cdp;
}

// A first visit on a store that opens on the title: what it downloads (the page's own files, then
// the service worker keeping the rest) and when the first title frame is drawn.
async function firstVisit(browser, server, rate) {
  const context = await phoneContext(browser, { serviceWorkers: 'allow' });
  try {
    await seedStorage(context, server.url, { [STORE_KEY]: storeText(TITLE_STORE) });
    const page = await context.newPage();
    await throttled(context, page, rate);
    server.resetStats();
    await page.goto(`${server.url}index.html`);
    await page.waitForFunction(() => window.platewise && (window.platewise.firstFrameDrawn || window.platewise.error), null, {
      timeout: 120000,
    });
    const firstFrame = await page.evaluate(() => {
      const mark = performance.getEntriesByName('platewise-first-frame')[0];
      return mark ? mark.startTime : NaN;
    });
    const pageBytes = server.stats.bytes;
    // Until the service worker has every file, or for ten seconds when the page has none.
    const kept = await page
      .waitForFunction(async () => {
        const registration = await navigator.serviceWorker.getRegistration();
        return !!(registration && registration.active && registration.active.state === 'activated');
      }, null, { timeout: 60000, polling: 250 })
      .then(() => true, () => false);
    return { firstFrame, pageBytes, bytes: server.stats.bytes, kept };
  } finally {
    await context.close();
  }
}

// The frames are drawn by software WebGL here, which cannot fill a 3x phone screen 60 times a second:
// at 3x the game's frames would wait on the drawing or run at a dozen a second. At 1x the drawing
// keeps up and what is measured is the game's own work.
const FRAME_TIME_SCALE = 1;

async function frameTimes(browser, server, replay, rate) {
  const locale = replay.lang === 'ja' ? 'ja-JP' : 'en-US';
  const context = await phoneContext(browser, { locale, serviceWorkers: 'block', deviceScaleFactor: FRAME_TIME_SCALE });
  try {
    await seedStorage(context, server.url, { [STORE_KEY]: storeText(replay.store) });
    const page = await context.newPage();
    await page.goto(`${server.url}index.html`);
    await page.waitForFunction(() => window.platewise && window.platewise.firstFrameDrawn, null, { timeout: 120000 });
    await throttled(context, page, rate);
    const frames = Math.max(...replay.events.map((e) => e.frame)) + FRAMES_AFTER_LAST_LINE;
    const times = await page.evaluate(driveInPage, { events: replay.events, screen: replay.screen, frames });
    const sorted = times.slice().sort((a, b) => a - b);
    const longest = times.indexOf(sorted[sorted.length - 1]);
    return {
      frames: times.length,
      median: percentile(sorted, 50),
      p99: percentile(sorted, 99),
      max: sorted[sorted.length - 1],
      longestFrame: longest + 1,
      over: times.filter((t) => t >= AIM_P99_MS).length,
    };
  } finally {
    await context.close();
  }
}

function row(label, value, aim, ok) {
  console.log(`  ${label.padEnd(42)} ${value.padEnd(34)} aim ${aim}${ok === undefined ? '' : ok ? '  (met)' : '  (MISSED)'}`);
}

async function main() {
  const { options } = takeOptions(process.argv.slice(2), ['web', 'replay']);
  const web = options.web ? path.resolve(options.web) : path.join(__dirname, '..', '..', 'build-web', 'web');
  if (!fs.existsSync(path.join(web, 'index.html'))) throw new UsageError(`${web} holds no index.html: build it with bash scripts/build-web.sh`);
  const replayFile = options.replay || path.join(__dirname, '..', 'replays', 'endless_autoplay.txt');
  const replay = readReplay(replayFile);

  const server = await startServer({ '/': web });
  const browser = await launch();
  try {
    console.log(`Platewise in headless chromium ${browser.version()}, a 390x844 phone at 3x, serving ${web}`);
    // The figures move with what else the machine runs.
    console.log(`${os.cpus().length} CPUs, load average ${os.loadavg().map((l) => l.toFixed(1)).join(' ')}`);
    for (const rate of [1, 4]) {
      console.log(rate === 1 ? '\nUnthrottled CPU:' : '\nCPU slowed 4x:');
      const visit = await firstVisit(browser, server, rate);
      const mb = (visit.bytes / 1e6).toFixed(2);
      row('first load', `${mb} MB (${visit.bytes} bytes)`, '<= 12 MB', visit.bytes <= AIM_BYTES);
      console.log(`      of which ${(visit.pageBytes / 1e6).toFixed(2)} MB before the first frame; the service worker ` +
        (visit.kept ? 'kept every file' : 'did not finish keeping the files'));
      row('first drawn title frame', `${(visit.firstFrame / 1000).toFixed(2)} s after navigation`,
        rate === 1 ? '< 2 s' : '(none; < 2 s unthrottled)', rate === 1 ? visit.firstFrame < AIM_FIRST_FRAME_MS : undefined);
      const frames = await frameTimes(browser, server, replay, rate);
      row(`game frame time (${FRAME_TIME_SCALE}x), ${path.basename(replayFile)}`,
        `median ${frames.median.toFixed(2)} ms, p99 ${frames.p99.toFixed(2)} ms`,
        rate === 4 ? 'p99 < 4 ms' : '(none; p99 < 4 ms at 4x)', rate === 4 ? frames.p99 < AIM_P99_MS : undefined);
      console.log(`      ${frames.frames} game frames, ${frames.over} of them ${AIM_P99_MS} ms or longer; the longest ` +
        `${frames.max.toFixed(1)} ms (replay frame ${frames.longestFrame})`);
    }
  } finally {
    await browser.close();
    await server.close();
  }
}

main().catch((error) => {
  console.error(`bench-web: ${error.message}`);
  process.exit(error instanceof UsageError ? 2 : 1);
});
