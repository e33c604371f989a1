// WebKitGTK as an engine of the cases, the engine of every browser on an iPhone: its MiniBrowser
// driven by WebKitWebDriver under a virtual X server. A context is a WebDriver session, a fresh
// MiniBrowser with a profile of its own, holding one page. Its window is at least 447 CSS pixels
// wide, at 1x; a W3C touch action reaches the page as a mouse pointer. The page's languages follow
// the browser's locale, so each locale has a driver of its own, its locale built in a folder of
// the run (no locale is installed on the machine). WebDriver has no console: the page's console is
// listened to from when its document has loaded.
'use strict';
const { execFileSync, spawn } = require('child_process');
const fs = require('fs');
const net = require('net');
const path = require('path');
const { EnginePage } = require('./engine_page');
const { Session, SCRIPT_TIMEOUT_MS } = require('./webdriver');
const { requireProgram } = require('./programs');

const MINIBROWSER = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';
// The narrowest window WebKitGTK makes, and a phone's height.
const WINDOW = { width: 450, height: 844 };

function freePort() {
  return new Promise((resolve, reject) => {
    const server = net.createServer();
    server.on('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

// Runs in the page after each load: keeps what the page writes to its console.
function listenToConsole() {
  if (window.__platewiseConsole) return;
  const lines = [];
  window.__platewiseConsole = lines;
  for (const [method, type] of [['log', 'log'], ['info', 'info'], ['warn', 'warning'], ['error', 'error']]) {
    const original = console[method].bind(console);
    console[method] = (...args) => {
      lines.push(`${type}: ${args.map(String).join(' ')}`);
      original(...args);
    };
  }
  window.addEventListener('error', (event) => lines.push(`pageerror: ${event.message}`));
}

class WebKitPage extends EnginePage {
  constructor(session) {
    super();
    this.session = session;
    this.failedRequests = null;
    this.earlier = [];
  }

  async keepConsole() {
    try {
      this.earlier.push(...(await this.session.execute(() => window.__platewiseConsole || [])));
    } catch (_) {
      // No document to ask.
    }
  }

  async goto(url) {
    await this.keepConsole();
    await this.session.navigate(url);
    await this.session.execute(listenToConsole);
  }

  async reload() {
    await this.keepConsole();
    await this.session.refresh();
    await this.session.execute(listenToConsole);
  }

  evaluate(fn, arg) {
    return this.session.execute(fn, arg);
  }

  async screenshot(file) {
    const png = await this.session.screenshot();
    if (file) fs.writeFileSync(file, png);
    return png;
  }

  async tap(x, y) {
    const point = { type: 'pointerMove', x: Math.round(x), y: Math.round(y), origin: 'viewport' };
    await this.session.performActions([{ type: 'pointer', id: 'finger', parameters: { pointerType: 'touch' },
      actions: [point, { type: 'pointerDown', button: 0 }, { type: 'pause', duration: 100 }, { type: 'pointerUp', button: 0 }] }]);
    await this.session.releaseActions();
  }

  async consoleLines() {
    const now = await this.session.execute(() => window.__platewiseConsole || []).catch(() => []);
    return [...this.earlier, ...now];
  }

  close() {
    return this.session.navigate('about:blank').catch(() => {});
  }
}

class WebKitContext {
  constructor(session) {
    this.session = session;
    this.page = null;
  }

  async newPage() {
    if (this.page) await this.page.close();
    this.page = new WebKitPage(this.session);
    return this.page;
  }

  close() {
    return this.session.close();
  }
}

async function startDriver(program, locale, display, tmpDir) {
  const localeDir = path.join(tmpDir, 'webkit-locales');
  const name = `${locale.replace('-', '_')}.UTF-8`;
  if (!fs.existsSync(path.join(localeDir, name))) {
    fs.mkdirSync(localeDir, { recursive: true });
    try {
      execFileSync('localedef', ['-i', locale.replace('-', '_'), '-f', 'UTF-8', path.join(localeDir, name)], { stdio: 'pipe' });
    } catch (error) {
      throw new Error(`the locale ${name} could not be built for WebKitGTK (apt package locales): ${String(error.stderr || error.message).trim()}`);
    }
  }
  const port = await freePort();
  const env = { ...process.env, DISPLAY: display, LOCPATH: localeDir, LANG: name, LC_ALL: name };
  delete env.LANGUAGE;
  const child = spawn(program, [`--port=${port}`, '--host=127.0.0.1'], { env, stdio: ['ignore', 'ignore', 'pipe'] });
  let stderr = '';
  child.stderr.on('data', (chunk) => { stderr = (stderr + chunk).slice(-2000); });
  const base = `http://127.0.0.1:${port}`;
  const end = Date.now() + 10000;
  for (;;) {
    try {
      const response = await fetch(`${base}/status`);
      if (response.ok) break;
    } catch (_) {
      // Not listening yet.
    }
    if (child.exitCode !== null || Date.now() > end) {
      throw new Error(`WebKitWebDriver did not start: ${stderr.trim() || 'no answer within 10 s'}`);
    }
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  return { base, stop: () => child.kill() };
}

async function launchWebKit({ display, tmpDir }) {
  const program = requireProgram('WebKitWebDriver', 'webkit2gtk-driver', 'WebKitWebDriver (WebKitGTK\'s WebDriver)');
  requireProgram(MINIBROWSER, 'gir1.2-webkit2-4.1', 'WebKitGTK\'s MiniBrowser');
  const drivers = new Map();
  const driverFor = async (locale) => {
    if (!drivers.has(locale)) drivers.set(locale, startDriver(program, locale, display, tmpDir));
    return drivers.get(locale);
  };
  const capabilities = {
    'webkitgtk:browserOptions': { binary: MINIBROWSER, args: ['--automation'] },
  };
  const first = await Session.start((await driverFor('en-US')).base, capabilities);
  const version = `WebKitGTK ${first.capabilities.browserVersion}`;
  await first.close();
  return {
    name: 'webkit',
    version,
    async newContext({ locale = 'en-US' } = {}) {
      const session = await Session.start((await driverFor(locale)).base, capabilities);
      await session.setTimeouts({ script: SCRIPT_TIMEOUT_MS, pageLoad: 120000 });
      await session.setWindowRect(WINDOW);
      return new WebKitContext(session);
    },
    async close() {
      for (const driver of drivers.values()) (await driver).stop();
    },
  };
}

module.exports = { launchWebKit };
