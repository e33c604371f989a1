// node run_tests.js --web DIR --native BUILD_DIR [--shots DIR] [--only WORD]
// Runs the browser tests of the web version against the built folder DIR in headless chromium,
// holding it against the native headless runner of BUILD_DIR, and prints a pass/fail summary.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const { launch } = require('./lib/chromium');
const { startServer } = require('./lib/static_server');

const CASE_FILES = ['title', 'same_game', 'touch', 'store', 'store_losses', 'visibility', 'offline', 'offline_copies',
  'bad_input', 'page_policy', 'gpu_loss', 'audio_unlock', 'tab_lock', 'wake_orientation', 'first_visit', 'store_persist',
  'replay_links', 'watch_gpu_loss'];

function options(argv) {
  const result = {};
  for (let i = 0; i < argv.length; i += 2) {
    if (!argv[i].startsWith('--') || i + 1 >= argv.length) throw new Error(`bad argument ${argv[i]}`);
    result[argv[i].slice(2)] = argv[i + 1];
  }
  if (!result.web || !result.native) throw new Error('usage: node run_tests.js --web DIR --native BUILD_DIR');
  return result;
}

async function main() {
  const args = options(process.argv.slice(2));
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
  const browser = await launch();
  // titleShots: the title as the title test saw it, by locale, for the tests that look for it again.
  const env = { browser, server, webDir, nativeBuild, platewise, replayDir, shotsDir, tmpDir, launch, titleShots: {} };

  const results = [];
  const started = Date.now();
  for (const file of CASE_FILES) {
    const cases = require(`./cases/${file}`)(env);
    for (const testCase of cases) {
      const name = `${file}: ${testCase.name}`;
      if (args.only && !name.includes(args.only)) continue;
      const t0 = Date.now();
      try {
        await testCase.run(env);
        results.push({ name, ok: true });
        console.log(`PASS  ${name}  (${((Date.now() - t0) / 1000).toFixed(1)} s)`);
      } catch (error) {
        results.push({ name, ok: false, message: error.message });
        console.log(`FAIL  ${name}  (${((Date.now() - t0) / 1000).toFixed(1)} s)\n      ${error.message}`);
      }
    }
  }
  await browser.close();
  await server.close();
  fs.rmSync(tmpDir, { recursive: true, force: true });

  const failed = results.filter((r) => !r.ok);
  const seconds = ((Date.now() - started) / 1000).toFixed(0);
  console.log(`\nBrowser tests: ${results.length - failed.length} passed, ${failed.length} failed in ${seconds} s` +
    ` (screenshots in ${shotsDir})`);
  for (const r of failed) console.log(`  FAILED ${r.name}`);
  process.exit(failed.length || results.length === 0 ? 1 : 0);
}

main().catch((error) => {
  console.error(`browser tests: ${error.message}`);
  process.exit(2);
});
