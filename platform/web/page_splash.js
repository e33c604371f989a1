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
  const japanese = /^ja\b/i.test(navigator.language || '');

  const progress = {
    received: 0,
    // The bytes the first frame needs, once the list of the game's files has said.
    needed: 0,
    // When the count moved, and to what: [milliseconds since navigation, bytes].
    samples: [],
    done: false,
  };
  window.platewiseProgress = progress;

  function megabytes(bytes) {
    return (bytes / 1e6).toFixed(1);
  }

  let shown = -1;
  let scheduled = false;
  function paint() {
    scheduled = false;
    if (progress.done || progress.received === shown) return;
    shown = progress.received;
    if (progress.needed > 0) {
      const share = Math.min(1, progress.received / progress.needed);
      fill.style.width = (share * 100).toFixed(1) + '%';
      bar.setAttribute('aria-valuenow', String(Math.round(share * 100)));
      bytesLine.textContent = megabytes(Math.min(progress.received, progress.needed)) + ' / ' + megabytes(progress.needed) + ' MB';
    } else {
      bytesLine.textContent = megabytes(progress.received) + ' MB';
    }
  }
  // Painted on the display's frames, or by a timer where a hidden page has none.
  function schedule() {
    if (scheduled) return;
    scheduled = true;
    if (document.visibilityState === 'visible') window.requestAnimationFrame(paint);
    else setTimeout(paint, 250);
  }

  progress.add = function (bytes) {
    if (progress.done || !(bytes > 0)) return;
    progress.received += bytes;
    const now = Math.round(performance.now());
    const last = progress.samples[progress.samples.length - 1];
    if (last && last[0] === now) last[1] = progress.received;
    else progress.samples.push([now, progress.received]);
    schedule();
  };

  // `sizes` maps a file to its bytes (web-assets.json); `files` are those the first frame needs.
  progress.expect = function (sizes, files) {
    if (!sizes) return;
    progress.needed = files.reduce((sum, file) => sum + (Number(sizes[file]) || 0), 0);
    schedule();
  };

  // The response with a body that counts its bytes as they arrive; the response itself where the
  // browser cannot stream one.
  progress.count = function (response) {
    if (progress.done || !response.body || typeof TransformStream !== 'function') return response;
    const counter = new TransformStream({
      transform(chunk, controller) {
        progress.add(chunk.byteLength);
        controller.enqueue(chunk);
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
  document.getElementById('splash-guide').textContent = japanese ? 'お寿司のパズル' : 'A sushi puzzle';

  // The game's code comes by a script element, whose bytes are known only once it is in.
  if (typeof PerformanceObserver === 'function') {
    try {
      new PerformanceObserver((list) => {
        for (const entry of list.getEntries()) {
          if (/\/platewise\.js(\?|$)/.test(entry.name)) progress.add(entry.encodedBodySize || entry.transferSize || 0);
        }
      }).observe({ type: 'resource', buffered: true });
    } catch (e) {
      // No resource timing: the bar leaves out the script.
    }
  }

  window.addEventListener('platewise-first-frame', () => {
    progress.done = true;
    splash.classList.add('gone');
    setTimeout(() => splash.remove(), 250);
  });
})();
