// The links the page and the headless runner must judge alike (tests/app/link_cases.txt, which
// the runner's own test reads too), made here as that test makes them, and what the browser's
// processes hold in memory.
'use strict';
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');

// The cases of tests/app/link_cases.txt, which the runner's test holds its reader to: each link is
// made here as the runner's test makes it (raw deflate of the text, or of its compact form).
const POINTER = /^([1-9][0-9]{0,9}) (down|move|up) ([^ \t\r\n]+ [^ \t\r\n]+(?: [^ \t\r\n]+)?)$/;
function compactBytes(bytes) {
  // Bytes as latin1 characters, one each, so that any byte goes through unchanged.
  const lines = bytes.toString('latin1').split('\n');
  let previous = 0;
  const out = lines.map((line, i) => {
    const m = POINTER.exec(line);
    if (m && Number(m[1]) >= previous && Number(m[1]) <= 1e9) {
      const distance = Number(m[1]) - previous;
      previous = Number(m[1]);
      return (distance ? String(distance) : '') + m[2][0] + m[3];
    }
    return line === '' && i === lines.length - 1 ? '' : '=' + line;
  });
  return Buffer.from('\x01' + out.join('\n'), 'latin1');
}
function sharedLinkCases() {
  const file = path.resolve(__dirname, '..', '..', 'app', 'link_cases.txt');
  return fs.readFileSync(file, 'utf8').split('\n').filter((l) => l && !l.startsWith('#')).map((line) => {
    const [name, form, expected, text] = line.split('\t');
    const bytes = Buffer.from(text.replace(/\\(x[0-9a-fA-F]{2}|n|t|\\)/g, (_, e) =>
      (e === 'n' ? '\n' : e === 't' ? '\t' : e === '\\' ? '\\' : String.fromCharCode(parseInt(e.slice(1), 16)))), 'latin1');
    const packed = zlib.deflateRawSync(form === 'compact' ? compactBytes(bytes) : bytes, { level: 6 });
    return { name, expected, hash: '#watch=' + packed.toString('base64url') };
  });
}

// The memory of this run's browser, in bytes: every process below this one (the browser's own,
// its renderers or content processes), their resident sizes added up.
function browserMemory() {
  const parents = new Map();
  for (const pid of fs.readdirSync('/proc').filter((n) => /^\d+$/.test(n))) {
    try {
      const stat = fs.readFileSync(`/proc/${pid}/stat`, 'utf8');
      parents.set(Number(pid), Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]));
    } catch (_) {
      // gone
    }
  }
  let total = 0;
  for (const pid of parents.keys()) {
    let up = parents.get(pid);
    for (let hops = 0; up && up !== process.pid && hops < 10; ++hops) up = parents.get(up);
    if (up !== process.pid) continue;
    try {
      const rss = /VmRSS:\s+(\d+) kB/.exec(fs.readFileSync(`/proc/${pid}/status`, 'utf8'));
      if (rss) total += Number(rss[1]) * 1024;
    } catch (_) {
      // gone
    }
  }
  return total;
}

module.exports = { sharedLinkCases, browserMemory };
