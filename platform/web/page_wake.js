// Keeps the screen from dimming and locking under the player while a game is in play (not on a
// menu, not paused): a Screen Wake Lock, let go on the title, on pause and when the page is hidden
// (where the browser drops it anyway), and taken again when the page is shown.
'use strict';

(function () {
  if (new URLSearchParams(window.location.search).get('test') === '1') return;
  let inPlay = false;
  let sentinel = null;
  let asking = false;
  let refused = false;

  function wanted() {
    return inPlay && document.visibilityState === 'visible';
  }

  function update() {
    const game = window.platewise;
    if (wanted() && !sentinel && !asking && !refused) {
      if (!navigator.wakeLock || typeof navigator.wakeLock.request !== 'function') return;
      asking = true;
      navigator.wakeLock.request('screen').then((lock) => {
        asking = false;
        sentinel = lock;
        if (game) game.wakeLock = true;
        lock.addEventListener('release', () => {
          if (sentinel === lock) sentinel = null;
          if (game) game.wakeLock = false;
        });
        // The game left play while the browser was answering.
        if (!wanted()) update();
      }, (error) => {
        asking = false;
        // Refused for good (a policy, a saving mode): not asked on every frame again.
        if (error && error.name === 'NotAllowedError' && document.visibilityState === 'visible') refused = true;
        console.warn('platewise: the screen may dim during a game: ' + (error && error.message));
      });
    } else if (!wanted() && sentinel) {
      const lock = sentinel;
      sentinel = null;
      if (game) game.wakeLock = false;
      lock.release().catch(() => {});
    }
  }

  window.addEventListener('platewise-play-state', (event) => {
    inPlay = event.detail.inPlay;
    update();
  });
  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'visible') refused = false;
    update();
  });
})();
