// The same game on both platforms: every replay gives in the page the trace the headless runner
// gives, frame for frame (only `log` may differ), and the page asks the device for a vibration at
// each chain step and Endless game over that the trace shows.
'use strict';
const path = require('path');
const { replayRuns, headlessTrace } = require('../lib/replay_runs');
const { runWebReplay } = require('../lib/web_trace');
const { compareTraces } = require('../lib/trace_compare');

// A vibration for each frame whose chain grew past its first match, and for each Endless game over.
function vibrationsOf(traceLines) {
  let count = 0;
  let before = null;
  for (const line of traceLines) {
    const game = JSON.parse(line).game;
    if (before) {
      if (game.comboNum === before.comboNum + 1 && before.comboNum >= 2) count += 1;
      if (game.gameMode === 1 && game.playState === 2 && before.playState !== 2) count += 1;
    }
    before = game;
  }
  return count;
}

module.exports = (env) =>
  replayRuns(env.replayDir).map((run) => ({
    name: `${run.name} (${run.frames} frames) gives the headless trace`,
    run: async () => {
      const context = await env.engine.newContext();
      try {
        const [expected, web] = await Promise.all([
          headlessTrace(env.platewise, run, path.join(env.tmpDir, `${run.name}.jsonl`)),
          runWebReplay(context, env.server, `replays/${path.basename(run.file)}`, run.frames, run),
        ]);
        if (expected.length !== run.frames) {
          throw new Error(`the headless runner wrote ${expected.length} frames, not ${run.frames}`);
        }
        const difference = compareTraces(expected, web.lines);
        if (difference) throw new Error(difference);
        const vibrations = vibrationsOf(expected);
        if (web.vibrations !== vibrations) {
          throw new Error(`the page asked for ${web.vibrations} vibrations, the trace shows ${vibrations}`);
        }
      } finally {
        await context.close();
      }
    },
  }));
