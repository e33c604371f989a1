// What the browser tests do to the game's page, in any engine (engine_page.js): open it, wait for
// its frames, find a point of the game's canvas on the screen, touch it, hide it. The cases that
// run in chromium alone may hand in playwright's own page instead (`raw`), and get what they got
// before there were other engines.
'use strict';

function isPlaywrightPage(page) {
  return typeof page.waitFor !== 'function';
}

// Waits until `fn(arg)` in the page answers something true.
function waitInPage(page, fn, arg, options) {
  return isPlaywrightPage(page) ? page.waitForFunction(fn, arg, options) : page.waitFor(fn, arg, options);
}

// Console lines and uncaught errors of a playwright page, for the failure messages.
function watchConsole(page) {
  const lines = [];
  page.on('console', (message) => lines.push(`${message.type()}: ${message.text()}`));
  page.on('pageerror', (error) => lines.push(`pageerror: ${error.message}`));
  return lines;
}

// The game's canvas in its own units; the page letterboxes it into the viewport.
const CANVAS_W = 1080;
const CANVAS_H = 1920;

async function messageText(page) {
  return page.evaluate(() => {
    const element = document.getElementById('message');
    if (!element) return '';
    const style = getComputedStyle(element);
    const shown = style.display !== 'none' && style.visibility !== 'hidden';
    return shown ? element.textContent.trim() : '';
  });
}

// Waits until the page has drawn its first frame; fails with what the page said when it shows a
// message or reports an error instead.
async function waitForFirstFrame(page, timeout = 30000) {
  try {
    await waitInPage(
      page,
      () => {
        const p = window.platewise;
        const m = document.getElementById('message');
        return (p && (p.firstFrameDrawn || p.error)) || (m && m.textContent.trim() !== '');
      },
      null,
      { timeout, polling: 50 },
    );
  } catch (_) {
    throw new Error(`no frame was drawn within ${timeout} ms`);
  }
  // A notice (a store loss, say) may come before the first frame of a game that plays on under
  // it: only a page that shows a message and then draws nothing for a while has not started.
  try {
    await waitInPage(page, () => !!(window.platewise && (window.platewise.firstFrameDrawn || window.platewise.error)),
      null, { timeout: 8000, polling: 50 });
  } catch (_) {
    // No frame after the message: told below.
  }
  const state = await page.evaluate(() => ({
    drawn: !!(window.platewise && window.platewise.firstFrameDrawn),
    error: (window.platewise && window.platewise.error) || null,
  }));
  const message = await messageText(page);
  if (!state.drawn) throw new Error(`the game did not start: ${state.error || message}`);
}

async function openGame(context, url) {
  const page = await context.newPage();
  const consoleLines = isPlaywrightPage(page) ? watchConsole(page) : undefined;
  await page.goto(url);
  await waitForFirstFrame(page);
  return { page, consoleLines };
}

async function frameCount(page) {
  return page.evaluate(() => (window.platewise ? window.platewise.frame : 0));
}

// Waits until `count` more game frames have run.
async function waitFrames(page, count, timeout = 30000) {
  const start = await frameCount(page);
  await waitInPage(page, (target) => window.platewise.frame >= target, start + count, { timeout, polling: 16 });
}

// The page point (CSS pixels) of canvas point (x, y), y down from the canvas's top, through the
// letterbox that fits the 9:16 canvas into the element.
async function pagePoint(page, x, y) {
  const rect = await page.evaluate(() => {
    const r = document.querySelector('canvas').getBoundingClientRect();
    return { left: r.left, top: r.top, width: r.width, height: r.height };
  });
  const scale = Math.min(rect.width / CANVAS_W, rect.height / CANVAS_H);
  return {
    x: rect.left + (rect.width - CANVAS_W * scale) / 2 + x * scale,
    y: rect.top + (rect.height - CANVAS_H * scale) / 2 + y * scale,
  };
}

// A tap at canvas point (x, y): a finger where the engine has touch, else the pointer it has. On a
// playwright page: touchTap(page, cdp, x, y, id), a finger through the DevTools protocol session.
async function touchTap(page, ...args) {
  if (typeof args[0] === 'object') {
    const [cdp, x, y, id = 1] = args;
    const point = await pagePoint(page, x, y);
    const touch = { x: point.x, y: point.y, id, radiusX: 4, radiusY: 4, force: 1 };
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [touch] });
    await new Promise((resolve) => setTimeout(resolve, 100));
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    return;
  }
  const [x, y] = args;
  const point = await pagePoint(page, x, y);
  await page.tap(point.x, point.y);
}

// Makes the page hidden or shown again as a phone does when the player leaves for another app: a
// page under test is never hidden by itself, so its visibility is overridden and announced.
async function setHidden(page, hidden) {
  await page.evaluate((value) => {
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => value });
    Object.defineProperty(document, 'visibilityState', {
      configurable: true,
      get: () => (value ? 'hidden' : 'visible'),
    });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
}

// The page's size in CSS pixels and its device pixel ratio.
async function viewport(page) {
  return page.evaluate(() => ({ width: innerWidth, height: innerHeight, ratio: devicePixelRatio }));
}

module.exports = {
  isPlaywrightPage,
  watchConsole,
  waitInPage,
  CANVAS_W,
  CANVAS_H,
  messageText,
  waitForFirstFrame,
  openGame,
  frameCount,
  waitFrames,
  pagePoint,
  touchTap,
  setHidden,
  viewport,
};
