// Once the first frame is on the screen, what the next screens may need is fetched in the
// background, one line of downloads in the order the screens come: in a first run the title's
// pages and tune (the screen after the story), then every other picture page (the atlas packs the
// title's first, then the board's, then the menus', then the story's), then the other sounds. Two
// at a time, and never beside what the screen on show is waiting for: while the game waits for a
// page (`hold`), the line stands, its downloads under way are dropped and go back to its head, and
// it goes on once the page is in. A page's bytes are kept, so that a new screen waits only for
// its decoding. The service worker, which keeps every file for offline play, starts after this
// line is done (see register-service-worker.js), so that it never competes with the game's bytes.
'use strict';

window.platewiseBackground = (function () {
  const test = new URLSearchParams(window.location.search).get('test') === '1';
  const AT_ONCE = 2;

  // Jobs: { name, run(signal) → promise }. A job aborted by a hold runs again from its start.
  const queue = [];
  const running = new Set();
  let holds = 0;
  let started = false;
  let finished = false;

  function finish() {
    if (finished) return;
    finished = true;
    window.platewise.backgroundFetched = true;
    window.dispatchEvent(new Event('platewise-background-fetched'));
  }

  function pump() {
    if (!started || finished) return;
    while (holds === 0 && running.size < AT_ONCE && queue.length) {
      const job = queue.shift();
      const entry = { job, controller: typeof AbortController === 'function' ? new AbortController() : null };
      running.add(entry);
      Promise.resolve()
        .then(() => job.run(entry.controller ? entry.controller.signal : undefined))
        .then(() => 'done', (error) => (entry.controller && entry.controller.signal.aborted ? 'aborted' : 'done'))
        .then((how) => {
          running.delete(entry);
          if (how === 'aborted') queue.unshift(job);
          pump();
        });
    }
    if (!queue.length && running.size === 0) finish();
  }

  // The screen on show waits for `promise`: the line stands until it settles.
  function hold(promise) {
    if (test || finished) return promise;
    holds += 1;
    for (const entry of running) {
      if (entry.controller && !entry.job.keepOnHold) entry.controller.abort();
    }
    const release = () => {
      holds -= 1;
      pump();
    };
    promise.then(release, release);
    return promise;
  }

  // Adds a job at the line's end; `keepOnHold` lets it finish under a hold (the very download the
  // screen waits for).
  function add(name, run) {
    const job = { name, run, keepOnHold: false };
    queue.push(job);
    pump();
    return job;
  }

  // The job of page `slot` whose download the screen on show waits for now: it is left to finish.
  function keep(slot) {
    for (const entry of running) {
      if (entry.job.slot === slot) entry.job.keepOnHold = true;
    }
  }

  function pageJob(slot) {
    const job = add(slot.file, (signal) => {
      // Decoded, a texture or on its way already: the browser's cache has its bytes for later.
      if (slot.blob || slot.bitmap || slot.texture || slot.loading || slot.failed) return null;
      // Null for a page that could not be fetched ahead: it is fetched again when the game asks.
      const fetching = fetch(slot.file, signal ? { signal } : {})
        .then((response) => (response.ok ? response.blob() : null))
        .then((blob) => {
          if (blob) {
            slot.blob = blob;
            if (window.platewiseOfflineKeep) window.platewiseOfflineKeep.keep(slot.file, blob);
          }
          return blob;
        });
      slot.fetching = fetching.catch(() => null);
      return fetching.finally(() => {
        slot.fetching = null;
      });
    });
    job.slot = slot;
  }

  // Starts the line after the first frame: the pages `nextPages` of the next screen, then the
  // jobs `next` (its sounds), then every other page, then the jobs `after`; a job is [name, run].
  function start({ nextPages = [], next = [], after = [] } = {}) {
    if (test || started) return;
    const slots = window.platewisePage.pages;
    for (const index of nextPages) if (slots[index]) pageJob(slots[index]);
    for (const [name, run] of next) add(name, run);
    slots.forEach((slot, index) => { if (!nextPages.includes(index)) pageJob(slot); });
    for (const [name, run] of after) add(name, run);
    started = true;
    pump();
  }

  // How the line stands: for the page's figures and tests.
  function state() {
    return { holds, queued: queue.length, finished, running: [...running].map((e) => ({ name: e.job.name, kept: e.job.keepOnHold })) };
  }

  return { start, hold, keep, add, state };
})();
