// node run_tests.js --web DIR --native BUILD_DIR [--engine chromium|webkit|firefox|all] [--shots DIR] [--only WORD]
// Runs the browser tests of the web version against the built folder DIR in each engine (all three
// by default, one after the other), holding it against the native headless runner of BUILD_DIR,
// and prints a pass/fail summary with each engine's time. A case runs in every engine unless it
// names the engines it needs (`engines`). An engine that cannot be started fails its cases and says
// what to install.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const { ENGINES, launchEngine, stopShared } = require('./lib/engines');
const { startServer } = require('./lib/static_server');

const CASE_FILES = ['title', 'same_game', 'same_sound', 'touch', 'store', 'store_losses', 'visibility', 'offline',
  'offline_copies', 'bad_input', 'page_policy', 'gpu_loss', 'audio_unlock', 'tab_lock', 'wake_orientation', 'first_visit',
  'store_persist', 'replay_links', 'link_engines', 'watch_gpu_loss', 'stage_maker', 'page_words', 'board'];
// Case files written against playwright's own API (env.browser, env.launch, DevTools sessions):
// chromium's alone.
const CHROMIUM_CASE_FILES = new Set(['store_losses', 'offline_copies', 'page_policy', 'gpu_loss', 'audio_unlock', 'tab_lock',
  'wake_orientation', 'first_visit', 'store_persist', 'replay_links', 'watch_gpu_loss', 'page_words', 'board']);

function options(argv) {
  const result = {};
  for (let i = 0; i < argv.length; i += 2) {
    if (!argv[i].startsWith('--') || i + 1 >= argv.length) throw new Error(`bad argument ${argv[i]}`);
    result[argv[i].slice(2)] = argv[i + 1];
  }
  if (!result.web || !result.native) throw new Error('usage: node run_tests.js --web DIR --native BUILD_DIR [--engine NAME]');
  return result;
}

function enginesOf(text) {
  if (!text || text === 'all') return ENGINES;
  const names = text.split(',');
  for (const name of names) {
    if (!ENGINES.includes(name)) throw new Error(`--engine ${name}: the engines are ${ENGINES.join(', ')} (or all)`);
  }
  return names;
}

async function main() {
  const args = options(process.argv.slice(2));
  const engines = enginesOf(args.engine);
  const webDir = path.resolve(args.web);
  const nativeBuild = path.resolve(args.native);
  const replayDir = path.resolve(__dirname, '..', 'replays');
  if (!fs.existsSync(path.join(webDir, 'index.html'))) throw new Error(`${webDir} holds no index.html`);
  const platewise = path.join(nativeBuild, 'app', 'platewise');
  if (!fs.existsSync(platewise)) throw new Error(`${platewise} is missing: build the native game first`);
  const shotsDir = path.resolve(args.shots || path.join(path.dirname(webDir), 'browser-shots'));
  fs.mkdirSync(shotsDir, { recursive: true });
  const tmpDir = fs.mkdtempSync(path.join(os.tmpdir(), 'platewise-web-'));

  const server = await startServer({ '/': webDir, '/replays/': replayDir });
  // titleShots: the title as the title test saw it, by locale, for the tests that look for it again
  // (of the engine running); mixes: each engine's mix, to be held against the others'.
  const env = { server, webDir, nativeBuild, platewise, replayDir, shotsDir, tmpDir, titleShots: {}, mixes: {} };
  const shared = {};
  const results = [];
  const times = [];
  const started = Date.now();
  try {
    for (const engineName of engines) {
      const engineStart = Date.now();
      const cases = [];
      env.titleShots = {};
      for (const file of CASE_FILES) {
        for (const testCase of require(`./cases/${file}`)(env)) {
          const name = `${engineName} ${file}: ${testCase.name}`;
          if (args.only && !name.includes(args.only)) continue;
          const engines = testCase.engines || (CHROMIUM_CASE_FILES.has(file) ? ['chromium'] : null);
          if (engines && !engines.includes(engineName)) continue;
          cases.push({ name, run: testCase.run });
        }
      }
      if (!cases.length) continue;
      try {
        env.engine = await launchEngine(engineName, { tmpDir, shared });
        // What the chromium-only cases drive directly.
        env.browser = env.engine.raw;
        env.launch = env.engine.launch;
        console.log(`== ${env.engine.version}`);
      } catch (error) {
        const message = `${engineName} could not be started: ${error.message}`;
        console.log(`FAIL  ${message}`);
        results.push({ name: `${engineName}: the engine starts`, ok: false, message });
        continue;
      }
      for (const testCase of cases) {
        const t0 = Date.now();
        try {
          await testCase.run(env);
          results.push({ name: testCase.name, ok: true });
          console.log(`PASS  ${testCase.name}  (${((Date.now() - t0) / 1000).toFixed(1)} s)`);
        } catch (error) {
          results.push({ name: testCase.name, ok: false, message: error.message });
          console.log(`FAIL  ${testCase.name}  (${((Date.now() - t0) / 1000).toFixed(1)} s)\n      ${error.message}`);
        }
      }
      await env.engine.close();
      env.engine = null;
      times.push(`${engineName} ${((Date.now() - engineStart) / 1000).toFixed(0)} s`);
    }
  } finally {
    stopShared(shared);
    await server.close();
    fs.rmSync(tmpDir, { recursive: true, force: true });
  }

  const failed = results.filter((r) => !r.ok);
  const seconds = ((Date.now() - started) / 1000).toFixed(0);
  console.log(`\nBrowser tests: ${results.length - failed.length} passed, ${failed.length} failed in ${seconds} s` +
    ` (${times.length ? `${times.join(', ')}; ` : ''}screenshots in ${shotsDir})`);
  for (const r of failed) console.log(`  FAILED ${r.name}`);
  process.exit(failed.length || results.length === 0 ? 1 : 0);
}

main().catch((error) => {
  console.error(`browser tests: ${error.message}`);
  process.exit(2);
});
