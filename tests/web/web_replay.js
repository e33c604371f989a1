// node web_replay.js REPLAY FRAMES OUT.jsonl [--clock T] [--lang ja|en] [--web DIR]
//                    [--engine chromium|webkit|firefox] [--audio-out FILE.wav]
// Plays REPLAY in the built page's test mode in one engine (chromium by default) and writes its
// trace to OUT.jsonl, one line per frame as `platewise --headless --trace` writes it, and with
// --audio-out the run's mix as `platewise --headless --audio-out` writes it (800 samples a frame).
// Builds nothing.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const { ENGINES, launchEngine, stopShared } = require('./lib/engines');
const { startServer } = require('./lib/static_server');
const { runWebReplay } = require('./lib/web_trace');
const { takeOptions, positiveInteger, UsageError } = require('./lib/cli_args');

const USAGE = 'usage: web-replay.sh REPLAY FRAMES OUT.jsonl [--clock YYYY-MM-DDTHH:MM:SS] [--lang ja|en] [--web DIR]' +
  ' [--engine chromium|webkit|firefox] [--audio-out FILE.wav]';

async function main() {
  const { positional, options } = takeOptions(process.argv.slice(2), ['clock', 'lang', 'web', 'engine', 'audio-out']);
  if (positional.length !== 3) throw new UsageError('expected REPLAY FRAMES OUT.jsonl');
  const [replay, framesText, out] = positional;
  const frames = positiveInteger(framesText, 'FRAMES');
  if (!fs.existsSync(replay)) throw new UsageError(`${replay}: no such replay file`);
  const engineName = options.engine || 'chromium';
  if (!ENGINES.includes(engineName)) throw new UsageError(`--engine ${engineName}: the engines are ${ENGINES.join(', ')}`);
  const web = options.web ? path.resolve(options.web) : path.join(__dirname, '..', '..', 'build-web', 'web');
  if (!fs.existsSync(path.join(web, 'index.html'))) {
    throw new UsageError(`${web} holds no index.html: build it with bash scripts/build-web.sh`);
  }
  const audioOut = options['audio-out'];
  const server = await startServer({ '/': web, '/replay-input/': path.dirname(path.resolve(replay)) });
  const tmpDir = fs.mkdtempSync(path.join(os.tmpdir(), 'platewise-web-replay-'));
  const shared = {};
  let engine = null;
  try {
    engine = await launchEngine(engineName, { tmpDir, shared });
    const context = await engine.newContext();
    const { lines, wav } = await runWebReplay(context, server, `replay-input/${path.basename(replay)}`, frames, {
      clock: options.clock,
      lang: options.lang,
      audio: !!audioOut,
    });
    await context.close();
    fs.writeFileSync(out, lines.map((line) => line + '\n').join(''));
    console.log(`web-replay: ${lines.length} frames of ${replay} in ${engine.version} written to ${out}`);
    if (audioOut) {
      fs.writeFileSync(audioOut, wav);
      console.log(`web-replay: the mix (${(wav.length - 44) / 4} samples) written to ${audioOut}`);
    }
  } finally {
    if (engine) await engine.close();
    stopShared(shared);
    await server.close();
    fs.rmSync(tmpDir, { recursive: true, force: true });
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
