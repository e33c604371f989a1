// The runs that the web page and the headless runner must agree on: every replay of tests/replays,
// a few seconds past its last touch, at a fixed clock and language where the replay names none.
'use strict';
const { execFile } = require('child_process');
const fs = require('fs');
const path = require('path');
const { promisify } = require('util');

const DEFAULT_CLOCK = '2024-05-17T12:00:00';
const DEFAULT_LANG = 'ja';
const FRAMES_AFTER_LAST_LINE = 240;

function replayRun(file) {
  const text = fs.readFileSync(file, 'utf8');
  const lines = text.split('\n').map((line) => line.replace(/#.*/, '').trim());
  const frames = lines.filter((line) => /^\d+\s/.test(line)).map((line) => Number(line.split(/\s+/)[0]));
  const run = { file, name: path.basename(file, '.txt'), frames: Math.max(0, ...frames) + FRAMES_AFTER_LAST_LINE };
  // Without these the headless runner would follow the machine's clock and locale, the page the
  // browser's: fixed here so that both play the same game.
  if (!lines.some((line) => line.startsWith('clock '))) run.clock = DEFAULT_CLOCK;
  if (!lines.some((line) => line.startsWith('lang '))) run.lang = DEFAULT_LANG;
  return run;
}

function replayRuns(replayDir) {
  return fs
    .readdirSync(replayDir)
    .filter((name) => name.endsWith('.txt'))
    .sort()
    .map((name) => replayRun(path.join(replayDir, name)));
}

async function headlessTrace(platewise, run, traceFile) {
  const args = ['--headless', '--frames', String(run.frames), '--replay', run.file, '--trace', traceFile];
  if (run.clock) args.push('--clock', run.clock);
  if (run.lang) args.push('--lang', run.lang);
  try {
    await promisify(execFile)(platewise, args, { maxBuffer: 64 * 1024 * 1024 });
  } catch (error) {
    throw new Error(`the headless runner failed on ${run.name}: ${(error.stderr || error.message).trim()}`);
  }
  const lines = fs.readFileSync(traceFile, 'utf8').split('\n');
  if (lines[lines.length - 1] === '') lines.pop();
  fs.rmSync(traceFile, { force: true });
  return lines;
}

module.exports = { replayRuns, headlessTrace, DEFAULT_CLOCK, DEFAULT_LANG };
