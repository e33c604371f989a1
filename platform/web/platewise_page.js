// The page around the game: fetches what the game needs (the pictures' manifest and pages, the
// sounds), starts the game's code when everything is there, and hands it the display's frames, the
// pointers, the keys, the page's visibility and the audio output. With ?test=1 it runs a replay
// instead, frames back to back, and collects the trace lines. With #watch=LINK it plays the link's
// replay with a watch bar (page_watch.js); after a finished game it offers a link to it
// (page_share.js).
'use strict';

(function () {
  const params = new URLSearchParams(window.location.search);
  const test = params.get('test') === '1';
  const watching = !test && window.platewiseWatch && window.platewiseWatch.watching();
  // Every font named here has Japanese glyphs: phones' and desktops' own first, then the web's.
  const FONT_STACK = '"Hiragino Sans", "Hiragino Kaku Gothic ProN", "Noto Sans CJK JP", "Noto Sans JP", ' +
    '"Yu Gothic", "YuGothic", "Meiryo", sans-serif';
  const SAMPLE_RATE = 48000;
  const AUDIO_BLOCK = 2048;
  const MAX_TEXT_PIXELS = 1024;
  const MAX_RASTER_SIDE = 8192;

  const platewise = {
    frame: 0,
    firstFrameDrawn: false,
    frameTimes: [],
    traceLines: [],
    audioPeak: 0,
    // The pages of the next screens, fetched after the first frame (page_background_fetch.js).
    backgroundFetched: false,
    // Atlas pages that are WebGL textures now, and decoded pictures of pages held for the game.
    pageTextures: 0,
    pageBitmaps: 0,
    // The game's wishes for a short vibration, whether the device vibrated or not.
    vibrations: 0,
    done: false,
    error: null,
  };
  window.platewise = platewise;

  const canvas = document.getElementById('canvas');
  const messageBox = document.getElementById('message');
  const textCanvas = document.createElement('canvas');
  const textContext = textCanvas.getContext('2d');
  let failed = false;
  let running = false;
  // A message the game plays on under is tapped away; one that stopped the game stays.
  messageBox.addEventListener('pointerdown', () => {
    if (!failed) messageBox.hidden = true;
  });

  const page = {
    storeItem: 'platewise-store',
    pages: [],
    showMessage(text) {
      messageBox.textContent = text;
      messageBox.hidden = false;
    },
    // A message whose cause has gone (the GPU is back) goes; one that stopped the game stays.
    hideMessage(text) {
      if (!failed && messageBox.textContent === text) messageBox.hidden = true;
    },
    // Something the game cannot do without is missing: say what, and start nothing more.
    fail(text) {
      if (failed) return;
      failed = true;
      platewise.error = text;
      page.showMessage(text);
      console.error('platewise: ' + text);
    },
    fitCanvas() {
      if (test) return [canvas.width, canvas.height];
      const ratio = window.devicePixelRatio || 1;
      const width = Math.max(1, Math.round(canvas.clientWidth * ratio));
      const height = Math.max(1, Math.round(canvas.clientHeight * ratio));
      if (canvas.width !== width) canvas.width = width;
      if (canvas.height !== height) canvas.height = height;
      return [width, height];
    },
    // The text in white on a transparent canvas, its ink and a pixel of margin, placed relative
    // to the top-left corner of the text's box (the first line's top), one line per line break.
    setText(text, pixelSize) {
      if (!(pixelSize > 0) || !isFinite(pixelSize)) return null;
      const font = Math.min(pixelSize, MAX_TEXT_PIXELS) + 'px ' + FONT_STACK;
      textContext.font = font;
      const lines = text.split('\n');
      let left = Infinity, right = -Infinity, top = Infinity, bottom = -Infinity;
      const baselines = [];
      let y = 0;
      for (const line of lines) {
        const m = textContext.measureText(line);
        const ascent = m.fontBoundingBoxAscent !== undefined ? m.fontBoundingBoxAscent : pixelSize * 0.88;
        const descent = m.fontBoundingBoxDescent !== undefined ? m.fontBoundingBoxDescent : pixelSize * 0.12;
        const baseline = y + ascent;
        baselines.push(baseline);
        if (line.trim() !== '' && m.actualBoundingBoxRight + m.actualBoundingBoxLeft > 0) {
          left = Math.min(left, -m.actualBoundingBoxLeft);
          right = Math.max(right, m.actualBoundingBoxRight);
          top = Math.min(top, baseline - m.actualBoundingBoxAscent);
          bottom = Math.max(bottom, baseline + m.actualBoundingBoxDescent);
        }
        y += ascent + descent;
      }
      if (!(right > left) || !(bottom > top)) return null;
      const x0 = Math.floor(left) - 1;
      const y0 = Math.floor(top) - 1;
      const width = Math.min(MAX_RASTER_SIDE, Math.ceil(right) + 1 - x0);
      const height = Math.min(MAX_RASTER_SIDE, Math.ceil(bottom) + 1 - y0);
      textCanvas.width = width;
      textCanvas.height = height;
      textContext.font = font;
      textContext.textBaseline = 'alphabetic';
      textContext.fillStyle = '#fff';
      textContext.clearRect(0, 0, width, height);
      lines.forEach((line, i) => textContext.fillText(line, -x0, baselines[i] - y0));
      return { canvas: textCanvas, width, height, x: x0, y: y0 };
    },
  };
  window.platewisePage = page;

  // Every download waits until the offline copy's version is settled: a new version that takes
  // over at the start does so while the old one has nothing to serve (register-service-worker.js).
  const versionSettled = window.platewiseVersionSettled || Promise.resolve();
  function fetchOk(url, what) {
    return versionSettled.then(() => fetch(url)).then(
      (response) => {
        if (!response.ok) throw new Error(what + ' (' + url + ') could not be downloaded: the server answered ' + response.status);
        return window.platewiseProgress ? window.platewiseProgress.count(response, url) : response;
      },
      () => { throw new Error(what + ' (' + url + ') could not be downloaded: check the connection and reload the page.'); });
  }
  const keepOffline = (file, bytes) => window.platewiseOfflineKeep.keep(file, bytes instanceof Blob ? bytes : new Blob([bytes]));

  // The game's code is started here, once the page's own scripts have set up what it calls; its
  // download began with the page's first bytes (a preload in index.html).
  function startCode() {
    const script = document.createElement('script');
    script.src = 'platewise.js';
    script.async = true;
    script.addEventListener('error', () => {
      page.fail('The game\'s code (platewise.js) could not be downloaded: check the connection and reload the page.');
    });
    document.body.appendChild(script);
  }

  // The game's code: fetched here, so that a failed download says so on the page.
  let resolveCode;
  const codeReady = new Promise((resolve) => { resolveCode = resolve; });
  window.Module = {
    canvas,
    noExitRuntime: true,
    onRuntimeInitialized: () => {
      performance.mark('platewise-code-ready');
      resolveCode();
    },
    instantiateWasm: (imports, receive) => {
      const refused = (e) => {
        throw new Error('The game\'s code (platewise.wasm) cannot run in this browser: ' + e.message);
      };
      fetchOk('platewise.wasm', 'The game\'s code')
        .then((response) => {
          // Compiled as its bytes arrive, off the page's main thread, where the browser can and
          // the server says what the file is; else from the whole file.
          const streams = typeof WebAssembly.instantiateStreaming === 'function' &&
            /^application\/wasm\b/.test(response.headers.get('Content-Type') || '') && typeof response.clone === 'function';
          if (!streams) {
            return response.arrayBuffer().then((bytes) => {
              keepOffline('platewise.wasm', bytes);
              return WebAssembly.instantiate(bytes, imports).catch(refused);
            });
          }
          response.clone().blob().then((blob) => keepOffline('platewise.wasm', blob), () => {});
          return WebAssembly.instantiateStreaming(response, imports).catch(refused);
        })
        .then((result) => receive(result.instance, result.module))
        .catch((error) => page.fail(error.message));
      return {};
    },
    onAbort: (what) => page.fail('The game stopped: ' + (what || 'its code failed') + '. Reload the page.'),
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
  };

  versionSettled.then(startCode);
  const assetList = fetchOk('web-assets.json', 'The list of the game\'s files').then((r) => r.text()).then((text) => {
    keepOffline('web-assets.json', text);
    return JSON.parse(text);
  });
  const atlasText = fetchOk('atlas.txt', 'The pictures\' manifest').then((r) => r.text()).then((text) => {
    keepOffline('atlas.txt', text);
    return text;
  });

  // The picture pages. Each is fetched and decoded by the browser, off the main thread, when the
  // game asks for it, and its picture goes as soon as it is a texture; a page whose texture the
  // game let go is fetched (from the browser's cache, as a rule) and decoded again when it is
  // needed again. The first screen's pages start at once, beside the game's code.
  function setUpPages(list, manifest) {
    const match = /^pages (\d+)$/m.exec(manifest);
    const count = match ? Number(match[1]) : 0;
    for (let i = 0; i < count; ++i) {
      page.pages.push({ file: 'atlas_' + i + '.' + list.pageFormat, bitmap: null, loading: false, failed: false, texture: false, generation: 0 });
    }
  }
  // The pages of screen `screen` (web-assets.json's firstScreens), or every page where the list
  // does not say.
  function pagesOf(list, screen) {
    const named = list.firstScreens && list.firstScreens[screen] && list.firstScreens[screen].pages;
    const pages = Array.isArray(named) ? named : page.pages.map((_, i) => i);
    return pages.filter((i) => i >= 0 && i < page.pages.length);
  }

  // Starts decoding page `index` unless it is decoded or on its way; answers when it is done.
  page.loadPage = function (index) {
    const slot = page.pages[index];
    if (!slot || slot.failed || slot.bitmap || slot.loading) return Promise.resolve();
    const generation = ++slot.generation;
    slot.loading = true;
    const file = slot.file;
    // The bytes may be here already, or on their way, fetched ahead (page_background_fetch.js).
    const fetchNow = () => fetchOk(file, 'A picture page').then((r) => r.blob()).then((blob) => {
      keepOffline(file, blob);
      return blob;
    });
    // A download the screen waits for goes before anything fetched ahead.
    const background = window.platewiseBackground;
    let bytes;
    if (slot.blob) {
      bytes = Promise.resolve(slot.blob);
    } else if (slot.fetching) {
      background.keep(slot);
      bytes = background.hold(slot.fetching).then((blob) => blob || fetchNow());
    } else {
      bytes = background.hold(fetchNow());
    }
    return bytes
      .then((blob) => createImageBitmap(blob, { premultiplyAlpha: 'none', colorSpaceConversion: 'none' }).catch(() => {
        throw new Error('A picture page (' + file + ') could not be decoded by this browser.');
      }))
      .then((bitmap) => {
        // Let go while it was on its way: nobody wants it now.
        if (slot.generation !== generation) {
          if (bitmap.close) bitmap.close();
          return;
        }
        slot.bitmap = bitmap;
        slot.loading = false;
        platewise.pageBitmaps += 1;
      }, (error) => {
        if (slot.generation !== generation) return;
        slot.loading = false;
        slot.failed = true;
        // Before the start the page fails as a whole; in a game the pictures of this page are missing.
        if (!running) throw error;
        console.error('platewise: ' + error.message);
        page.showMessage(error.message);
      });
  };

  // Lets page `index`'s decoded picture go, and drops a decode of it under way.
  page.dropPage = function (index) {
    const slot = page.pages[index];
    if (!slot) return;
    slot.generation += 1;
    slot.loading = false;
    if (slot.bitmap) {
      if (slot.bitmap.close) slot.bitmap.close();
      slot.bitmap = null;
      platewise.pageBitmaps -= 1;
    }
  };

  page.languageTag = () => languageTag();

  function languageTag() {
    const languages = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || ''];
    return languages[0] || '';
  }

  // ---- A player's game ----

  let audio = null;
  // Asks the context to run; a refusal (no gesture yet) is answered by the next gesture.
  function resumeQuietly(context) {
    const asked = context.resume();
    if (asked && asked.catch) asked.catch(() => {});
  }
  // Makes the audio output or wakes it; answers its context (see page_audio_unlock.js).
  function startAudio() {
    if (audio && audio.context.state === 'closed') {
      audio.node.disconnect();
      Module._free(audio.pointer);
      audio = null;
    }
    if (audio) {
      if (audio.context.state !== 'running' && document.visibilityState === 'visible') resumeQuietly(audio.context);
      return audio.context;
    }
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return null;
    let context;
    try {
      context = new Context({ sampleRate: SAMPLE_RATE, latencyHint: 'interactive' });
    } catch (e) {
      context = new Context();
    }
    if (context.sampleRate !== SAMPLE_RATE) console.warn('platewise: the audio output runs at ' + context.sampleRate + ' Hz, not 48000 Hz: sounds play at the wrong pitch');
    const node = context.createScriptProcessor(AUDIO_BLOCK, 0, 2);
    context.addEventListener('statechange', () => {
      if (context.state === 'running') platewise.audioRunningAt = performance.now();
    });
    const pointer = Module._malloc(AUDIO_BLOCK * 2 * 4);
    node.onaudioprocess = (event) => {
      const out = event.outputBuffer;
      const left = out.getChannelData(0);
      const right = out.getChannelData(1);
      const frames = out.length;
      Module._platewise_audio_render(pointer, frames);
      const mix = HEAPF32.subarray(pointer >> 2, (pointer >> 2) + frames * 2);
      let peak = 0;
      for (let i = 0; i < frames; ++i) {
        left[i] = mix[2 * i];
        right[i] = mix[2 * i + 1];
        peak = Math.max(peak, Math.abs(left[i]), Math.abs(right[i]));
      }
      // The loudest sample since the page last looked: whether the player hears anything; and
      // when the first block that is heard was made (for the delay from a tap to the sound).
      platewise.audioPeak = Math.max(platewise.audioPeak, peak);
      if (peak > 0 && !platewise.firstSoundAt) platewise.firstSoundAt = performance.now();
    };
    node.connect(context.destination);
    resumeQuietly(context);
    audio = { context, node, pointer };
    platewise.audioContext = context;
    return context;
  }
  page.startAudio = () => startAudio();
  // A watched replay paused or hidden holds its sound too.
  page.holdAudio = (held) => {
    if (!audio) return;
    if (held) audio.context.suspend();
    else if (document.visibilityState === 'visible') audio.context.resume();
  };

  function canvasPoint(event) {
    const rect = canvas.getBoundingClientRect();
    const x = (event.clientX - rect.left) * canvas.width / rect.width;
    const y = canvas.height - (event.clientY - rect.top) * canvas.height / rect.height;
    return [x, y];
  }

  const POINTER_TYPES = { touch: 0, pen: 1, mouse: 2 };
  function listenToInput() {
    const down = new Set();
    const send = (kind, event) => {
      const [x, y] = canvasPoint(event);
      const type = POINTER_TYPES[event.pointerType] !== undefined ? POINTER_TYPES[event.pointerType] : 0;
      const pressure = event.pointerType === 'mouse' || !(event.pressure > 0) ? 1 : event.pressure;
      Module._platewise_pointer(kind, event.pointerId, x, y, type, pressure);
    };
    canvas.addEventListener('pointerdown', (event) => {
      event.preventDefault();
      if (event.pointerType === 'mouse' && event.button !== 0) return;
      down.add(event.pointerId);
      try { canvas.setPointerCapture(event.pointerId); } catch (e) { /* the pointer is gone already */ }
      send(0, event);
    });
    canvas.addEventListener('pointermove', (event) => {
      if (!down.has(event.pointerId)) return;
      event.preventDefault();
      const events = event.getCoalescedEvents ? event.getCoalescedEvents() : [];
      send(1, events.length ? events[events.length - 1] : event);
    });
    const end = (kind) => (event) => {
      if (!down.has(event.pointerId)) return;
      down.delete(event.pointerId);
      send(kind, event);
    };
    canvas.addEventListener('pointerup', end(2));
    canvas.addEventListener('pointercancel', end(3));
    canvas.addEventListener('contextmenu', (event) => event.preventDefault());
    document.addEventListener('touchmove', (event) => event.preventDefault(), { passive: false });
    document.addEventListener('gesturestart', (event) => event.preventDefault());

    const key = (isDown) => (event) => {
      if (isDown && event.repeat) return;
      Module.ccall('platewise_key', null, ['number', 'string', 'string'], [isDown ? 1 : 0, event.key || '', event.code || '']);
    };
    window.addEventListener('keydown', key(true));
    window.addEventListener('keyup', key(false));

    document.addEventListener('visibilitychange', () => {
      const visible = document.visibilityState === 'visible';
      Module._platewise_visibility(visible ? 1 : 0);
      if (audio) {
        if (visible) resumeQuietly(audio.context);
        else audio.context.suspend();
      }
    });
    window.platewiseAudioUnlock.watch(startAudio);
    window.platewiseGpuLoss.watch(canvas, page);
    window.addEventListener('focus', () => Module._platewise_focus(1));
    window.addEventListener('blur', () => Module._platewise_focus(0));
  }

  function runGame(manifest) {
    running = true;
    if (params.get('trace') === '1') Module._platewise_trace_frames();
    const failedStart = Module.ccall('platewise_start_game', 'number', ['string', 'string'], [manifest, languageTag()]);
    if (failedStart) {
      failed = true;
      return;
    }
    // The audio graph is made now, suspended where the browser wants a gesture first, so that the
    // player's first tap only has to resume it.
    startAudio();
    listenToInput();
    if (document.visibilityState !== 'visible') Module._platewise_visibility(0);
    const frame = (now) => {
      Module._platewise_display_frame(now);
      window.requestAnimationFrame(frame);
    };
    window.requestAnimationFrame(frame);
    if (window.platewiseShare) window.platewiseShare.start();
    if (window.platewiseStageLink) window.platewiseStageLink.start();
    window.platewiseSounds.decodeRest();
  }

  // ---- A test run ----

  function runTest(manifest) {
    // The replay: a file's address, or a link (in the parameter or as the page's own fragment).
    const hashLink = window.platewiseLink.isLink(window.location.hash) ? window.location.hash : '';
    const link = window.platewiseLink.isLink(params.get('replay')) ? params.get('replay') : hashLink;
    const replay = link ? 'the link' : params.get('replay') || '';
    const frames = Number(params.get('frames') || '0');
    // A link's replay is handed to the game's own reader; the start then reads it there (null).
    const replayText = link
      ? window.platewiseLink.take(link).then(() => null)
      : replay
        ? fetchOk(new URL(replay, document.baseURI).href, 'The replay').then((r) => r.text())
        : Promise.resolve('');
    const mixAddress = params.get('audio') === '1' ? params.get('audioTo') || '' : '';
    return replayText.then((text) => {
      if (mixAddress) Module._platewise_test_keep_mix();
      const error = Module.ccall('platewise_start_test', 'string',
        ['string', 'string', 'string', 'number', 'string', 'string', 'string'],
        [manifest, text, replay, frames, params.get('clock') || '', params.get('lang') || '', languageTag()]);
      if (error) {
        page.fail(error);
        return;
      }
      platewise.frame = Module._platewise_test_frame();
      // Frames back to back, with a breath now and then so that the page stays alive.
      const step = () => {
        try {
          const begin = performance.now();
          let over = 0;
          while (!over && performance.now() - begin < 50) over = Module._platewise_test_run(10);
          platewise.frame = Module._platewise_test_frame();
          if (!over) setTimeout(step, 0);
          else if (!mixAddress) platewise.done = true;
          else {
            window.platewiseSounds.sendTestMix(mixAddress).then(() => { platewise.done = true; },
              (e) => page.fail(e.message));
          }
        } catch (e) {
          page.fail('The test run stopped: ' + e);
        }
      };
      step();
    });
  }

  // ---- Start ----

  Promise.all([assetList, atlasText]).then(([list, manifest]) => {
    // Marks of when each part was ready, for the figures of a first start.
    const screen = window.platewiseWords.firstScreen();
    platewise.firstScreen = screen;
    let pages = Promise.resolve();
    if (!test) {
      setUpPages(list, manifest);
      pages = Promise.all(pagesOf(list, screen).map((i) => page.loadPage(i))).then(() => performance.mark('platewise-pages-decoded'));
    }
    // What the first screen plays before the game starts (every sound in a test run); the others
    // come in the background after the first frame (page_sounds.js, page_background_fetch.js).
    const firstSounds = (list.firstScreens && list.firstScreens[screen] && list.firstScreens[screen].sounds) || [];
    const sounds = window.platewiseSounds.load(list, codeReady, test, fetchOk, firstSounds);
    sounds.ready.then(() => performance.mark('platewise-sounds-decoded'));
    if (!test) {
      window.addEventListener('platewise-first-frame', () => setTimeout(() => window.platewiseBackground.start({
        nextPages: screen === 'title' ? [] : pagesOf(list, 'title'),
        next: sounds.next,
        after: sounds.after,
      }), 0));
    }
    // Only one tab at a time plays on the one store: this one waits until it is its turn.
    // (A watched replay touches no store: it needs no turn.)
    const ours = test || watching ? Promise.resolve() : window.platewiseTabLock.whenOurs();
    return Promise.all([sounds.ready, pages, codeReady, ours]).then(() => {
      if (failed) return;
      if (watching) return window.platewiseWatch.run({ manifest, page });
      return test ? runTest(manifest) : runGame(manifest);
    });
  }).catch((error) => page.fail(error && error.message ? error.message : String(error)));
})();
