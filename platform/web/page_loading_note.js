// While the game's frames wait for the pictures of a new screen (see WebGameRunner), the page says
// so in a small note, after a moment, so that a short wait does not flicker.
'use strict';

(function () {
  const NOTE_DELAY_MS = 300;
  const TEXT = ['Loading…', '読み込み中…'];
  const note = document.getElementById('loading-note');
  if (!note) return;
  let timer = 0;
  window.addEventListener('platewise-pages-awaited', (event) => {
    clearTimeout(timer);
    if (!event.detail.awaited) {
      note.hidden = true;
      return;
    }
    timer = setTimeout(() => {
      note.textContent = window.platewiseWords.say(TEXT);
      note.hidden = false;
    }, NOTE_DELAY_MS);
  });
})();
