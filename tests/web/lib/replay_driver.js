// Plays a replay's pointer lines into a player's page as the browser's pointer events, each at the
// game frame the replay names (counted from when the driver starts), for figures taken in the
// page's normal mode.
'use strict';
const fs = require('fs');

function readReplay(file) {
  const replay = { screen: [1080, 1920], lang: null, store: {}, events: [] };
  for (const raw of fs.readFileSync(file, 'utf8').split('\n')) {
    const line = raw.replace(/#.*/, '').trim();
    if (!line) continue;
    const words = line.split(/\s+/);
    if (words[0] === 'screen') replay.screen = [Number(words[1]), Number(words[2])];
    else if (words[0] === 'lang') replay.lang = words[1];
    else if (words[0] === 'store') replay.store[words[1]] = Number(words[2]);
    else if (/^\d+$/.test(words[0])) {
      replay.events.push({
        frame: Number(words[0]),
        kind: words[1],
        x: Number(words[2]),
        y: Number(words[3]),
        id: words[4] === undefined ? 1 : Number(words[4]),
      });
    }
  }
  return replay;
}

// Runs in the page: dispatches the events on the canvas and resolves with the game's frame times
// once `frames` game frames have run since the start.
function driveInPage({ events, screen, frames }) {
  const canvas = document.querySelector('canvas');
  const game = window.platewise;
  const first = game.frame;
  const timesFrom = game.frameTimes.length;
  const types = { down: 'pointerdown', move: 'pointermove', up: 'pointerup' };
  let next = 0;
  return new Promise((resolve) => {
    const tick = () => {
      // Canvas units from the replay's screen (y up), then the page point through the letterbox.
      const r = canvas.getBoundingClientRect();
      const scale = Math.min(r.width / 1080, r.height / 1920);
      while (next < events.length && events[next].frame <= game.frame - first + 1) {
        const e = events[next++];
        const cx = (e.x * 1080) / screen[0];
        const cy = 1920 - (e.y * 1920) / screen[1];
        canvas.dispatchEvent(
          new PointerEvent(types[e.kind], {
            pointerId: e.id,
            pointerType: 'touch',
            isPrimary: e.id === 1,
            clientX: r.left + (r.width - 1080 * scale) / 2 + cx * scale,
            clientY: r.top + (r.height - 1920 * scale) / 2 + cy * scale,
            pressure: e.kind === 'up' ? 0 : 0.5,
            bubbles: true,
            cancelable: true,
          }),
        );
      }
      if (game.frame - first >= frames) resolve(game.frameTimes.slice(timesFrom));
      else requestAnimationFrame(tick);
    };
    requestAnimationFrame(tick);
  });
}

module.exports = { readReplay, driveInPage };
