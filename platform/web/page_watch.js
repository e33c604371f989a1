// A game watched from a link (index.html#watch=DATA): the replay plays in the page on a store of
// its own in memory, with a bar below the game's picture to play and pause it, change its speed,
// step one frame and seek over the whole game; touches on the game are not the replay's and go
// nowhere. At its end, "Play it yourself" leads to the title with the player's own store. A link
// that cannot be watched gets a plain message, and the title after a tap. A GPU taken back and
// given again (page_gpu_loss.js) leaves the replay on the frame where it was.
'use strict';

(function () {
  const BAR_HEIGHT = 56;
  const SPEEDS = [['½×', 0.5], ['1×', 1], ['2×', 2], ['4×', 4]];
  const state = { frame: 0, length: 0, playing: false, ended: false, lastSeekMs: null, speed: 1 };

  function toTitle() {
    window.location.replace(window.location.pathname + window.location.search);
  }

  // What is wrong, as text only, and the title after a tap.
  function refuse(page, what) {
    const splash = document.getElementById('splash');
    if (splash) splash.remove();
    page.showMessage('This link does not hold a game that can be watched: ' + what + '. Tap for the title.');
    window.platewise.error = what;
    document.addEventListener('pointerup', toTitle, { once: true });
  }

  function button(label, title) {
    const b = document.createElement('button');
    b.type = 'button';
    b.textContent = label;
    b.title = title;
    b.setAttribute('aria-label', title);
    const s = b.style;
    s.minWidth = '40px';
    s.height = '40px';
    s.margin = '0 2px';
    s.border = '0';
    s.borderRadius = '8px';
    s.background = '#fff8ec';
    s.color = '#3a2410';
    s.font = '600 15px/1 sans-serif';
    s.touchAction = 'manipulation';
    return b;
  }

  function makeBar() {
    const bar = document.createElement('div');
    bar.id = 'watch-bar';
    const s = bar.style;
    s.position = 'fixed';
    s.left = '0';
    s.right = '0';
    s.bottom = '0';
    // Above a phone's home indicator, where there is one.
    s.height = 'calc(' + BAR_HEIGHT + 'px + env(safe-area-inset-bottom, 0px))';
    s.paddingBottom = 'env(safe-area-inset-bottom, 0px)';
    s.display = 'flex';
    s.alignItems = 'center';
    s.paddingLeft = '6px';
    s.paddingRight = '6px';
    s.boxSizing = 'border-box';
    s.background = '#2a1a0c';
    s.color = '#fff8ec';
    s.font = '13px/1 sans-serif';
    s.zIndex = '10';
    s.touchAction = 'manipulation';
    const play = button('▶', 'Play');
    play.id = 'watch-play';
    const step = button('+1', 'One frame on');
    step.id = 'watch-step';
    const speeds = SPEEDS.map(([label, value]) => {
      const b = button(label, 'Speed ' + label);
      b.dataset.speed = String(value);
      b.style.minWidth = '34px';
      return b;
    });
    const seek = document.createElement('input');
    seek.id = 'watch-seek';
    seek.type = 'range';
    seek.min = '1';
    seek.setAttribute('aria-label', 'Seek');
    seek.style.flex = '1';
    seek.style.minWidth = '60px';
    seek.style.margin = '0 6px';
    const again = button('Play it yourself', 'Play it yourself');
    again.id = 'watch-play-yourself';
    again.style.padding = '0 12px';
    again.style.whiteSpace = 'nowrap';
    again.style.flexShrink = '0';
    again.hidden = true;
    // How far the work in hand has come: learning where the replay ends, a long seek.
    const progress = document.createElement('span');
    progress.id = 'watch-progress';
    progress.setAttribute('role', 'status');
    progress.style.minWidth = '3em';
    progress.style.textAlign = 'right';
    progress.hidden = true;
    bar.append(play, ...speeds, step, seek, progress, again);
    document.body.appendChild(bar);
    return { bar, play, step, speeds, seek, progress, again };
  }

  // The game's own reader judges the link; the frames that learn where the replay ends, and every
  // seek, run in slices between the page's frames, with their progress on the bar.
  async function run({ manifest, page }) {
    // Another address is another game: a new link starts it, a bad one is refused with its
    // message, none leads to the title.
    window.addEventListener('hashchange', () => {
      if (window.platewiseLink.isLink(window.location.hash)) window.location.reload();
      else toTitle();
    });
    try {
      await window.platewiseLink.take(window.location.hash);
    } catch (e) {
      refuse(page, e.message);
      return;
    }
    const error = Module.ccall('platewise_start_watch', 'string', ['string', 'string', 'string'], [manifest, null, page.languageTag()]);
    if (error) {
      refuse(page, error);
      return;
    }
    // The title's tune is in; the other sounds follow between the frames, as in a player's game.
    window.platewiseSounds.decodeRest();
    // The replay's own screen, shown whole above the bar.
    const canvas = document.getElementById('canvas');
    canvas.width = Module._platewise_watch_screen(0);
    canvas.height = Module._platewise_watch_screen(1);
    canvas.style.height = 'calc(100% - ' + BAR_HEIGHT + 'px - env(safe-area-inset-bottom, 0px))';
    canvas.style.objectFit = 'contain';
    // A phone that takes the GPU back holds the replay where it was, as it holds a player's game.
    window.platewiseGpuLoss.watch(canvas, page);
    const ui = makeBar();
    window.platewise.watch = state;
    state.longestSliceMs = 0;

    const control = (what, value) => { state.frame = Module._platewise_watch_control(what, value); };
    const setSpeed = (value) => {
      state.speed = value;
      control(1, value);
      for (const b of ui.speeds) b.setAttribute('aria-pressed', String(Number(b.dataset.speed) === value));
      for (const b of ui.speeds) b.style.background = Number(b.dataset.speed) === value ? '#f0b040' : '#fff8ec';
    };
    const show = () => {
      state.frame = Module._platewise_watch_frame();
      state.playing = Module._platewise_watch_playing() === 1;
      const progress = Module._platewise_watch_progress();
      state.working = progress >= 0;
      state.ended = state.length > 0 && !state.working && state.frame >= state.length;
      if (state.playing !== state.soundPlaying) {
        state.soundPlaying = state.playing;
        page.holdAudio(!state.playing);
      }
      ui.play.textContent = state.playing ? '❚❚' : '▶';
      ui.play.title = state.playing ? 'Pause' : 'Play';
      ui.progress.hidden = !state.working;
      if (state.working) ui.progress.textContent = Math.floor(progress * 100) + '%';
      if (document.activeElement !== ui.seek && !state.working) ui.seek.value = String(state.frame);
      // At the end the offer to play takes the place of the speeds and the step.
      if (ui.again.hidden === state.ended) {
        ui.again.hidden = !state.ended;
        for (const b of [...ui.speeds, ui.step]) b.hidden = state.ended;
      }
      window.platewise.frame = state.frame;
    };
    // Each display frame: a slice of the work in hand, or the frames come due; timed, so that a
    // test can hold the longest against the page's budget.
    const displayFrame = (now) => {
      const begin = performance.now();
      Module._platewise_watch_display_frame(now);
      state.longestSliceMs = Math.max(state.longestSliceMs, performance.now() - begin);
      show();
    };
    const idle = () => new Promise((resolve) => {
      const wait = () => (Module._platewise_watch_progress() < 0 ? resolve() : window.requestAnimationFrame(wait));
      wait();
    });
    const frame = (now) => {
      displayFrame(now);
      window.requestAnimationFrame(frame);
    };
    window.requestAnimationFrame(frame);
    show();

    // Where the replay ends is learnt first, in slices.
    await idle();
    state.length = Module._platewise_watch_length();
    ui.seek.max = String(state.length);
    document.addEventListener('pointerdown', () => {
      page.startAudio();
      page.holdAudio(!state.playing);
    }, true);
    ui.play.addEventListener('click', () => { control(0, state.playing ? 0 : 1); show(); });
    ui.step.addEventListener('click', () => { control(2, 0); show(); });
    for (const b of ui.speeds) b.addEventListener('click', () => setSpeed(Number(b.dataset.speed)));
    ui.seek.addEventListener('input', () => { control(3, Number(ui.seek.value)); show(); });
    ui.seek.addEventListener('change', () => ui.seek.blur());
    ui.again.addEventListener('click', toTitle);
    document.addEventListener('visibilitychange', () => {
      if (document.visibilityState !== 'visible' && state.playing) { control(0, 0); show(); }
    });
    // The page's test hook: a seek without a finger on the bar, timed from the ask to the frame
    // on the screen; `state.longestSliceMs` is the longest the page was kept busy at once.
    window.platewise.watchSeek = async (target) => {
      const begin = performance.now();
      control(3, target);
      show();
      await idle();
      state.lastSeekMs = performance.now() - begin;
      show();
      return state.lastSeekMs;
    };

    setSpeed(1);
    control(3, 1);
    window.platewise.firstFrameDrawn = true;
    window.dispatchEvent(new Event('platewise-first-frame'));
    control(0, 1);
    show();
  }

  window.platewiseWatch = { run, watching: () => window.location.hash.startsWith(window.platewiseLink.MARKER) };
})();
