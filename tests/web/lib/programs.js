// Finds the programs the engines need, and says how to install what is missing.
'use strict';
const fs = require('fs');
const path = require('path');

class MissingEngineError extends Error {}

function findOnPath(names) {
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    for (const name of names) {
      const file = path.join(dir, name);
      try {
        fs.accessSync(file, fs.constants.X_OK);
        return file;
      } catch (_) {
        // not in this directory
      }
    }
  }
  return null;
}

// The program `name` (a path, or a name looked up on PATH), or an error naming the Debian package.
function requireProgram(name, debianPackage, what = name) {
  const file = name.includes('/') ? (fs.existsSync(name) ? name : null) : findOnPath([name]);
  if (!file) {
    throw new MissingEngineError(`${what} is missing: install it with \`bash scripts/deps.sh\` (apt package ${debianPackage})`);
  }
  return file;
}

module.exports = { findOnPath, requireProgram, MissingEngineError };
