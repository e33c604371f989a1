// Starts Debian's chromium (never a downloaded browser) through playwright-core and opens pages
// that look to the game like a phone held upright.
'use strict';
const { chromium } = require('playwright-core');
const { findOnPath } = require('./programs');

const PHONE = {
  viewport: { width: 390, height: 844 },
  deviceScaleFactor: 3,
  isMobile: true,
  hasTouch: true,
};

function chromiumPath() {
  const file = process.env.PLATEWISE_CHROMIUM || findOnPath(['chromium', 'chromium-browser']);
  if (!file) {
    throw new Error('chromium is not on PATH: install it with `bash scripts/deps.sh` (apt package chromium)');
  }
  return file;
}

// WebGL has no GPU here: SwiftShader draws it in software (slowly: a phone-sized canvas gets a
// dozen or two display frames a second on a busy machine, so the tests count frames, not seconds).
// The rest keeps the browser from reaching out to the network on its own while the tests run.
const QUIET_FLAGS = [
  '--use-angle=swiftshader',
  '--enable-unsafe-swiftshader',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
  '--no-first-run',
  '--disable-default-apps',
  '--disable-features=Translate,MediaRouter,OptimizationHints',
  '--autoplay-policy=no-user-gesture-required',
];

async function launch(extraArgs = []) {
  return chromium.launch({
    executablePath: chromiumPath(),
    headless: true,
    args: [...QUIET_FLAGS, ...extraArgs],
  });
}

async function phoneContext(browser, options = {}) {
  return browser.newContext({ ...PHONE, serviceWorkers: 'allow', ...options });
}

module.exports = { launch, phoneContext, chromiumPath, PHONE };
