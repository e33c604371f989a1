// The splash that the page paints from its first bytes: the game's name, its guide and a bar of the
// bytes received against the bytes the game's first frame needs. It goes when the first frame is on
// the screen. window.platewiseProgress counts what the page's downloads bring in.
'use strict';

(function () {
  const test = new URLSearchParams(window.location.search).get('test') === '1';
  const splash = document.getElementById('splash');
  const fill = document.getElementById('splash-fill');
  const bar = document.getElementById('splash-bar');
  const bytesLine = document.getElementById('splash-bytes');

  const progress = {
    received: 0,
    // The bytes the first frame of this run needs (the page's scripts, the game's code, the lists
    // and the first screen's pictures and sounds), as the build wrote them into the page.
    needed: 0,
    // When the count moved, and to what: [milliseconds since navigation, bytes].
    samples: [],
    done: false,
  };
  window.platewiseProgress = progress;

  // The bytes of each file the first frame of each first screen needs (scripts/web_assets.py).
  let sizes = {};
  const counted = {};
  try {
    const meta = document.querySelector('meta[name="platewise-first-screens"]');
    const screens = meta && !test ? JSON.parse(meta.content) : {};
    const files = [...(screens.common || []), ...(screens[window.platewiseWords.firstScreen()] || [])];
    for (const file of files) sizes[file] = screens.sizes[file];
  } catch (e) {
    // No list: the bar shows bytes only.
  }
  progress.needed = Object.values(sizes).reduce((sum, bytes) => sum + bytes, 0);
  const base = new URL('.', document.baseURI).href;
  const fileOf = (url) => new URL(url, base).href.slice(base.length).replace(/[?#].*/, '');

  function megabytes(bytes) {
    return (bytes / 1e6).toFixed(1);
  }

  // The bar stops short of its end while the bytes are in but the game's first frame is still
  // being made (the code compiled, the pictures decoded); that frame takes the bar to its end.
  const BYTES_SHARE = 0.96;
  let shown = -1;
  let scheduled = false;
  function paint() {
    scheduled = false;
    if (progress.done || progress.received === shown) return;
    shown = progress.received;
    if (progress.needed > 0) {
      setBar(Math.min(1, progress.received / progress.needed) * BYTES_SHARE);
      bytesLine.textContent = megabytes(progress.received) + ' / ' + megabytes(progress.needed) + ' MB';
    } else {
      bytesLine.textContent = megabytes(progress.received) + ' MB';
    }
  }
  function setBar(share) {
    fill.style.width = (share * 100).toFixed(1) + '%';
    bar.setAttribute('aria-valuenow', String(Math.round(share * 100)));
  }
  // Painted on the display's frames, or by a timer where a hidden page has none.
  function schedule() {
    if (scheduled) return;
    scheduled = true;
    if (document.visibilityState === 'visible') window.requestAnimationFrame(paint);
    else setTimeout(paint, 250);
  }

  // Counts `bytes` more of `file`, never past its size; only the files the first frame needs count.
  function add(file, bytes) {
    const size = sizes[file];
    if (progress.done || !size || !(bytes > 0)) return;
    const before = counted[file] || 0;
    const now = Math.min(size, before + bytes);
    if (now === before) return;
    counted[file] = now;
    progress.received += now - before;
    const time = Math.round(performance.now());
    const last = progress.samples[progress.samples.length - 1];
    if (last && last[0] === time) last[1] = progress.received;
    else progress.samples.push([time, progress.received]);
    schedule();
  }
  const complete = (file) => add(file, sizes[file] || 0);

  // The response with a body that counts its bytes as they arrive (all of the file once it is
  // in, whatever the transfer's own count said); the response itself where the browser cannot
  // stream one, counted whole when its body has been read.
  progress.count = function (response, url) {
    const file = fileOf(url);
    if (progress.done || !sizes[file]) return response;
    if (!response.body || typeof TransformStream !== 'function') {
      const read = response.arrayBuffer.bind(response);
      return { ok: response.ok, status: response.status, headers: response.headers,
        arrayBuffer: () => read().then((b) => { complete(file); return b; }),
        blob: () => read().then((b) => { complete(file); return new Blob([b]); }),
        text: () => read().then((b) => { complete(file); return new TextDecoder().decode(b); }) };
    }
    const counter = new TransformStream({
      transform(chunk, controller) {
        add(file, chunk.byteLength);
        controller.enqueue(chunk);
      },
      flush() {
        complete(file);
      },
    });
    return new Response(response.body.pipeThrough(counter), {
      status: response.status,
      statusText: response.statusText,
      headers: response.headers,
    });
  };

  // A test run draws nothing and counts nothing.
  if (!splash || test) {
    progress.done = true;
    if (splash) splash.remove();
    return;
  }
  const picture = splash.querySelector('img');
  if (picture) picture.addEventListener('error', () => picture.remove());
  document.getElementById('splash-guide').textContent = window.platewiseWords.say(['A sushi puzzle', 'お寿司のパズル']);
  document.documentElement.lang = window.platewiseWords.japanese() ? 'ja' : 'en';

  // The page's scripts come by script elements, each counted whole once it is in.
  if (typeof PerformanceObserver === 'function') {
    try {
      new PerformanceObserver((list) => {
        for (const entry of list.getEntries()) complete(fileOf(entry.name));
      }).observe({ type: 'resource', buffered: true });
    } catch (e) {
      // No resource timing: the bar leaves out the scripts.
    }
  }
  paint();

  window.addEventListener('platewise-first-frame', () => {
    setBar(1);
    progress.done = true;
    splash.classList.add('gone');
    setTimeout(() => splash.remove(), 250);
  });
})();
