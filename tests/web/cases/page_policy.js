// The page runs under a strict content security policy: the game's own scripts and code run, with
// no violation reported, and whatever is not the game's own is refused.
'use strict';
const fs = require('fs');
const path = require('path');
const { phoneContext } = require('../lib/chromium');
const { startServer } = require('../lib/static_server');
const { openGame, waitFrames, messageText, touchTap } = require('../lib/page_helpers');
const { STORE_KEY, storeText, seedStorage, TITLE_STORE } = require('../lib/store');
const { ENDLESS_BUTTON } = require('../lib/layout');
const { waitUntilKept } = require('../lib/service_worker');
const { testUrl, waitForRun } = require('../lib/web_trace');

// Every violation the page's policy reports, from before the page's first script.
function recordViolations() {
  window.policyViolationsForTest = [];
  document.addEventListener('securitypolicyviolation', (event) => {
    window.policyViolationsForTest.push({ directive: event.effectiveDirective, blocked: event.blockedURI });
  });
}

async function violations(page) {
  return page.evaluate(() => window.policyViolationsForTest);
}

// What a page might be made to run or load that is not the game's: each must be refused, and the
// refusal reported under its directive. `foreign` is a script's address on another origin.
const PROBES = [
  {
    name: 'an inline script',
    directive: 'script-src-elem',
    probe: () => {
      const script = document.createElement('script');
      script.textContent = 'window.probeRanForTest = true;';
      document.body.appendChild(script);
    },
  },
  {
    name: 'a script from another origin',
    directive: 'script-src-elem',
    probe: (foreign) => {
      const script = document.createElement('script');
      script.src = foreign;
      document.body.appendChild(script);
    },
  },
  {
    name: 'an event handler attribute',
    directive: 'script-src-attr',
    probe: () => {
      const button = document.createElement('button');
      button.setAttribute('onclick', 'window.probeRanForTest = true;');
      document.body.appendChild(button);
      button.click();
      button.remove();
    },
  },
  {
    name: 'eval',
    directive: 'script-src',
    // Later, from the page's own task: the test's own evaluation is exempt from the policy.
    probe: () => {
      setTimeout(() => {
        try {
          window.eval('window.probeRanForTest = true;');
        } catch (_) {
          // refused
        }
      }, 0);
    },
  },
  {
    name: 'a plug-in object',
    directive: 'object-src',
    probe: (foreign) => {
      const object = document.createElement('object');
      object.data = foreign;
      document.body.appendChild(object);
    },
  },
  {
    name: 'an inline style element',
    directive: 'style-src-elem',
    probe: () => {
      const style = document.createElement('style');
      style.textContent = 'body { background: rgb(1, 2, 3) !important; }';
      document.head.appendChild(style);
    },
  },
  {
    name: 'a style attribute',
    directive: 'style-src-attr',
    probe: () => {
      const note = document.createElement('p');
      note.setAttribute('style', 'color: rgb(1, 2, 3)');
      document.body.appendChild(note);
    },
  },
  {
    name: 'a base address',
    directive: 'base-uri',
    probe: (foreign) => {
      const base = document.createElement('base');
      base.href = new URL('/', foreign).href;
      document.head.appendChild(base);
    },
  },
];

module.exports = (env) => [
  {
    name: 'the game plays under the page\'s policy and none of it is refused',
    run: async () => {
      const context = await phoneContext(env.browser, { serviceWorkers: 'allow' });
      try {
        await context.addInitScript(recordViolations);
        await seedStorage(context, env.server.url, { [STORE_KEY]: storeText(TITLE_STORE) });
        const { page, consoleLines } = await openGame(context, `${env.server.url}index.html`);
        const policy = await page.evaluate(() => {
          const meta = document.querySelector('meta[http-equiv="Content-Security-Policy"]');
          return meta ? meta.content : '';
        });
        if (!policy) throw new Error('the page declares no content security policy');
        const cdp = await context.newCDPSession(page);
        await waitFrames(page, 10);
        await touchTap(page, cdp, ...ENDLESS_BUTTON);
        await waitFrames(page, 40);
        // The offline copy's worker is one of the page's scripts too.
        await waitUntilKept(page);
        const message = await messageText(page);
        if (message) throw new Error(`under the policy the page says "${message}"`);
        const refused = await violations(page);
        const logged = consoleLines.filter((line) => /content security policy/i.test(line));
        if (refused.length || logged.length) {
          throw new Error(`the policy refused the game's own: ${JSON.stringify(refused)} ${logged.join(' | ')}`);
        }
      } finally {
        await context.close();
      }
    },
  },
  {
    name: 'a test run fetches its replay under the page\'s policy',
    run: async () => {
      const context = await phoneContext(env.browser, { serviceWorkers: 'block' });
      try {
        await context.addInitScript(recordViolations);
        const page = await context.newPage();
        await page.goto(testUrl(env.server.url, 'replays/story_two_taps.txt', 60));
        await waitForRun(page, 60);
        const refused = await violations(page);
        if (refused.length) throw new Error(`the policy refused part of a test run: ${JSON.stringify(refused)}`);
      } finally {
        await context.close();
      }
    },
  },
  {
    name: 'whatever is not the game\'s own is refused',
    run: async () => {
      const foreignDir = path.join(env.tmpDir, 'foreign');
      fs.mkdirSync(foreignDir, { recursive: true });
      fs.writeFileSync(path.join(foreignDir, 'probe.js'), 'window.probeRanForTest = true;\n');
      fs.writeFileSync(path.join(foreignDir, 'index.html'), '<!DOCTYPE html><title>another site</title>\n');
      const foreignServer = await startServer({ '/': foreignDir });
      const context = await phoneContext(env.browser, { serviceWorkers: 'block' });
      try {
        await context.addInitScript(recordViolations);
        await seedStorage(context, env.server.url, { [STORE_KEY]: storeText(TITLE_STORE) });
        const { page } = await openGame(context, `${env.server.url}index.html`);
        const baseBefore = await page.evaluate(() => document.baseURI);
        const faults = [];
        for (const { name, directive, probe } of PROBES) {
          await page.evaluate(() => {
            window.policyViolationsForTest = [];
            window.probeRanForTest = false;
          });
          await page.evaluate(probe, `${foreignServer.url}probe.js`);
          await page.waitForTimeout(300);
          const state = await page.evaluate(() => ({ ran: window.probeRanForTest, base: document.baseURI }));
          const reported = (await violations(page)).map((v) => v.directive);
          if (state.ran) faults.push(`${name} ran`);
          if (state.base !== baseBefore) faults.push(`${name} moved the page's base to ${state.base}`);
          if (!reported.includes(directive)) faults.push(`${name} was not refused under ${directive} (${reported})`);
        }
        if (faults.length) throw new Error(faults.join('; '));
        await waitFrames(page, 10);
      } finally {
        await context.close();
        await foreignServer.close();
      }
    },
  },
];
