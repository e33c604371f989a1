// Sound from the first tap on a phone: a touch grants a page the right to start audio only when it
// ends, and a browser may stop the page's audio at any time (a call, another app). Chromium is
// launched as a phone's browser is set up: audio only after a gesture on the page. Everything the
// test asks the page goes through DevTools' own evaluation, since playwright's counts as a gesture.
'use strict';
const { phoneContext } = require('../lib/chromium');
const { CANVAS_W, CANVAS_H } = require('../lib/page_helpers');
const { STORE_KEY, storeText, seedStorage, TITLE_STORE } = require('../lib/store');

// A point of the title where a tap starts nothing: the picture's middle, right of the buttons.
const QUIET_POINT = [860, 1500];
// The title tune is far louder than this.
const AUDIBLE = 0.01;

// Runs `expression` in the page without a user gesture and answers its value.
async function inPage(cdp, expression) {
  const { result, exceptionDetails } = await cdp.send('Runtime.evaluate', { expression, returnByValue: true, awaitPromise: true });
  if (exceptionDetails) throw new Error(`the page could not run ${expression}: ${exceptionDetails.text}`);
  return result.value;
}

async function waitFor(cdp, expression, timeout, what) {
  const end = Date.now() + timeout;
  while (!(await inPage(cdp, expression))) {
    if (Date.now() > end) throw new Error(`${what} within ${timeout} ms`);
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

const STATE = "window.platewise.audioContext ? window.platewise.audioContext.state : 'none'";

async function tap(cdp, [x, y]) {
  const rect = await inPage(cdp, "(() => { const r = document.getElementById('canvas').getBoundingClientRect(); return [r.left, r.top, r.width, r.height]; })()");
  const scale = Math.min(rect[2] / CANVAS_W, rect[3] / CANVAS_H);
  const point = { x: rect[0] + (rect[2] - CANVAS_W * scale) / 2 + x * scale, y: rect[1] + (rect[3] - CANVAS_H * scale) / 2 + y * scale, id: 1 };
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [point] });
  await new Promise((resolve) => setTimeout(resolve, 100));
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
}

// One tap, and the title tune is heard: the context runs, and the mix is not silent.
async function oneTapPlays(cdp, when) {
  await tap(cdp, QUIET_POINT);
  await waitFor(cdp, `(${STATE}) === 'running'`, 5000,
    `${when}, one tap did not start the sound (the context is ${await inPage(cdp, STATE)})`);
  await inPage(cdp, 'window.platewise.audioPeak = 0');
  await waitFor(cdp, `window.platewise.audioPeak > ${AUDIBLE}`, 5000, `${when}, the sound runs but the mix stayed silent`);
}

async function setHidden(cdp, hidden) {
  await inPage(cdp, `(() => {
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => ${hidden} });
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => '${hidden ? 'hidden' : 'visible'}' });
    document.dispatchEvent(new Event('visibilitychange'));
  })()`);
}

module.exports = (env) => [
  {
    name: 'one touch tap starts the title tune; after the sound was taken away, one tap brings it back',
    run: async () => {
      const browser = await env.launch(['--autoplay-policy=document-user-activation-required']);
      try {
        const context = await phoneContext(browser, { locale: 'en-US', serviceWorkers: 'block' });
        await seedStorage(context, env.server.url, { [STORE_KEY]: storeText(TITLE_STORE) });
        const page = await context.newPage();
        const cdp = await context.newCDPSession(page);
        await page.goto(`${env.server.url}index.html`);
        await waitFor(cdp, 'window.platewise && window.platewise.frame > 10', 20000, 'the game did not run its first frames');
        // The browser is set up as a phone's: no sound without a gesture.
        const unprompted = await inPage(cdp, '(() => { const probe = new AudioContext(); const state = probe.state; probe.close(); return state; })()');
        if (unprompted === 'running') throw new Error('chromium lets the page start audio without a gesture: the test proves nothing');
        // The audio graph is made at the start, waiting for the gesture that lets it run.
        const before = await inPage(cdp, STATE);
        if (before !== 'suspended') throw new Error(`before any gesture the page's sound is ${before}, not made and suspended`);
        await oneTapPlays(cdp, 'on the title');

        // The page hidden and shown again, and the browser holding the sound back meanwhile.
        await setHidden(cdp, true);
        await waitFor(cdp, `(${STATE}) !== 'running'`, 5000, 'hidden, the page did not stop its sound');
        await setHidden(cdp, false);
        // The page may wake its sound by itself where the browser lets it (chromium does, once
        // the page had a gesture; Safari does not): the browser then takes it again.
        await page.waitForTimeout(300);
        await inPage(cdp, 'window.platewise.audioContext.suspend()');
        await waitFor(cdp, `(${STATE}) === 'suspended'`, 5000, 'the sound could not be suspended');
        await oneTapPlays(cdp, 'after the page was hidden and shown');

        // Closed by the browser: a new context on the next tap.
        await inPage(cdp, 'window.platewise.audioContext.close()');
        await oneTapPlays(cdp, 'after the sound was closed');
        await context.close();
      } finally {
        await browser.close();
      }
    },
  },
];
