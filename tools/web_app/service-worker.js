// Keeps the whole game after the first visit, so that it starts and plays with no network.
// The build writes VERSION (a hash of every shipped file) and FILES (every shipped file) below; a new
// version installs beside the old one, complete or not at all, and takes over only when no page of
// the old one is left, so a running game never mixes the files of two versions.
'use strict';
const VERSION = '@VERSION@';
const FILES = @FILES@;
// The SHA-256 of every file but the folder's own address, as hex.
const HASHES = @HASHES@;
// Every copy of the game on an origin (one per folder) keeps its versions under names of its own
// and clears only those: another folder's copy is another game's offline copy.
const SCOPE = self.registration.scope;
const CACHE_PREFIX = `platewise ${SCOPE} `;
const CACHE = CACHE_PREFIX + VERSION;
// Caches were once named "platewise-VERSION" for every folder alike.
const UNSCOPED_PREFIX = 'platewise-';

// What the page itself has downloaded, put aside for this worker (platform/web/page_offline_keep.js).
const FETCHED_CACHE = CACHE_PREFIX + 'fetched';
const TYPES = { html: 'text/html', js: 'text/javascript', json: 'application/json', wasm: 'application/wasm',
  txt: 'text/plain', webp: 'image/webp', png: 'image/png', ogg: 'audio/ogg', webmanifest: 'application/manifest+json' };

// Files fetched at once while installing: in the order of FILES (the order a visit needs them),
// a few at a time, so that a page the game asks for meanwhile still gets through.
const AT_ONCE = 2;

function hex(buffer) {
  return Array.from(new Uint8Array(buffer), (byte) => byte.toString(16).padStart(2, '0')).join('');
}

// File `file` as the page downloaded it, when those are exactly this version's bytes; else null.
async function fetchedByPage(fetched, request, file) {
  const kept = HASHES[file] && (await fetched.match(request));
  if (!kept) return null;
  const bytes = await kept.arrayBuffer();
  if (hex(await crypto.subtle.digest('SHA-256', bytes)) !== HASHES[file]) return null;
  const type = TYPES[file.slice(file.lastIndexOf('.') + 1)] || 'application/octet-stream';
  return new Response(bytes, { headers: { 'Content-Type': type } });
}

// The folder's own address is its index.html: kept once, under both names.
const FOLDER = './';

function keepInOrder(cache, fetched) {
  let next = 0;
  const worker = async () => {
    while (next < FILES.length) {
      const file = FILES[next++];
      if (file === FOLDER && FILES.includes('index.html')) continue;
      const request = new Request(file, { cache: 'no-cache' });
      let response = await fetchedByPage(fetched, request, file).catch(() => null);
      if (!response) {
        // Checked with the server: an HTTP cache must not hand the new version an old file.
        response = await fetch(request);
        if (!response.ok) throw new Error(`${request.url}: ${response.status}`);
      }
      await cache.put(request, response);
    }
  };
  return Promise.all(Array.from({ length: AT_ONCE }, worker)).then(async () => {
    const page = FILES.includes('index.html') && (await cache.match('index.html'));
    if (page) await cache.put(new Request(FOLDER), page);
  });
}

self.addEventListener('install', (event) => {
  event.waitUntil(
    Promise.all([caches.open(CACHE), caches.open(FETCHED_CACHE)]).then(([cache, fetched]) =>
      // Complete or not at all: a version missing a file is never left to take over.
      keepInOrder(cache, fetched).then(() => caches.delete(FETCHED_CACHE), (error) => caches.delete(CACHE).then(() => {
        throw error;
      })),
    ),
  );
});

// Whether cache `name` holds an older version of this copy: named for this folder, or named the
// old way and holding this folder's page (FILES starts with the folder itself).
async function isOldVersion(name) {
  if (name === CACHE || name === FETCHED_CACHE) return false;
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

// A page asks for this when it starts while a complete new version is waiting, and holds its
// downloads until the answer. The new version takes over only if that page is the only one of
// this copy: any other is running the old version's files, which taking over would drop from under
// it. A page being reloaded is still listed for a moment beside its own new document, so the
// worker looks again twice before it answers that the new version waits (until the browser finds
// no page of the old one left, or the next start). Taking over only while the asking page holds
// matters: the browser hands over once the old worker has nothing to serve, and a page that goes
// on downloading through it can put that off until the game is well under way.
const LOOKS = [0, 300, 1000];
self.addEventListener('message', (event) => {
  if (event.data !== 'platewise-activate') return;
  const asking = event.source;
  const others = () => self.clients.matchAll({ type: 'window', includeUncontrolled: true })
    .then((pages) => pages.filter((page) => page.id !== (asking && asking.id) && page.url.startsWith(SCOPE)).length);
  const answer = (words) => asking && asking.postMessage(words);
  const look = (i) => new Promise((resolve) => setTimeout(resolve, LOOKS[i] - (LOOKS[i - 1] || 0)))
    .then(others)
    .then((count) => {
      if (count === 0) {
        answer('platewise-taking-over');
        return self.skipWaiting();
      }
      if (i + 1 < LOOKS.length) return look(i + 1);
      answer('platewise-staying');
    });
  event.waitUntil(look(0));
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
