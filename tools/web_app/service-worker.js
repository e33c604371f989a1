// Keeps the whole game after the first visit, so that it starts and plays with no network.
// The build writes VERSION (a hash of every shipped file) and FILES (every shipped file) below; a new
// version installs beside the old one, complete or not at all, and takes over only when no page of
// the old one is left, so a running game never mixes the files of two versions.
'use strict';
const VERSION = '@VERSION@';
const FILES = @FILES@;
const CACHE = `platewise-${VERSION}`;

// Files fetched at once while installing: in the order of FILES (the order a visit needs them),
// a few at a time, so that a page the game asks for meanwhile still gets through.
const AT_ONCE = 2;

function keepInOrder(cache) {
  let next = 0;
  const worker = () => {
    if (next >= FILES.length) return Promise.resolve();
    // Checked with the server: an HTTP cache must not hand the new version an old file, but a
    // file the page has just downloaded need not come twice.
    const request = new Request(FILES[next++], { cache: 'no-cache' });
    return fetch(request).then((response) => {
      if (!response.ok) throw new Error(`${request.url}: ${response.status}`);
      return cache.put(request, response);
    }).then(worker);
  };
  return Promise.all(Array.from({ length: AT_ONCE }, worker));
}

self.addEventListener('install', (event) => {
  event.waitUntil(
    caches.open(CACHE).then((cache) =>
      // Complete or not at all: a version missing a file is never left to take over.
      keepInOrder(cache).catch((error) => caches.delete(CACHE).then(() => {
        throw error;
      })),
    ),
  );
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((names) =>
        Promise.all(names.filter((name) => name.startsWith('platewise-') && name !== CACHE).map((name) => caches.delete(name))),
      )
      .then(() => self.clients.claim()),
  );
});

// The page asks for this when it starts while a complete new version is waiting: nothing of the
// old version is running yet, so the new one may take over at once.
self.addEventListener('message', (event) => {
  if (event.data === 'platewise-activate') self.skipWaiting();
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(
    caches.open(CACHE).then((cache) =>
      // The page's own address carries its settings (?lang=en ...), which change nothing it loads.
      cache
        .match(request, { ignoreSearch: request.mode === 'navigate' })
        .then((kept) => kept || fetch(request)),
    ),
  );
});
