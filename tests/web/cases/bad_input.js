// What the player sees when the browser lacks something the game needs: a plain message on the
// page that says what is missing, never a blank or frozen page. Chromium's alone: it is spoiled
// through playwright's launch flags, request routes and init scripts.
'use strict';
const { phoneContext } = require('../lib/chromium');
const { watchConsole, messageText, waitFrames } = require('../lib/page_helpers');
const { STORE_KEY, storeText, seedStorage, TITLE_STORE } = require('../lib/store');

async function shownMessage(page, timeout = 15000) {
  try {
    await page.waitForFunction(
      () => {
        const m = document.getElementById('message');
        return m && m.textContent.trim() !== '' && getComputedStyle(m).display !== 'none';
      },
      null,
      { timeout, polling: 100 },
    );
  } catch (_) {
    throw new Error(`no message was shown within ${timeout} ms`);
  }
  return messageText(page);
}

// Each case: how the browser is spoiled, what the message must mention, whether the game still runs.
const CASES = [
  {
    name: 'a browser without WebGL',
    args: ['--disable-webgl', '--disable-3d-apis'],
    says: /webgl|graphics|draw/i,
  },
  {
    name: 'a failed download of the game\'s script',
    route: /\/platewise\.js(\?|$)/,
    says: /platewise\.js.*download/i,
  },
  {
    name: 'a failed download of the .wasm',
    route: /\.wasm(\?|$)/,
    says: /download|load|network|connection/i,
  },
  {
    name: 'a failed download of a picture page',
    route: /atlas_\d+\.[a-z]+(\?|$)/,
    says: /picture|image|download|load/i,
  },
  {
    name: 'storage refused',
    init: () => {
      Object.defineProperty(window, 'localStorage', {
        configurable: true,
        get() {
          throw new DOMException('The operation is insecure.', 'SecurityError');
        },
      });
    },
    says: /stor|record|sav/i,
    keepsRunning: true,
  },
];

// A sound whose file is damaged: the page names it on the console and the game plays on, the
// title's tune (decoded before the start) as much as a sound decoded after the first frame.
const damagedSounds = (env) => ({
  name: 'sounds that cannot be decoded: each named on the console, and the game plays on',
  engines: ['chromium'],
  run: async () => {
    const list = JSON.parse(require('fs').readFileSync(require('path').join(env.webDir, 'web-assets.json'), 'utf8'));
    const damaged = [list.sounds.find((s) => s.start), list.sounds.find((s) => !s.start)];
    const context = await phoneContext(env.engine.raw, { serviceWorkers: 'block' });
    try {
      await seedStorage(context, env.server.url, { [STORE_KEY]: storeText(TITLE_STORE) });
      const page = await context.newPage();
      const consoleLines = watchConsole(page);
      for (const sound of damaged) {
        await page.route(`**/${sound.file}`, (route) => route.fulfill({ status: 200, contentType: 'audio/ogg', body: 'OggS, but not really' }));
      }
      await page.goto(`${env.server.url}index.html`);
      await page.waitForFunction(() => window.platewise && (window.platewise.firstFrameDrawn || window.platewise.error), null, { timeout: 20000 });
      // The later sounds are decoded in the first frames' spare time.
      await waitFrames(page, 60, 20000);
      for (const sound of damaged) {
        if (!consoleLines.some((line) => line.startsWith('error') && line.includes(sound.name) && /decode/.test(line))) {
          throw new Error(`no console error names the damaged sound ${sound.name}: ${consoleLines.slice(-5).join(' | ')}`);
        }
      }
      const message = await messageText(page);
      if (message) throw new Error(`the page shows "${message}" for a damaged sound`);
    } finally {
      await context.close();
    }
  },
});

module.exports = (env) => [damagedSounds(env)].concat(
  CASES.map((spoil) => ({
    name: `${spoil.name}: a plain message on the page`,
    engines: ['chromium'],
    run: async () => {
      const browser = spoil.args ? await env.engine.launch(spoil.args) : env.engine.raw;
      const context = await phoneContext(browser, { serviceWorkers: 'block' });
      try {
        if (!spoil.init) await seedStorage(context, env.server.url, { [STORE_KEY]: storeText(TITLE_STORE) });
        if (spoil.init) await context.addInitScript(spoil.init);
        const page = await context.newPage();
        const consoleLines = watchConsole(page);
        if (spoil.route) await page.route(spoil.route, (route) => route.abort('connectionfailed'));
        await page.goto(`${env.server.url}index.html`);
        const message = await shownMessage(page).catch((error) => {
          throw new Error(`${error.message}; console: ${consoleLines.slice(-5).join(' | ')}`);
        });
        if (!spoil.says.test(message)) throw new Error(`the message does not say what is missing: "${message}"`);
        const visible = await page.evaluate(() => {
          const r = document.getElementById('message').getBoundingClientRect();
          return r.width > 0 && r.height > 0 && r.bottom > 0 && r.top < innerHeight;
        });
        if (!visible) throw new Error(`the message "${message}" is not on the screen`);
        if (spoil.keepsRunning) {
          await waitFrames(page, 30, 10000).catch(() => {
            throw new Error(`the game does not run on after the message "${message}"`);
          });
        }
      } finally {
        await context.close();
        if (spoil.args) await browser.close();
      }
    },
  })));
