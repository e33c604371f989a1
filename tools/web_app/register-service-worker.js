// Registers the service worker that keeps the game for offline play, once the game is on the
// screen: the first visit downloads what the game needs first, and the worker then finds the same
// files in the browser's cache. When a new version finished installing during an earlier visit,
// it takes over at once, at the start, before any game is played, unless another page of the game
// is still running the old one.
'use strict';
(function () {
  if (!('serviceWorker' in navigator) || !window.isSecureContext) return;
  const workers = navigator.serviceWorker;

  // A page that starts under the old version reloads once into the new one.
  const controlled = !!workers.controller;
  let reloading = false;
  workers.addEventListener('controllerchange', () => {
    if (!controlled || reloading || !startingUp) return;
    reloading = true;
    window.location.reload();
  });
  let startingUp = true;
  setTimeout(() => {
    startingUp = false;
  }, 10000);
  workers.getRegistration().then((registration) => {
    if (registration && registration.waiting) registration.waiting.postMessage('platewise-activate');
  });

  function register() {
    workers
      .register('service-worker.js', { updateViaCache: 'none' })
      .catch((error) => console.warn('platewise: the game cannot be kept for offline play: ' + error.message));
  }

  // Once the game's first frame is on the screen and what the next screens need is in (so that
  // the worker's downloads never compete with the game's), or three minutes at most (a page that
  // shows a message draws none).
  const started = Date.now();
  (function waitForGame() {
    const game = window.platewise;
    if ((game && ((game.firstFrameDrawn && game.backgroundFetched !== false) || game.error)) || Date.now() - started > 180000) register();
    else setTimeout(waitForGame, 250);
  })();
})();
