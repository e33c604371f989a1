// node web_replay.js REPLAY FRAMES OUT.jsonl [--clock T] [--lang ja|en] [--web DIR]
// Plays REPLAY in the built page's test mode in headless chromium and writes its trace to OUT.jsonl,
// one line per frame as `platewise --headless --trace` writes it. Builds nothing.
'use strict';
const fs = require('fs');
const path = require('path');
const { launch, phoneContext } = require('./lib/chromium');
const { startServer } = require('./lib/static_server');
const { runWebReplay } = require('./lib/web_trace');
const { takeOptions, positiveInteger, UsageError } = require('./lib/cli_args');

const USAGE = 'usage: web-replay.sh REPLAY FRAMES OUT.jsonl [--clock YYYY-MM-DDTHH:MM:SS] [--lang ja|en] [--web DIR]';

async function main() {
  const { positional, options } = takeOptions(process.argv.slice(2), ['clock', 'lang', 'web']);
  if (positional.length !== 3) throw new UsageError('expected REPLAY FRAMES OUT.jsonl');
  const [replay, framesText, out] = positional;
  const frames = positiveInteger(framesText, 'FRAMES');
  if (!fs.existsSync(replay)) throw new UsageError(`${replay}: no such replay file`);
  const web = options.web ? path.resolve(options.web) : path.join(__dirname, '..', '..', 'build-web', 'web');
  if (!fs.existsSync(path.join(web, 'index.html'))) {
    throw new UsageError(`${web} holds no index.html: build it with bash scripts/build-web.sh`);
  }
  const server = await startServer({ '/': web, '/replay-input/': path.dirname(path.resolve(replay)) });
  const browser = await launch();
  try {
    const context = await phoneContext(browser, { serviceWorkers: 'block' });
    const { lines } = await runWebReplay(context, server.url, `replay-input/${path.basename(replay)}`, frames, {
      clock: options.clock,
      lang: options.lang,
    });
    fs.writeFileSync(out, lines.map((line) => line + '\n').join(''));
    console.log(`web-replay: ${lines.length} frames of ${replay} written to ${out}`);
  } finally {
    await browser.close();
    await server.close();
  }
}

main().catch((error) => {
  console.error(`web-replay: ${error.message}`);
  if (error instanceof UsageError) {
    console.error(USAGE);
    process.exit(2);
  }
  process.exit(1);
});
