// The same game on both platforms: every replay gives in the page the trace the headless runner
// gives, frame for frame (only `log` may differ).
'use strict';
const path = require('path');
const { replayRuns, headlessTrace } = require('../lib/replay_runs');
const { runWebReplay } = require('../lib/web_trace');
const { compareTraces } = require('../lib/trace_compare');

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
      } finally {
        await context.close();
      }
    },
  }));
