// Once the first frame is on the screen, the picture pages of the screens that may come next are
// fetched in the background, in the order the screens come (the atlas packs the title's pages
// first, then the board's, then the menus', then the story's), two at a time so that a page the
// game asks for meanwhile still finds room. Their bytes are kept, so that a new screen waits only
// for its pages' decoding. The service worker, which keeps every file for offline play, starts
// after this (see register-service-worker.js), so that it never competes with the game's bytes.
'use strict';

(function () {
  if (new URLSearchParams(window.location.search).get('test') === '1') return;
  const AT_ONCE = 2;

  let finished = false;
  function finish() {
    if (finished) return;
    finished = true;
    window.platewise.backgroundFetched = true;
    window.dispatchEvent(new Event('platewise-background-fetched'));
  }

  function fetchAhead() {
    const slots = window.platewisePage.pages;
    const queue = slots.filter((slot) => !slot.blob && !slot.fetching && !slot.failed);
    let active = 0;
    const next = () => {
      if (!queue.length) {
        if (active === 0) finish();
        return;
      }
      const slot = queue.shift();
      // Decoded or a texture already: the browser's cache has its bytes for a later decode.
      if (slot.bitmap || slot.texture || slot.loading) {
        next();
        return;
      }
      active += 1;
      // Null for a page that could not be fetched ahead: it is fetched again when the game asks.
      slot.fetching = fetch(slot.file)
        .then((response) => (response.ok ? response.blob() : null))
        .catch(() => null)
        .then((blob) => {
          if (blob) slot.blob = blob;
          slot.fetching = null;
          active -= 1;
          next();
          return blob;
        });
    };
    for (let i = 0; i < AT_ONCE; ++i) next();
  }

  window.addEventListener('platewise-first-frame', () => setTimeout(fetchAhead, 0));
})();
