// Registers the service worker that keeps the game for offline play, once the game is on the
// screen: the first visit downloads what the game needs first, and the worker then finds the same
// files in the browser's cache. When a new version finished installing during an earlier visit,
// it takes over at once, at the start, before any game is played, unless another page of the game
// is still running the old one: the page holds its downloads (window.platewiseVersionSettled,
// which platewise_page.js waits for) until the new version has answered, and reloads into it.
'use strict';
(function () {
  if (!('serviceWorker' in navigator) || !window.isSecureContext) return;
  const workers = navigator.serviceWorker;
  // How long a start waits for the new version's answer, and then for it to take over.
  const ANSWER_WAIT_MS = 2000;
  const TAKE_OVER_WAIT_MS = 3000;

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

  // Settles once the page may download the game: at once, unless a new version is waiting; then
  // once it answers that it waits on, or did not take over in time (the page plays the old one).
  function settleVersion(waiting) {
    return new Promise((resolve) => {
      let timer = setTimeout(resolve, ANSWER_WAIT_MS);
      workers.addEventListener('message', (event) => {
        if (event.data === 'platewise-staying') resolve();
        if (event.data !== 'platewise-taking-over') return;
        clearTimeout(timer);
        timer = setTimeout(resolve, TAKE_OVER_WAIT_MS);
      });
      workers.startMessages();
      waiting.postMessage('platewise-activate');
    });
  }
  // The question is put once the page's own files are in (its load event: everything the page
  // downloads itself waits for the answer), so that the old version has nothing left to serve.
  const pageLoaded = new Promise((resolve) => {
    if (document.readyState === 'complete') resolve();
    else window.addEventListener('load', resolve, { once: true });
  });
  window.platewiseVersionSettled = controlled
    ? workers.getRegistration()
      .then((registration) => registration && registration.waiting &&
        pageLoaded.then(() => registration.waiting && settleVersion(registration.waiting)))
      .catch(() => {})
    : Promise.resolve();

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
