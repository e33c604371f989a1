// A phone takes the GPU back from a page in the background or short of memory, and may give it
// back later. While it is gone no game frame runs (the game, or the replay watched from a link,
// waits where it was, its sound too); when it comes back the game's drawing is made again and the
// game goes on from the same frame.
// A GPU that does not come back soon, or comes back unable to draw, leaves a message to reload.
'use strict';

window.platewiseGpuLoss = (function () {
  const LOST = ['The browser stopped the game\'s drawing. Reload the page to go on playing.',
    'ブラウザがゲームの描画を止めました。続けて遊ぶにはページを読み込み直してください。'];
  // Long enough for a browser that gives the GPU straight back, short enough that a player is not
  // left in front of a frozen picture without a word.
  const RESTORE_WAIT_MS = 2000;

  function watch(canvas, page) {
    let timer = 0;
    // The message as it was shown, in the language of that moment.
    let shown = '';
    const say = () => (shown = window.platewiseWords.say(LOST));
    canvas.addEventListener('webglcontextlost', (event) => {
      // Without this the browser never gives the context back.
      event.preventDefault();
      Module._platewise_gpu_lost();
      window.platewise.gpuLost = true;
      console.warn('platewise: the browser took the GPU back; the game waits for it');
      clearTimeout(timer);
      timer = setTimeout(() => page.showMessage(say()), RESTORE_WAIT_MS);
    });
    canvas.addEventListener('webglcontextrestored', () => {
      clearTimeout(timer);
      if (!Module._platewise_gpu_restored()) {
        page.fail(say());
        return;
      }
      window.platewise.gpuLost = false;
      window.platewise.gpuRestores = (window.platewise.gpuRestores || 0) + 1;
      if (shown) page.hideMessage(shown);
      console.log('platewise: the GPU is back; the game goes on');
    });
  }

  return { watch };
})();
