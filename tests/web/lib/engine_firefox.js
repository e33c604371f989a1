// Firefox (Debian's firefox-esr) as an engine of the cases, driven by puppeteer-core over
// WebDriver BiDi. It runs in a window of a virtual X server, since headless Firefox has no WebGL;
// its Web Audio needs a sound server, so a PulseAudio of its own with a null sink runs beside it.
// A context is a BiDi user context (a fresh profile); a page is a phone at 3x whose touches are
// W3C touch actions, and whose languages are the context's locale.
'use strict';
const { spawn } = require('child_process');
const fs = require('fs');
const path = require('path');
const { DriverPage } = require('./engine_page');
const { requireProgram, MissingEngineError } = require('./programs');

const PHONE = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

function puppeteer() {
  try {
    return require('puppeteer-core');
  } catch (_) {
    throw new MissingEngineError('the npm package puppeteer-core is missing: run `bash scripts/deps.sh`');
  }
}

async function startPulse(tmpDir) {
  const program = requireProgram('pulseaudio', 'pulseaudio', 'PulseAudio (Firefox\'s sound server)');
  const dir = fs.mkdtempSync(path.join(tmpDir, 'pulse-'));
  const socket = path.join(dir, 'native');
  const child = spawn(program, ['--daemonize=no', '--exit-idle-time=-1', '-n', '--log-target=stderr',
    '--load=module-null-sink sink_name=platewise', `--load=module-native-protocol-unix socket=${socket} auth-anonymous=1`], {
    env: { ...process.env, HOME: dir, XDG_RUNTIME_DIR: dir, PULSE_RUNTIME_PATH: dir, PULSE_STATE_PATH: dir },
    stdio: ['ignore', 'ignore', 'pipe'],
  });
  let stderr = '';
  child.stderr.on('data', (chunk) => { stderr = (stderr + chunk).slice(-2000); });
  const end = Date.now() + 10000;
  while (!fs.existsSync(socket)) {
    if (child.exitCode !== null || Date.now() > end) throw new Error(`PulseAudio did not start: ${stderr.trim()}`);
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  return { server: `unix:${socket}`, stop: () => child.kill() };
}

class FirefoxPage extends DriverPage {
  constructor(raw) {
    super(raw);
    this.failedRequests = null;
  }

  screenshot(file) {
    return this.raw.screenshot(file ? { path: file } : {}).then((png) => Buffer.from(png));
  }

  // A W3C touch action: Firefox hands it to the page as touch events and touch pointers.
  tap(x, y) {
    return this.raw.mainFrame().browsingContext.performActions([{
      type: 'pointer', id: 'finger', parameters: { pointerType: 'touch' },
      actions: [{ type: 'pointerMove', x: Math.round(x), y: Math.round(y) }, { type: 'pointerDown', button: 0 },
        { type: 'pause', duration: 100 }, { type: 'pointerUp', button: 0 }],
    }]);
  }
}

class FirefoxContext {
  constructor(raw, locale, scale) {
    this.raw = raw;
    this.locale = locale;
    this.scale = scale;
  }

  async newPage() {
    const page = await this.raw.newPage();
    await page.setViewport({ ...PHONE, deviceScaleFactor: this.scale || PHONE.deviceScaleFactor });
    if (this.locale) {
      // The browser's languages are one setting for the whole browser: each page is told its
      // context's before any of its scripts runs.
      await page.evaluateOnNewDocument((tag) => {
        Object.defineProperty(navigator, 'language', { configurable: true, get: () => tag });
        Object.defineProperty(navigator, 'languages', { configurable: true, get: () => [tag] });
      }, this.locale);
    }
    return new FirefoxPage(page);
  }

  close() {
    return this.raw.close();
  }
}

async function launchFirefox({ display, tmpDir }) {
  const executablePath = requireProgram(process.env.PLATEWISE_FIREFOX || 'firefox-esr', 'firefox-esr');
  const { launch } = puppeteer();
  const pulse = await startPulse(tmpDir);
  let browser;
  try {
    browser = await launch({
      browser: 'firefox',
      executablePath,
      headless: false,
      env: { ...process.env, DISPLAY: display, PULSE_SERVER: pulse.server },
      extraPrefsFirefox: {
        'dom.w3c_touch_events.enabled': 1,
        'media.autoplay.default': 0,
        'browser.cache.disk.enable': false,
        // Frame times to the microsecond, as the other engines give them.
        'privacy.reduceTimerPrecision': false,
      },
    });
  } catch (error) {
    pulse.stop();
    throw error;
  }
  return {
    name: 'firefox',
    version: `Firefox ${(await browser.version()).replace(/^firefox\//, '')}`,
    // scale: the pixel ratio, when not the phone's 3.
    async newContext({ locale, scale } = {}) {
      return new FirefoxContext(await browser.createBrowserContext(), locale, scale);
    },
    async close() {
      await browser.close().catch(() => {});
      pulse.stop();
    },
  };
}

module.exports = { launchFirefox };
