// Keeps the whole game after the first visit, so that it starts and plays with no network.
// The build writes VERSION (a hash of every shipped file) and FILES (every shipped file) below; a new
// version installs beside the old one, complete or not at all, and takes over only when no page of
// the old one is left, so a running game never mixes the files of two versions.
'use strict';
const VERSION = '@VERSION@';
const FILES = @FILES@;
// Every copy of the game on an origin (one per folder) keeps its versions under names of its own
// and clears only those: another folder's copy is another game's offline copy.
const SCOPE = self.registration.scope;
const CACHE_PREFIX = `platewise ${SCOPE} `;
const CACHE = CACHE_PREFIX + VERSION;
// Caches were once named "platewise-VERSION" for every folder alike.
const UNSCOPED_PREFIX = 'platewise-';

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

// Whether cache `name` holds an older version of this copy: named for this folder, or named the
// old way and holding this folder's page (FILES starts with the folder itself).
async function isOldVersion(name) {
  if (name === CACHE) return false;
  if (name.startsWith(CACHE_PREFIX)) return true;
  if (!name.startsWith(UNSCOPED_PREFIX)) return false;
  return (await caches.open(name).then((cache) => cache.keys())).some((request) => request.url === SCOPE);
}

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((names) => Promise.all(names.map((name) => isOldVersion(name).then((old) => old && caches.delete(name)))))
      .then(() => self.clients.claim()),
  );
});

// A page asks for this when it starts while a complete new version is waiting. The new version
// takes over only if that page is the only one of this copy: any other is running the old
// version's files, which taking over would drop from under it. Otherwise the new version waits
// until the browser finds no page of the old one left.
self.addEventListener('message', (event) => {
  if (event.data !== 'platewise-activate') return;
  const asking = event.source && event.source.id;
  event.waitUntil(
    self.clients.matchAll({ type: 'window', includeUncontrolled: true }).then((pages) => {
      const others = pages.filter((page) => page.id !== asking && page.url.startsWith(SCOPE));
      if (others.length === 0) return self.skipWaiting();
    }),
  );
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
