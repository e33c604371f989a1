// The few command-line options the web scripts share, checked the way the game checks its own.
'use strict';

const CLOCK = /^\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}$/;

class UsageError extends Error {}

function takeOptions(args, known) {
  const positional = [];
  const options = {};
  for (let i = 0; i < args.length; ++i) {
    const arg = args[i];
    if (!arg.startsWith('--')) {
      positional.push(arg);
      continue;
    }
    const name = arg.slice(2);
    if (!known.includes(name)) throw new UsageError(`unknown option ${arg}`);
    if (i + 1 >= args.length) throw new UsageError(`${arg} needs a value`);
    options[name] = args[++i];
  }
  if (options.clock !== undefined && !CLOCK.test(options.clock)) {
    throw new UsageError(`--clock ${options.clock}: expected YYYY-MM-DDTHH:MM:SS`);
  }
  if (options.lang !== undefined && !['ja', 'en'].includes(options.lang)) {
    throw new UsageError(`--lang ${options.lang}: expected ja or en`);
  }
  return { positional, options };
}

function positiveInteger(text, what) {
  if (!/^\d+$/.test(text || '') || Number(text) < 1) throw new UsageError(`${what} ${text}: expected a whole number above 0`);
  return Number(text);
}

module.exports = { takeOptions, positiveInteger, UsageError };
