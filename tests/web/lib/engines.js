// The engines the browser tests run in, by name, each behind the interface of engine_page.js.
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
