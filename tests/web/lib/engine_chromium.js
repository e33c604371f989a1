// Chromium (Debian's chromium through playwright-core, chromium.js) as an engine of the cases: a
// phone at 3x with real touch events over the DevTools protocol.
'use strict';
const { launch, phoneContext } = require('./chromium');
const { DriverPage } = require('./engine_page');

class ChromiumPage extends DriverPage {
  constructor(context, raw) {
    super(raw);
    this.context = context;
    this.failedRequests = [];
    raw.on('requestfailed', (request) => this.failedRequests.push(request.url()));
  }

  screenshot(file) {
    return this.raw.screenshot(file ? { path: file } : {});
  }

  // A finger on the glass for a tenth of a second at page point (x, y), sent as touch events.
  async tap(x, y, id = 1) {
    if (!this.cdp) this.cdp = await this.context.raw.newCDPSession(this.raw);
    const touch = { x, y, id, radiusX: 4, radiusY: 4, force: 1 };
    await this.cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [touch] });
    await this.sleep(100);
    await this.cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  }
}

class ChromiumContext {
  constructor(raw) {
    this.raw = raw;
  }

  async newPage() {
    return new ChromiumPage(this, await this.raw.newPage());
  }

  close() {
    return this.raw.close();
  }
}

async function launchChromium() {
  const browser = await launch();
  return {
    name: 'chromium',
    version: `chromium ${browser.version()}`,
    raw: browser,
    launch,
    // scale: the pixel ratio, when not the phone's 3.
    async newContext({ locale, serviceWorkers = false, scale, ...options } = {}) {
      const settings = { serviceWorkers: serviceWorkers ? 'allow' : 'block', ...options };
      if (scale) settings.deviceScaleFactor = scale;
      if (locale) settings.locale = locale;
      return new ChromiumContext(await phoneContext(browser, settings));
    },
    close: () => browser.close(),
  };
}

module.exports = { launchChromium };
