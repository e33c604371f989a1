// A phone turned sideways would draw the upright game as a narrow strip (cells a third of their
// size): on a touch screen where the letterboxed game would be narrower than a finger's comfortable
// width, the page asks for the phone upright and holds the game's frames until it is. A tablet or
// a desktop window wide enough plays on.
'use strict';

(function () {
  if (new URLSearchParams(window.location.search).get('test') === '1') return;
  // The game's 1080x1920 canvas letterboxed into the window.
  const GAME_ASPECT = 1080 / 1920;
  const NARROWEST_CSS_PX = 300;
  // The runner's reason bit for a hold of the page's (see WebGameRunner).
  const HELD_FOR_ORIENTATION = 1;
  const TEXT = ['Turn your phone upright', 'スマートフォンを縦にしてください'];

  let started = false;
  let box = null;

  function touchScreen() {
    return (window.matchMedia && window.matchMedia('(pointer: coarse)').matches) || navigator.maxTouchPoints > 0;
  }

  function sideways() {
    const width = window.innerWidth;
    const height = window.innerHeight;
    const gameWidth = Math.min(width, height * GAME_ASPECT);
    return touchScreen() && width > height && gameWidth < NARROWEST_CSS_PX;
  }

  function update() {
    const turn = sideways();
    if (turn && !box) {
      box = document.createElement('div');
      box.className = 'platewise-notice';
      box.id = 'orientation-notice';
      box.setAttribute('role', 'alert');
      box.appendChild(document.createElement('p'));
      document.body.appendChild(box);
    }
    if (box) {
      box.firstChild.textContent = window.platewiseWords.say(TEXT);
      box.hidden = !turn;
    }
    if (window.platewise) window.platewise.heldForOrientation = turn;
    if (started) Module._platewise_hold_frames(turn ? HELD_FOR_ORIENTATION : 0);
  }

  window.addEventListener('resize', update);
  window.addEventListener('orientationchange', update);
  // The game's first frame has run: its language is known and its frames can be held.
  window.addEventListener('platewise-play-state', () => {
    started = true;
    update();
  });
})();
