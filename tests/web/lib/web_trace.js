// Runs a replay in the page's test mode and collects the trace it hands out, in any engine (see
// engine_page.js), and the run's mix when asked.
'use strict';
const { waitInPage, watchConsole, isPlaywrightPage } = require('./page_helpers');

let uploadCount = 0;

function testUrl(baseUrl, replayPath, frames, { clock, lang, audioTo } = {}) {
  const query = new URLSearchParams({ test: '1', replay: replayPath, frames: String(frames) });
  if (clock) query.set('clock', clock);
  if (lang) query.set('lang', lang);
  if (audioTo) {
    query.set('audio', '1');
    query.set('audioTo', audioTo);
  }
  return `${baseUrl}index.html?${query}`;
}

// The page's own message when it has one, so a failure says what the page said.
async function pageState(page) {
  return page.evaluate(() => {
    const p = window.platewise || {};
    const message = document.getElementById('message');
    return {
      done: !!p.done,
      error: p.error || null,
      frame: p.frame || 0,
      message: message ? message.textContent.trim() : '',
    };
  });
}

async function waitForRun(page, frames) {
  // Frames run back to back; even a slow machine runs a frame in a few milliseconds.
  const timeout = 30000 + frames * 15;
  try {
    await waitInPage(page, () => window.platewise && (window.platewise.done || window.platewise.error), null, {
      timeout,
      polling: 100,
    });
  } catch (error) {
    const state = await pageState(page).catch(() => ({}));
    throw new Error(
      `the test run did not finish within ${timeout} ms (frame ${state.frame}, message "${state.message || ''}")`,
    );
  }
  const state = await pageState(page);
  if (state.error) throw new Error(`the page failed: ${state.error}`);
  return state;
}

async function readTraceLines(page) {
  const count = await page.evaluate(() => window.platewise.traceLines.length);
  const lines = [];
  const chunk = 400;
  for (let start = 0; start < count; start += chunk) {
    const text = await page.evaluate(
      ([from, to]) => window.platewise.traceLines.slice(from, to).join('\n'),
      [start, start + chunk],
    );
    lines.push(...text.split('\n'));
  }
  return lines;
}

// Opens the test URL in a fresh page of `context` and returns the trace lines, one per frame, and
// with `options.audio` the run's mix as WAV bytes (sent by the page to `server`).
async function runWebReplay(context, server, replayPath, frames, options = {}) {
  const page = await context.newPage();
  // A chromium-only case may hand in playwright's own context, whose pages keep no console lines.
  if (isPlaywrightPage(page)) {
    const lines = watchConsole(page);
    page.consoleLines = async () => lines;
  }
  const upload = options.audio ? `mix-${process.pid}-${++uploadCount}.wav` : null;
  try {
    await page.goto(testUrl(server.url, replayPath, frames, { ...options, audioTo: upload && `upload/${upload}` }));
    await waitForRun(page, frames);
    const result = {
      lines: await readTraceLines(page),
      console: await page.consoleLines(),
      // The game's wishes for a vibration (platewise_library.js counts each).
      vibrations: await page.evaluate(() => window.platewise.vibrations),
    };
    if (upload) {
      result.wav = server.uploads.get(upload);
      server.uploads.delete(upload);
      if (!result.wav) throw new Error('the page finished without sending its mix');
    }
    return result;
  } catch (error) {
    const lines = await page.consoleLines().catch(() => []);
    if (lines.length) error.message += `\n    console:\n      ${lines.slice(-10).join('\n      ')}`;
    throw error;
  } finally {
    await page.close();
  }
}

module.exports = { runWebReplay, testUrl, waitForRun, readTraceLines, pageState };
