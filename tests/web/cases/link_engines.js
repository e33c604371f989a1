// Links in every engine: the page judges each link of the shared table (tests/app/link_cases.txt)
// as the headless runner does, and a link that unpacks far past the bound (half a gigabyte) is refused at it
// without the browser's memory growing more than for a link as long that does not unpack.
'use strict';
const zlib = require('zlib');
const { waitInPage } = require('../lib/page_helpers');
const { sharedLinkCases, browserMemory } = require('../lib/link_cases');

// The link's verdict: watched (its length known) or refused (the page's error).
async function verdict(page, timeout) {
  try {
    await waitInPage(page, () => !!(window.platewise && (window.platewise.error || (window.platewise.watch && window.platewise.watch.length > 0))),
      null, { timeout, polling: 100 });
  } catch (_) {
    throw new Error(`the link was neither watched nor refused within ${timeout} ms`);
  }
  return page.evaluate(() => window.platewise.error || '');
}

// `blocks` × 16 MiB of newlines, packed in pieces so that the test's own memory stays small: half a
// gigabyte is a link of 0.7 M characters (Firefox opens no address longer than 1 MB).
async function bombLink(blocks) {
  const packer = zlib.createDeflateRaw({ level: 9 });
  const parts = [];
  packer.on('data', (d) => parts.push(d));
  const done = new Promise((resolve) => packer.on('end', resolve));
  const block = Buffer.alloc(1 << 24, 10);
  for (let i = 0; i < blocks; ++i) packer.write(block);
  packer.end();
  await done;
  return '#watch=' + Buffer.concat(parts).toString('base64url');
}

module.exports = (env) => [
  {
    name: 'the page judges every link of the shared table as the headless runner does',
    run: async () => {
      const context = await env.engine.newContext({ locale: 'en-US' });
      try {
        for (const c of sharedLinkCases()) {
          const page = await context.newPage();
          await page.goto(`${env.server.url}index.html${c.hash}`);
          const error = await verdict(page, 30000);
          if (c.expected === 'plays' && error) throw new Error(`${c.name}: refused (${error})`);
          if (c.expected !== 'plays' && !error.includes(c.expected.slice('refused:'.length))) {
            throw new Error(`${c.name}: ${error ? `refused with "${error}"` : 'watched'}, not ${c.expected}`);
          }
          await page.close();
        }
      } finally {
        await context.close();
      }
    },
  },
  {
    name: 'a link that unpacks far past the bound is refused without costing the page more than 20 MB',
    run: async () => {
      // Half a gigabyte; in Firefox 64 MiB, still thirty times the bound, because a 0.7 MB address
      // can stall Firefox's remote protocol for minutes on a two-core machine.
      const mebibytes = env.engine.name === 'firefox' ? 64 : 512;
      const bomb = await bombLink(mebibytes / 16);
      const context = await env.engine.newContext({ locale: 'en-US' });
      try {
        // What the browser grows by while a page opens on a link and refuses it. A link as long
        // whose data does not unpack at all is the measure of the page's own: its start and its
        // address.
        const growth = async (hash, says) => {
          const page = await context.newPage();
          await new Promise((resolve) => setTimeout(resolve, 300));
          const before = browserMemory();
          let peak = before;
          const sampler = setInterval(() => { peak = Math.max(peak, browserMemory()); }, 20);
          try {
            await page.goto(`${env.server.url}index.html${hash}`);
            const error = await verdict(page, 60000);
            if (!says.test(error)) throw new Error(`the link was not refused as it should be: "${error}"`);
            await new Promise((resolve) => setTimeout(resolve, 300));
          } finally {
            clearInterval(sampler);
          }
          await page.close();
          return (Math.max(peak, browserMemory()) - before) / (1 << 20);
        };
        const own = await growth('#watch=' + '_'.repeat(bomb.length - 7), /does not unpack/);
        const unpacking = await growth(bomb, /more than 1 MB/);
        console.log(`      a link of ${bomb.length} characters unpacking to ${mebibytes} MiB: the browser grew by ` +
          `${unpacking.toFixed(1)} MB, ${own.toFixed(1)} MB for a link as long that does not unpack`);
        if (unpacking - own > 20) throw new Error(`the link cost the page ${(unpacking - own).toFixed(1)} MB more than its own`);
      } finally {
        await context.close();
      }
    },
  },
];
