// node bench_engine.js --engine chromium|webkit|firefox|all [--web DIR] [--replay FILE]
// The web version's figures in each engine, as a phone, in the player's page (not the test mode):
// the time from navigation to the first drawn title frame of a first visit, the delay from a tap to
// the first sound, and the time of one
// game frame (the C++ work, window.platewise.frameTimes) over the Endless autoplay replay played
// into the page as pointer events. bench_web.js gives chromium's fuller figures (bytes, a slowed CPU).
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const { ENGINES, launchEngine, stopShared } = require('./lib/engines');
const { startServer } = require('./lib/static_server');
const { takeOptions, UsageError } = require('./lib/cli_args');
const { STORE_KEY, storeText, seedStorage, TITLE_STORE } = require('./lib/store');
const { readReplay, driveInPage } = require('./lib/replay_driver');

const FRAMES_AFTER_LAST_LINE = 240;
// Software WebGL cannot fill a 3x phone screen 60 times a second; at 1x the drawing keeps up and
// what is measured is the game's own work (WebKitGTK's window is 1x in any case).
const FRAME_TIME_SCALE = 1;

function percentile(sorted, p) {
  if (!sorted.length) return NaN;
  return sorted[Math.min(sorted.length - 1, Math.max(0, Math.ceil((p / 100) * sorted.length) - 1))];
}

async function firstTitleFrame(engine, server) {
  const context = await engine.newContext({ serviceWorkers: true });
  try {
    await seedStorage(context, server.url, { [STORE_KEY]: storeText(TITLE_STORE) });
    const page = await context.newPage();
    await page.goto(`${server.url}index.html`);
    await page.waitFor(() => window.platewise && (window.platewise.firstFrameDrawn || window.platewise.error), null,
      { timeout: 120000, polling: 20 });
    return await page.evaluate(() => {
      const mark = performance.getEntriesByName('platewise-first-frame')[0];
      return mark ? mark.startTime : NaN;
    });
  } finally {
    await context.close();
  }
}

// The delay from a tap to the first sound the player hears, once the page's audio has stood
// suspended (as before a phone's first gesture): the tap only resumes it. Measured from the tap's
// event to the first audio block with sound in it, and the output's own latency beside it.
const QUIET_POINT = [860, 1500];
async function tapToSound(engine, server) {
  const context = await engine.newContext({ locale: 'en-US' });
  try {
    await seedStorage(context, server.url, { [STORE_KEY]: storeText(TITLE_STORE) });
    const page = await context.newPage();
    await page.goto(`${server.url}index.html`);
    await page.waitFor(() => window.platewise && window.platewise.frame > 30 && !!window.platewise.audioContext, null, { timeout: 120000 });
    const point = await page.evaluate(async ([x, y]) => {
      await window.platewise.audioContext.suspend();
      await new Promise((resolve) => setTimeout(resolve, 300));
      window.platewise.firstSoundAt = 0;
      window.benchTapAt = 0;
      for (const type of ['pointerdown', 'touchstart', 'mousedown']) {
        window.addEventListener(type, () => { window.benchTapAt = window.benchTapAt || performance.now(); }, { capture: true });
      }
      const r = document.getElementById('canvas').getBoundingClientRect();
      const scale = Math.min(r.width / 1080, r.height / 1920);
      return [r.left + (r.width - 1080 * scale) / 2 + x * scale, r.top + (r.height - 1920 * scale) / 2 + y * scale];
    }, QUIET_POINT);
    await page.tap(point[0], point[1]);
    await page.waitFor(() => window.platewise.firstSoundAt > 0 && window.benchTapAt > 0, null, { timeout: 20000 });
    return await page.evaluate(() => {
      const context = window.platewise.audioContext;
      return { delay: window.platewise.firstSoundAt - window.benchTapAt,
        latency: 1000 * ((context.outputLatency || 0) + (context.baseLatency || 0)) };
    });
  } finally {
    await context.close();
  }
}

async function frameTimes(engine, server, replay) {
  const context = await engine.newContext({ locale: replay.lang === 'ja' ? 'ja-JP' : 'en-US', scale: FRAME_TIME_SCALE });
  try {
    await seedStorage(context, server.url, { [STORE_KEY]: storeText(replay.store) });
    const page = await context.newPage();
    await page.goto(`${server.url}index.html`);
    await page.waitFor(() => window.platewise && window.platewise.firstFrameDrawn, null, { timeout: 120000 });
    const frames = Math.max(...replay.events.map((e) => e.frame)) + FRAMES_AFTER_LAST_LINE;
    const times = await page.evaluate(driveInPage, { events: replay.events, screen: replay.screen, frames });
    const sorted = times.slice().sort((a, b) => a - b);
    return { frames: times.length, median: percentile(sorted, 50), p99: percentile(sorted, 99), max: sorted[sorted.length - 1] };
  } finally {
    await context.close();
  }
}

async function main() {
  const { options } = takeOptions(process.argv.slice(2), ['web', 'replay', 'engine']);
  const engines = !options.engine || options.engine === 'all' ? ENGINES : [options.engine];
  for (const name of engines) {
    if (!ENGINES.includes(name)) throw new UsageError(`--engine ${name}: the engines are ${ENGINES.join(', ')} (or all)`);
  }
  const web = options.web ? path.resolve(options.web) : path.join(__dirname, '..', '..', 'build-web', 'web');
  if (!fs.existsSync(path.join(web, 'index.html'))) throw new UsageError(`${web} holds no index.html: build it with bash scripts/build-web.sh`);
  const replayFile = options.replay || path.join(__dirname, '..', 'replays', 'endless_autoplay.txt');
  const replay = readReplay(replayFile);

  const server = await startServer({ '/': web });
  const tmpDir = fs.mkdtempSync(path.join(os.tmpdir(), 'platewise-bench-'));
  const shared = {};
  try {
    console.log(`Platewise's page served from ${web}; ${os.cpus().length} CPUs, load average ` +
      `${os.loadavg().map((l) => l.toFixed(1)).join(' ')} (the figures move with what else the machine runs)`);
    for (const name of engines) {
      const engine = await launchEngine(name, { tmpDir, shared });
      try {
        console.log(`\n${engine.version}:`);
        const first = await firstTitleFrame(engine, server);
        console.log(`  first drawn title frame                    ${(first / 1000).toFixed(2)} s after navigation (first visit)`);
        try {
          const sound = await tapToSound(engine, server);
          console.log(`  tap to first sound                         ${sound.delay.toFixed(0)} ms (the audio resumed; ` +
            `the output adds ${sound.latency.toFixed(0)} ms of its own)`);
        } catch (error) {
          console.log(`  tap to first sound                         not measured: ${error.message}`);
        }
        const t = await frameTimes(engine, server, replay);
        console.log(`  game frame time (${FRAME_TIME_SCALE}x), ${path.basename(replayFile).padEnd(22)} median ${t.median.toFixed(2)} ms, ` +
          `p99 ${t.p99.toFixed(2)} ms, longest ${t.max.toFixed(1)} ms over ${t.frames} frames`);
      } finally {
        await engine.close();
      }
    }
  } finally {
    stopShared(shared);
    await server.close();
    fs.rmSync(tmpDir, { recursive: true, force: true });
  }
}

main().catch((error) => {
  console.error(`bench-web: ${error.message}`);
  process.exit(error instanceof UsageError ? 2 : 1);
});
