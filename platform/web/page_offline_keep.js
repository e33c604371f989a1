// What the page has downloaded is put aside for the offline copy, so that a first visit fetches no
// file twice, even from a server that answers no conditional request: the service worker, when it
// keeps the game, takes a file from here when its bytes are those of the version it keeps (it
// checks each against the file's hash), and fetches only the rest (see
// tools/web_app/service-worker.js). The cache is this folder's own and goes once the worker has
// kept the game.
'use strict';

window.platewiseOfflineKeep = (function () {
  const test = new URLSearchParams(window.location.search).get('test') === '1';
  const usable = !test && window.isSecureContext && 'caches' in window && 'serviceWorker' in navigator;
  const scope = new URL('.', document.baseURI).href;
  // The name the service worker looks for (FETCHED_CACHE there).
  const CACHE = 'platewise ' + scope + ' fetched';
  let cache = null;

  // Keeps `bytes` (a Blob) as file `file` of this folder, unless the game is kept offline already
  // or the worker may be keeping it now (it starts once the background line is done).
  function keep(file, bytes) {
    if (!usable || navigator.serviceWorker.controller || (window.platewise && window.platewise.backgroundFetched)) return;
    if (!cache) cache = caches.open(CACHE).catch(() => null);
    cache.then((opened) => opened && opened.put(new URL(file, scope).href, new Response(bytes)))
      .catch(() => {
        // No room or no storage: the worker fetches the file itself.
      });
  }

  return { keep };
})();
