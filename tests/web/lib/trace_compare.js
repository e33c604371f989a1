// Holds a web trace against a headless one, frame by frame. Only `log` may differ: it carries
// diagnostics of the platform (console messages, file paths) rather than the game.
'use strict';

const IGNORED = new Set(['log']);

function short(value) {
  const text = JSON.stringify(value);
  return text === undefined ? 'absent' : text.length > 160 ? text.slice(0, 157) + '...' : text;
}

// The name of the first field that differs, one level into `game` so that the message says which
// part of the state went apart.
function firstDifference(expected, actual) {
  const keys = [...new Set([...Object.keys(expected), ...Object.keys(actual)])];
  for (const key of keys) {
    if (IGNORED.has(key)) continue;
    const a = JSON.stringify(expected[key]);
    const b = JSON.stringify(actual[key]);
    if (a === b) continue;
    const bothObjects =
      expected[key] && actual[key] && typeof expected[key] === 'object' && !Array.isArray(expected[key]);
    if (bothObjects) {
      const inner = firstDifference(expected[key], actual[key]);
      if (inner) return { field: `${key}.${inner.field}`, expected: inner.expected, actual: inner.actual };
    }
    return { field: key, expected: expected[key], actual: actual[key] };
  }
  return null;
}

function parse(line, side, index) {
  try {
    return JSON.parse(line);
  } catch (error) {
    throw new Error(`${side} trace line ${index + 1} is no JSON: ${error.message}`);
  }
}

// Returns null when the traces agree, else a message naming the first frame and field that differ.
function compareTraces(headlessLines, webLines) {
  const common = Math.min(headlessLines.length, webLines.length);
  for (let i = 0; i < common; ++i) {
    if (headlessLines[i] === webLines[i]) continue;
    const expected = parse(headlessLines[i], 'headless', i);
    const actual = parse(webLines[i], 'web', i);
    const difference = firstDifference(expected, actual);
    if (!difference) continue;
    const frame = expected.frame !== undefined ? expected.frame : i + 1;
    return (
      `frame ${frame} (line ${i + 1}): ${difference.field} differs\n` +
      `      headless: ${short(difference.expected)}\n` +
      `      web:      ${short(difference.actual)}`
    );
  }
  if (headlessLines.length !== webLines.length) {
    return `the headless trace has ${headlessLines.length} frames, the web trace ${webLines.length}`;
  }
  return null;
}

module.exports = { compareTraces, firstDifference };
