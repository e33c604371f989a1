// A virtual X server for the engines that need a window (WebKitGTK always, Firefox for WebGL):
// started once, on a display number it picks itself, and stopped at the end.
'use strict';
const { spawn } = require('child_process');
const { requireProgram } = require('./programs');

async function startXvfb() {
  const program = requireProgram('Xvfb', 'xvfb');
  const child = spawn(program, ['-displayfd', '1', '-screen', '0', '1280x1024x24', '-nolisten', 'tcp'], {
    stdio: ['ignore', 'pipe', 'ignore'],
  });
  const display = await new Promise((resolve, reject) => {
    let text = '';
    const timer = setTimeout(() => reject(new Error('the virtual X server (Xvfb) did not start within 10 s')), 10000);
    child.stdout.on('data', (chunk) => {
      text += chunk;
      if (text.includes('\n')) {
        clearTimeout(timer);
        resolve(`:${text.trim()}`);
      }
    });
    child.on('exit', (code) => reject(new Error(`the virtual X server (Xvfb) exited at once (${code})`)));
  });
  return {
    display,
    stop: () => {
      if (child.exitCode === null) child.kill();
    },
  };
}

module.exports = { startXvfb };
