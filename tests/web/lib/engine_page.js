// What every engine's driver gives the cases: a browser context (a fresh profile) holding a page
// that can be sent to an address, asked to run a function, waited on, photographed and touched.
// Each driver (engine_chromium.js, engine_webkit.js, engine_firefox.js) fills in the rest.
'use strict';

class EnginePage {
  // Waits until `fn(arg)`, run in the page, answers something true; `fn` must answer at once
  // (not a promise). Polls, which every engine can do the same way.
  async waitFor(fn, arg, { timeout = 20000, polling = 50 } = {}) {
    const end = Date.now() + timeout;
    for (;;) {
      let answer = null;
      try {
        answer = await this.evaluate(fn, arg);
      } catch (error) {
        // Between two documents of a reload the page cannot answer; anything else is a fault.
        if (!/navigat|context|document|destroyed|detached|unload/i.test(error.message)) throw error;
      }
      if (answer) return answer;
      if (Date.now() > end) throw new Error(`timed out after ${timeout} ms`);
      await this.sleep(polling);
    }
  }

  sleep(ms) {
    return new Promise((resolve) => setTimeout(resolve, ms));
  }
}

// Console types as the cases read them: log, info, warning, error, pageerror.
function consoleType(type) {
  return type === 'warn' ? 'warning' : type;
}

// A page of a driver whose own page object goes to addresses, reloads, runs functions and tells
// of console lines and uncaught errors by events (playwright's and puppeteer's both do).
class DriverPage extends EnginePage {
  constructor(raw) {
    super();
    this.raw = raw;
    this.lines = [];
    raw.on('console', (message) => this.lines.push(`${consoleType(message.type())}: ${message.text()}`));
    raw.on('pageerror', (error) => this.lines.push(`pageerror: ${error.message}`));
  }

  goto(url) {
    return this.raw.goto(url);
  }

  reload() {
    return this.raw.reload();
  }

  evaluate(fn, arg) {
    return this.raw.evaluate(fn, arg);
  }

  async consoleLines() {
    return this.lines.slice();
  }

  close() {
    return this.raw.close();
  }
}

module.exports = { EnginePage, DriverPage, consoleType };
