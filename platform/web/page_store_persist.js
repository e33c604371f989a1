// Asks the browser to keep the page's storage (the records) for good, once there is something worth
// keeping: at the first save, or at the start when a store is there already. Without that a
// browser may clear a site's storage when it runs short of space, and Safari clears what a site
// wrote when the site was not visited for seven days, unless it was added to the home screen.
'use strict';

(function () {
  if (new URLSearchParams(window.location.search).get('test') === '1') return;
  let asked = false;

  function ask() {
    if (asked) return;
    asked = true;
    const storage = navigator.storage;
    if (!storage || typeof storage.persist !== 'function') {
      console.log('platewise: this browser cannot be asked to keep the records for good; it may clear them when short of space');
      return;
    }
    const already = typeof storage.persisted === 'function' ? storage.persisted() : Promise.resolve(false);
    already
      .then((kept) => (kept ? true : storage.persist()))
      .then((granted) => {
        window.platewise.storagePersisted = !!granted;
        console.log(granted
          ? 'platewise: the browser keeps the records for good (persistent storage granted)'
          : 'platewise: the browser did not promise to keep the records: it may clear them when short of space (persistent storage not granted)');
      })
      .catch((error) => console.warn('platewise: could not ask the browser to keep the records: ' + error.message));
  }

  window.addEventListener('platewise-store-written', ask);
  window.addEventListener('platewise-first-frame', () => {
    try {
      if (window.localStorage.getItem(window.platewisePage.storeItem) !== null) ask();
    } catch (e) {
      // Storage refused: there is nothing to keep.
    }
  });
})();
