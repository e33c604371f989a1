// node bench_web.js [--web DIR] [--replay FILE] [--part visits|board|lighthouse|frames]
// The web version's figures in headless chromium as a phone: a first visit (each in a browser
// context of its own) unthrottled, on a Slow 4G network and with the CPU slowed 4x (DevTools
// throttling, a stand-in for a low-end phone): its first contentful paint, the time from navigation
// to the first drawn title frame, the bytes before it and in all, by kind of file, the longest the
// splash's progress stood still; and the time of one game frame (the C++ work,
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
const { SLOW_4G, throttleNetwork } = require('./lib/slow_network');
const { execFile } = require('child_process');
const { chromiumPath, PHONE } = require('./lib/chromium');
const { ENDLESS_BUTTON } = require('./lib/layout');
const { pagePoint } = require('./lib/page_helpers');

const AIM_BYTES = 12e6;
const AIM_FIRST_FRAME_MS = 2000;
const AIM_FIRST_FRAME_BYTES = 2.5e6;
const AIM_STORY_FIRST_FRAME_BYTES = 1.5e6;
const AIM_FIRST_MOVE_MS = 300;
const AIM_LIGHTHOUSE = 0.98;
const AIM_BLOCKING_MS = 150;
const AIM_FCP_MS = 1000;
const AIM_PROGRESS_STILL_MS = 1000;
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

// The kind of a file of the game's folder, for the bytes of a visit.
function kindOf(file) {
  if (/\.(wasm|js)$/.test(file)) return 'code';
  if (/^atlas_\d+\./.test(file)) return 'pictures';
  if (file.startsWith('sounds/')) return 'sounds';
  return 'other';
}

function bytesByKind(entries) {
  const kinds = { code: 0, pictures: 0, sounds: 0, other: 0 };
  for (const { file, bytes } of entries) kinds[kindOf(file)] += bytes;
  return kinds;
}

function kindsText(kinds) {
  return Object.entries(kinds).map(([kind, bytes]) => `${kind} ${(bytes / 1e6).toFixed(2)}`).join(', ') + ' MB';
}

// Asks `check` (run in the page) every 250 ms until it answers true; answers how long that took,
// or null when it never did. Playwright's waitForFunction cannot wait on a promise's answer.
async function pollInPage(page, check, timeout) {
  const start = Date.now();
  for (;;) {
    if (await page.evaluate(check).catch(() => false)) return Date.now() - start;
    if (Date.now() - start > timeout) return null;
    await new Promise((resolve) => setTimeout(resolve, 250));
  }
}

// A first visit, in a browser context of its own, on a store that opens on the title: when the
// page first painted, when the first title frame was drawn, what came before it (the browser's own
// count of every response that ended before it), the longest the splash's progress stood still,
// then what the service worker downloads to keep every file.
async function firstVisit(browser, server, { cpu = 1, network = null, store = TITLE_STORE } = {}) {
  const context = await phoneContext(browser, { serviceWorkers: 'allow' });
  try {
    await seedStorage(context, server.url, store ? { [STORE_KEY]: storeText(store) } : {});
    const page = await context.newPage();
    const cdp = await throttled(context, page, cpu);
    if (network) await throttleNetwork(cdp, network);
    server.resetStats();
    await page.goto(`${server.url}index.html`);
    await page.waitForFunction(() => window.platewise && (window.platewise.firstFrameDrawn || window.platewise.error), null, {
      timeout: 180000,
    });
    const start = await page.evaluate(() => {
      const mark = (name) => {
        const entry = performance.getEntriesByName(name)[0];
        return entry ? entry.startTime : NaN;
      };
      const firstFrame = mark('platewise-first-frame');
      const base = new URL('.', location.href).href;
      const before = performance.getEntriesByType('resource')
        .filter((entry) => entry.responseEnd <= firstFrame && entry.name.startsWith(base))
        .map((entry) => ({ file: entry.name.slice(base.length).replace(/[?#].*/, ''), bytes: entry.encodedBodySize }));
      const navigation = performance.getEntriesByType('navigation')[0];
      before.push({ file: 'index.html', bytes: navigation ? navigation.encodedBodySize : 0 });
      const samples = (window.platewiseProgress && window.platewiseProgress.samples) || [];
      const fcp = mark('first-contentful-paint');
      // The longest the progress stood still between the first paint and the first frame.
      let still = 0;
      let last = fcp;
      for (const [time] of samples) {
        if (time < fcp || time > firstFrame) continue;
        still = Math.max(still, time - last);
        last = time;
      }
      still = Math.max(still, firstFrame - last);
      const ready = !!(navigator.serviceWorker && navigator.serviceWorker.controller);
      // How soon the bar moved: after the page's first byte, and after the first byte it counts.
      const firstMove = samples.length ? samples[0][0] : NaN;
      const counted = performance.getEntriesByType('resource').map((e) => e.responseStart).filter((t) => t > 0);
      const moved = { afterPage: firstMove - (navigation ? navigation.responseStart : 0), afterCounted: firstMove - Math.min(...counted) };
      // How long the bytes the first frame needs had all come before it did.
      const needed = window.platewiseProgress ? window.platewiseProgress.needed : 0;
      const full = samples.find(([, bytes]) => bytes >= needed);
      return { fcp, firstFrame, before, still, ready, moved, fullBefore: full ? firstFrame - full[0] : NaN, screen: window.platewise.firstScreen };
    });
    // Until the service worker has kept every file and runs the page.
    const waited = start.ready ? 0 : await pollInPage(page, async () => {
      const registration = await navigator.serviceWorker.getRegistration();
      return !!(registration && registration.active && registration.active.state === 'activated' && navigator.serviceWorker.controller);
    }, network ? 300000 : 60000);
    const kept = waited === null ? null : await page.evaluate(async () => {
      const names = (await caches.keys()).filter((name) => name.startsWith('platewise ') && !name.endsWith(' fetched'));
      if (names.length !== 1) return { files: 0, names: names.length };
      return { files: (await (await caches.open(names[0])).keys()).length, names: 1 };
    });
    const all = server.stats.requests.map((r) => ({ file: r.path.replace(/^\//, ''), bytes: r.bytes }));
    return { ...start, bytes: server.stats.bytes, waited, kept, all };
  } finally {
    await context.close();
  }
}

// The wait for the service worker must wait: a check that never comes true has to time out.
async function checkThatPollingWaits(browser, server) {
  const context = await browser.newContext();
  try {
    const page = await context.newPage();
    await page.goto(`${server.url}no-such-page`);
    const start = Date.now();
    const answer = await pollInPage(page, async () => false, 1000);
    if (answer !== null || Date.now() - start < 1000) throw new Error('the wait for the service worker does not wait');
  } finally {
    await context.close();
  }
}

// How many files the built folder's service worker keeps.
function workerFileCount(web) {
  const text = fs.readFileSync(path.join(web, 'service-worker.js'), 'utf8');
  const match = /const FILES = (\[[\s\S]*?\]);/.exec(text);
  return match ? JSON.parse(match[1]).length : NaN;
}

function printVisit(visit, { aims, files, siteBytes }) {
  const before = visit.before.reduce((sum, entry) => sum + entry.bytes, 0);
  const story = visit.screen !== 'title';
  console.log(`      the first screen: ${visit.screen}`);
  row('first contentful paint (the splash)', `${(visit.fcp / 1000).toFixed(2)} s after navigation`,
    aims ? '< 1 s' : '(none; < 1 s at Slow 4G)', aims ? visit.fcp < AIM_FCP_MS : undefined);
  row('first drawn frame', `${(visit.firstFrame / 1000).toFixed(2)} s after navigation`,
    aims === false ? '< 2 s' : '(none; < 2 s unthrottled)', aims === false ? visit.firstFrame < AIM_FIRST_FRAME_MS : undefined);
  const aimBefore = story ? AIM_STORY_FIRST_FRAME_BYTES : AIM_FIRST_FRAME_BYTES;
  row('bytes before the first frame', `${(before / 1e6).toFixed(2)} MB (${before} bytes)`, `<= ${aimBefore / 1e6} MB`, before <= aimBefore);
  console.log(`      by kind: ${kindsText(bytesByKind(visit.before))}`);
  row('the splash\'s progress stood still', `${(visit.still / 1000).toFixed(2)} s at most`,
    aims ? '<= 1 s' : '(none; <= 1 s at Slow 4G)', aims ? visit.still <= AIM_PROGRESS_STILL_MS : undefined);
  row('the splash\'s bar first moved', `${visit.moved.afterCounted.toFixed(0)} ms after the first byte it counts`,
    aims ? `<= ${AIM_FIRST_MOVE_MS} ms` : '(none)', aims ? visit.moved.afterCounted <= AIM_FIRST_MOVE_MS : undefined);
  console.log(`      ${visit.moved.afterPage.toFixed(0)} ms after the page's first byte; every byte it counts was in ` +
    `${visit.fullBefore.toFixed(0)} ms before the first frame (the bar stops short of its end until then)`);
  row('first visit, all told', `${(visit.bytes / 1e6).toFixed(2)} MB (${visit.bytes} bytes)`,
    `<= the site, ${(siteBytes / 1e6).toFixed(2)} MB`, visit.waited === null ? undefined : visit.bytes <= siteBytes);
  if (visit.bytes > siteBytes) console.log(`      ${visit.bytes - siteBytes} bytes more than the site's ${siteBytes}`);
  console.log(`      by kind: ${kindsText(bytesByKind(visit.all))}`);
  if (visit.waited === null) {
    console.log('      the service worker did not take charge of the page: the bytes above miss what it would fetch');
  } else {
    const whole = visit.kept && visit.kept.files === files;
    console.log(`      the service worker took charge ${(visit.waited / 1000).toFixed(1)} s after the first frame, ` +
      (whole ? `keeping all ${files} files` : `keeping ${visit.kept ? visit.kept.files : 0} of ${files} files (MISSED)`));
  }
}

// The bytes of the whole site: every file of the folder.
function siteBytes(dir) {
  let bytes = 0;
  for (const entry of fs.readdirSync(dir, { withFileTypes: true })) {
    const full = path.join(dir, entry.name);
    bytes += entry.isDirectory() ? siteBytes(full) : fs.statSync(full).size;
  }
  return bytes;
}

// At Slow 4G, Endless tapped as soon as the title is drawn: how long the board's first frame takes
// to come, with the page's background line as it is, or with nothing fetched ahead (`ahead`
// false), beside the time the board's own bytes take on that line.
async function boardWait(browser, server, { ahead }) {
  const context = await phoneContext(browser, { locale: 'en-US', serviceWorkers: 'block' });
  try {
    await seedStorage(context, server.url, { [STORE_KEY]: storeText(TITLE_STORE) });
    const page = await context.newPage();
    const cdp = await context.newCDPSession(page);
    await throttleNetwork(cdp, SLOW_4G);
    await page.addInitScript((fetchAhead) => {
      window.benchAwaited = [];
      window.addEventListener('platewise-pages-awaited', (event) => window.benchAwaited.push([event.detail.awaited, performance.now()]));
      if (fetchAhead) return;
      // Nothing fetched ahead: the line never starts.
      let line;
      Object.defineProperty(window, 'platewiseBackground', {
        configurable: true,
        get: () => line,
        set: (value) => { line = value; line.start = () => {}; },
      });
    }, ahead);
    await page.goto(`${server.url}index.html`);
    await page.waitForFunction(() => window.platewise && window.platewise.firstFrameDrawn, null, { timeout: 180000 });
    // The title's own wait for its pages, if any, is over: what counts is the board's.
    await page.waitForFunction(() => !window.platewise.pagesAwaited, null, { timeout: 180000 });
    const tapped = await page.evaluate(() => {
      window.benchAwaited = [];
      return performance.now();
    });
    const point = await pagePoint(page, ...ENDLESS_BUTTON);
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ ...point, id: 1 }] });
    await new Promise((resolve) => setTimeout(resolve, 100));
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    await page.waitForFunction(() => window.benchAwaited.length >= 2 && !window.benchAwaited[window.benchAwaited.length - 1][0],
      null, { timeout: 180000, polling: 50 });
    return page.evaluate((since) => {
      const shown = window.benchAwaited[window.benchAwaited.length - 1][1];
      const base = new URL('.', location.href).href;
      // The pages the board asked for: those fetched after the tap by the page itself.
      const files = performance.getEntriesByType('resource').filter((e) => e.startTime >= since && e.initiatorType === 'fetch')
        .map((e) => ({ file: e.name.slice(base.length), bytes: e.encodedBodySize, end: e.responseEnd }))
        .filter((e) => /^atlas_\d+\./.test(e.file) && e.end <= shown);
      return { waited: shown - since, boardBytes: files.reduce((sum, e) => sum + e.bytes, 0) };
    }, tapped);
  } finally {
    await context.close();
  }
}

// The page's own audit: Lighthouse 12 in Debian's chromium as a phone; the four scores and the
// total blocking time.
function lighthouse(url) {
  const cli = path.join(__dirname, 'node_modules', 'lighthouse', 'cli', 'index.js');
  if (!fs.existsSync(cli)) return Promise.resolve({ error: 'lighthouse is not installed: run bash tests/web/install-packages.sh' });
  // As root (a container) chromium runs only without its sandbox, as playwright starts it.
  const flags = ['--headless=new', '--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync', '--disable-default-apps'];
  const args = [cli, url, '--output=json', '--output-path=stdout', '--quiet', '--form-factor=mobile',
    '--only-categories=performance,accessibility,best-practices,seo', `--chrome-flags=${flags.join(' ')}`];
  return new Promise((resolve) => {
    execFile(process.execPath, args, { env: { ...process.env, CHROME_PATH: chromiumPath() }, maxBuffer: 64 << 20, timeout: 300000 },
      (error, stdout, stderr) => {
        if (error) {
          resolve({ error: `lighthouse failed: ${(stderr || error.message).trim().split('\n').slice(-3).join(' ')}` });
          return;
        }
        const report = JSON.parse(stdout);
        const scores = Object.fromEntries(Object.entries(report.categories).map(([id, c]) => [id, c.score]));
        const failing = Object.values(report.audits).filter((a) => a.score !== null && a.score < 0.9 && a.scoreDisplayMode === 'binary')
          .map((a) => a.id);
        resolve({ scores, blocking: report.audits['total-blocking-time'].numericValue, failing });
      });
  });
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
  const { options } = takeOptions(process.argv.slice(2), ['web', 'replay', 'part']);
  const PARTS = ['visits', 'board', 'lighthouse', 'frames'];
  if (options.part && !PARTS.includes(options.part)) throw new UsageError(`--part ${options.part}: the parts are ${PARTS.join(', ')}`);
  const runs = (part) => !options.part || options.part === part;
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
    const files = workerFileCount(web);
    const site = siteBytes(web);
    await checkThatPollingWaits(browser, server);
    if (runs('visits')) {
      console.log('\nFirst visit, network and CPU unthrottled:');
      printVisit(await firstVisit(browser, server), { aims: false, files, siteBytes: site });
      console.log('\nFirst visit, a first run (it opens on the story), network at Slow 4G (1.6 Mbit/s down, 150 ms):');
      printVisit(await firstVisit(browser, server, { network: SLOW_4G, store: null }), { aims: true, files, siteBytes: site });
      console.log('\nFirst visit, a returning player (the title), network at Slow 4G:');
      printVisit(await firstVisit(browser, server, { network: SLOW_4G }), { aims: true, files, siteBytes: site });
      const plain = await startServer({ '/': web }, 0, { plain: true });
      try {
        console.log('\nFirst visit from a server that answers no conditional request (no ETag, no Last-Modified), a first run:');
        printVisit(await firstVisit(browser, plain, { store: null }), { aims: false, files, siteBytes: site });
      } finally {
        await plain.close();
      }
    }

    if (runs('board')) console.log('\nEndless tapped as the title comes, at Slow 4G:');
    for (const ahead of runs('board') ? [true, false] : []) {
      const board = await boardWait(browser, server, { ahead });
      const own = (board.boardBytes / SLOW_4G.downloadThroughput) * 1000 + SLOW_4G.latency;
      row(`the board's first frame, ${ahead ? 'fetching ahead' : 'nothing fetched ahead'}`, `${(board.waited / 1000).toFixed(2)} s after the tap`,
        `~ its own bytes' ${(own / 1000).toFixed(2)} s (${(board.boardBytes / 1e6).toFixed(2)} MB)`, board.waited <= own * 1.5 + 1000);
    }

    if (runs('lighthouse')) console.log('\nLighthouse 12, mobile (Debian\'s chromium):');
    const audit = runs('lighthouse') ? await lighthouse(`${server.url}index.html`) : { scores: {}, skipped: true };
    if (audit.skipped) {
      // Not asked for.
    } else if (audit.error) {
      console.log(`  ${audit.error}`);
    } else {
      for (const [id, score] of Object.entries(audit.scores)) row(id, score.toFixed(2), `>= ${AIM_LIGHTHOUSE}`, score >= AIM_LIGHTHOUSE);
      row('total blocking time', `${audit.blocking.toFixed(0)} ms`, `< ${AIM_BLOCKING_MS} ms`, audit.blocking < AIM_BLOCKING_MS);
      if (audit.failing.length) console.log(`      audits that failed: ${audit.failing.join(', ')}`);
    }
    for (const rate of runs('frames') ? [1, 4] : []) {
      console.log(rate === 1 ? '\nUnthrottled CPU:' : '\nCPU slowed 4x:');
      if (rate !== 1) printVisit(await firstVisit(browser, server, { cpu: rate }), { aims: undefined, files, siteBytes: site });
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
