// The same sound in every engine: the page decodes its sounds with its own code, so a replay's mix
// (frame-locked, as `platewise --headless --audio-out` writes it) is the same bytes whichever engine
// plays it, and near the headless runner's, which mixes the WAV files the Ogg Vorbis ones were
// made from.
'use strict';
const { execFile } = require('child_process');
const crypto = require('crypto');
const fs = require('fs');
const path = require('path');
const { promisify } = require('util');
const { replayRuns } = require('../lib/replay_runs');
const { runWebReplay } = require('../lib/web_trace');

// A replay with the title's tune, a game's tune and its effects.
const REPLAY = 'endless_mission';
const SAMPLES_PER_FRAME = 800;
// How near the page's mix must be to the native one: the lossy files' error, well above what a
// wrong, missing or shifted sound gives (about 0 dB or less).
const MIN_SNR_DB = 15;

function samplesOf(wav) {
  return new Int16Array(wav.buffer, wav.byteOffset + 44, (wav.length - 44) >> 1);
}

function snrDb(reference, test) {
  let signal = 0;
  let error = 0;
  for (let i = 0; i < reference.length; ++i) {
    signal += reference[i] * reference[i];
    error += (reference[i] - test[i]) ** 2;
  }
  return error === 0 ? Infinity : 10 * Math.log10(signal / error);
}

async function headlessMix(env, run) {
  const file = path.join(env.tmpDir, `${run.name}-native.wav`);
  if (!fs.existsSync(file)) {
    const args = ['--headless', '--frames', String(run.frames), '--replay', run.file, '--audio-out', file];
    if (run.clock) args.push('--clock', run.clock);
    if (run.lang) args.push('--lang', run.lang);
    await promisify(execFile)(env.platewise, args);
  }
  return fs.readFileSync(file);
}

module.exports = (env) => {
  const run = replayRuns(env.replayDir).find((r) => r.name === REPLAY);
  return [
    {
      name: `the mix of ${REPLAY} is frame-locked, near the headless one, and byte for byte every other engine's`,
      run: async () => {
        const context = await env.engine.newContext();
        let web;
        try {
          web = await runWebReplay(context, env.server, `replays/${path.basename(run.file)}`, run.frames, { ...run, audio: true });
        } finally {
          await context.close();
        }
        const wav = web.wav;
        const file = path.join(env.shotsDir, `mix-${REPLAY}-${env.engine.name}.wav`);
        fs.writeFileSync(file, wav);
        const native = await headlessMix(env, run);
        if (wav.length !== native.length || !wav.subarray(0, 44).equals(native.subarray(0, 44))) {
          throw new Error(`the page's mix is ${wav.length} bytes, the headless one ${native.length} ` +
            `(${run.frames} frames of ${SAMPLES_PER_FRAME} stereo samples are ${44 + run.frames * SAMPLES_PER_FRAME * 4})`);
        }
        const snr = snrDb(samplesOf(native), samplesOf(wav));
        if (!(snr >= MIN_SNR_DB)) throw new Error(`the page's mix is far from the headless one: ${snr.toFixed(1)} dB signal to difference`);
        const digest = crypto.createHash('sha256').update(wav).digest('hex');
        env.mixes = env.mixes || {};
        env.mixes[env.engine.name] = { digest, file };
        for (const [engine, other] of Object.entries(env.mixes)) {
          if (other.digest !== digest) {
            throw new Error(`the mix differs from ${engine}'s: compare ${file} with ${other.file}`);
          }
        }
        console.log(`      ${env.engine.name}: sha256 ${digest.slice(0, 16)}, ${snr.toFixed(1)} dB from the headless mix; ` +
          `the same as ${Object.keys(env.mixes).join(', ')}`);
      },
    },
  ];
};
