// The engines the browser tests run in, by name, each behind the interface of engine_page.js:
//   engine: name, version, newContext({ locale, serviceWorkers, scale }) → context, close()
//   context: newPage() → page, close()
//   page: goto(url), reload(), evaluate(fn, arg), waitFor(fn, arg, { timeout, polling }), sleep(ms),
//         screenshot(file) → PNG bytes, tap(x, y) at CSS pixels, consoleLines(), failedRequests
//         (null where the engine cannot tell), close(), and `raw`, the engine's own object, for the
//         cases that only chromium can run.
// serviceWorkers: false keeps a page's service worker from starting where the engine can (chromium);
// elsewhere every context is a fresh profile, so a worker of one case never serves another.
'use strict';
const { launchChromium } = require('./engine_chromium');
const { launchWebKit } = require('./engine_webkit');
const { launchFirefox } = require('./engine_firefox');
const { startXvfb } = require('./xvfb');

const ENGINES = ['chromium', 'webkit', 'firefox'];

// Starts engine `name`; `shared` holds what engines share (the virtual X server), started once.
async function launchEngine(name, { tmpDir, shared }) {
  if (name === 'chromium') return launchChromium();
  if (!ENGINES.includes(name)) throw new Error(`no engine "${name}": the engines are ${ENGINES.join(', ')}`);
  if (!shared.xvfb) shared.xvfb = await startXvfb();
  const options = { display: shared.xvfb.display, tmpDir };
  return name === 'webkit' ? launchWebKit(options) : launchFirefox(options);
}

function stopShared(shared) {
  if (shared.xvfb) shared.xvfb.stop();
}

module.exports = { ENGINES, launchEngine, stopShared };
