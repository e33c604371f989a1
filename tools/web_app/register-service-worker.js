// Registers the service worker that keeps the game for offline play. When a new version finished
// installing during an earlier visit, it takes over now, at the start, before any game is played.
'use strict';
(function () {
  if (!('serviceWorker' in navigator) || !window.isSecureContext) return;
  let reloading = false;
  navigator.serviceWorker
    .register('service-worker.js', { updateViaCache: 'none' })
    .then((registration) => {
      if (registration && registration.waiting && navigator.serviceWorker.controller) {
        navigator.serviceWorker.addEventListener('controllerchange', () => {
          if (reloading) return;
          reloading = true;
          window.location.reload();
        });
        registration.waiting.postMessage('platewise-activate');
      }
    })
    .catch((error) => console.warn('Platewise: the game cannot be kept for offline play:', error.message));
})();
