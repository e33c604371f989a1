// The browser's side of the web backend's calls (see web_bridge.h). The page's own state (the
// decoded picture pages, the text canvas, the test run's trace) lives in window.platewisePage,
// made by platewise_page.js before the game's code loads.
'use strict';

mergeInto(LibraryManager.library, {
  $pwNewString: function (text) {
    const size = lengthBytesUTF8(text) + 1;
    const pointer = _malloc(size);
    stringToUTF8(text, pointer, size);
    return pointer;
  },
  $pwNewString__deps: ['malloc'],

  pw_console: function (level, message) {
    const text = 'platewise: ' + UTF8ToString(message);
    if (level === 0) console.log(text);
    else if (level === 1) console.warn(text);
    else console.error(text);
  },

  pw_show_message: function (message) {
    window.platewisePage.showMessage(UTF8ToString(message));
  },

  pw_fail: function (message) {
    window.platewisePage.fail(UTF8ToString(message));
  },

  // The store text as pw_store_read found it, for pw_store_keep_aside to keep as it was.
  $pwStoreRead: { text: null },

  pw_store_read__deps: ['$pwStoreRead', 'malloc'],
  pw_store_read: function (status, length) {
    let text;
    try {
      text = window.localStorage.getItem(window.platewisePage.storeItem);
    } catch (e) {
      HEAP32[status >> 2] = -1;
      return 0;
    }
    pwStoreRead.text = text;
    HEAP32[status >> 2] = text === null ? 0 : 1;
    if (text === null) return 0;
    // Bytes and their number: a NUL in the text is one byte among the others, not its end.
    const bytes = new TextEncoder().encode(text);
    const pointer = _malloc(bytes.length + 1);
    HEAPU8.set(bytes, pointer);
    HEAP32[length >> 2] = bytes.length;
    return pointer;
  },

  pw_store_write: function (text) {
    try {
      window.localStorage.setItem(window.platewisePage.storeItem, UTF8ToString(text));
      window.dispatchEvent(new Event('platewise-store-written'));
      return 0;
    } catch (e) {
      const full = e && (e.name === 'QuotaExceededError' || e.name === 'NS_ERROR_DOM_QUOTA_REACHED' || e.code === 22);
      return full ? 1 : 2;
    }
  },

  pw_store_keep_aside__deps: ['$pwNewString', '$pwStoreRead'],
  pw_store_keep_aside: function () {
    const text = pwStoreRead.text;
    pwStoreRead.text = null;
    if (text === null) return 0;
    const stamp = new Date().toISOString().replace(/[-:]/g, '').replace(/\..*/, '');
    const base = window.platewisePage.storeItem + '.damaged-' + stamp;
    try {
      let name = base;
      for (let n = 2; window.localStorage.getItem(name) !== null; ++n) name = base + '-' + n;
      window.localStorage.setItem(name, text);
      return pwNewString(name);
    } catch (e) {
      return 0;
    }
  },

  // The page's share: the share sheet, else the clipboard with a note in the game's language.
  pw_share: function (text, link) {
    window.platewiseShare.share(UTF8ToString(text), UTF8ToString(link))
      .catch((e) => console.warn('platewise: could not share: ' + e.message));
  },

  pw_open_url: function (url) {
    const address = new URL(UTF8ToString(url), document.baseURI).href;
    window.open(address, '_blank', 'noopener');
  },

  pw_vibrate: function (milliseconds) {
    const platewise = window.platewise;
    platewise.vibrations += 1;
    // Off while the sound is off: no running audio means the player has not let the page play
    // sound yet, or the page holds it.
    const context = platewise.audioContext;
    if (!context || context.state !== 'running') return;
    if (typeof navigator.vibrate !== 'function') return;
    try {
      navigator.vibrate(milliseconds);
    } catch (e) {
      // A browser may refuse outside a gesture: the vibration is a wish, not a command.
    }
  },

  pw_canvas_size: function (width, height) {
    const size = window.platewisePage.fitCanvas();
    HEAP32[width >> 2] = size[0];
    HEAP32[height >> 2] = size[1];
  },

  // One page a task at most: a page's upload is long work on a phone (and in software GL), and a
  // frame that needs several shows once they are all in, a task each, rather than in one long task.
  $pwUploads: { busy: false },
  pw_page_upload__deps: ['$pwUploads'],
  pw_page_upload: function (index, width, height) {
    const slot = window.platewisePage.pages[index];
    if (!slot || slot.failed) return -1;
    if (!slot.bitmap) {
      window.platewisePage.loadPage(index);
      return 0;
    }
    if (pwUploads.busy) return 0;
    pwUploads.busy = true;
    setTimeout(() => { pwUploads.busy = false; }, 0);
    const bitmap = slot.bitmap;
    GLctx.pixelStorei(GLctx.UNPACK_PREMULTIPLY_ALPHA_WEBGL, false);
    GLctx.pixelStorei(GLctx.UNPACK_COLORSPACE_CONVERSION_WEBGL, GLctx.NONE);
    GLctx.texImage2D(GLctx.TEXTURE_2D, 0, GLctx.RGBA, GLctx.RGBA, GLctx.UNSIGNED_BYTE, bitmap);
    HEAP32[width >> 2] = bitmap.width;
    HEAP32[height >> 2] = bitmap.height;
    // The texture holds the pixels from now on.
    window.platewisePage.dropPage(index);
    slot.texture = true;
    window.platewise.pageTextures += 1;
    return 1;
  },

  pw_page_release: function (index) {
    const slot = window.platewisePage.pages[index];
    if (!slot) return;
    window.platewisePage.dropPage(index);
    if (slot.texture) window.platewise.pageTextures -= 1;
    slot.texture = false;
  },

  pw_text_upload: function (text, pixelSize, box) {
    const raster = window.platewisePage.setText(UTF8ToString(text), pixelSize);
    if (!raster) return 0;
    GLctx.pixelStorei(GLctx.UNPACK_PREMULTIPLY_ALPHA_WEBGL, false);
    GLctx.texImage2D(GLctx.TEXTURE_2D, 0, GLctx.RGBA, GLctx.RGBA, GLctx.UNSIGNED_BYTE, raster.canvas);
    HEAP32[box >> 2] = raster.width;
    HEAP32[(box >> 2) + 1] = raster.height;
    HEAP32[(box >> 2) + 2] = raster.x;
    HEAP32[(box >> 2) + 3] = raster.y;
    return 1;
  },

  pw_first_frame_drawn: function () {
    window.platewise.firstFrameDrawn = true;
    performance.mark('platewise-first-frame');
    window.dispatchEvent(new Event('platewise-first-frame'));
  },

  // The page's modules (the splash, the wake lock, the orientation note) listen for these.
  pw_pages_awaited: function (awaited) {
    window.platewise.pagesAwaited = !!awaited;
    window.dispatchEvent(new CustomEvent('platewise-pages-awaited', { detail: { awaited: !!awaited } }));
  },

  pw_play_state: function (inPlay, english) {
    window.platewise.inPlay = !!inPlay;
    window.platewise.english = !!english;
    window.dispatchEvent(new CustomEvent('platewise-play-state', { detail: { inPlay: !!inPlay, english: !!english } }));
  },

  pw_frame_time: function (milliseconds) {
    const times = window.platewise.frameTimes;
    if (times.length >= 20000) times.splice(0, 10000);
    times.push(milliseconds);
    window.platewise.frame += 1;
  },

  pw_trace_line: function (line) {
    window.platewise.traceLines.push(UTF8ToString(line));
  },
});
