// While the game's frames wait for the pictures of a new screen (see WebGameRunner), the page says
// so in a small note, after a moment, so that a short wait does not flicker.
'use strict';

(function () {
  const NOTE_DELAY_MS = 300;
  const TEXT = ['Loading…', '読み込み中…'];
  const note = document.getElementById('loading-note');
  if (!note) return;
  let english = null;
  let timer = 0;

  window.addEventListener('platewise-play-state', (event) => {
    english = event.detail.english;
  });
  window.addEventListener('platewise-pages-awaited', (event) => {
    clearTimeout(timer);
    if (!event.detail.awaited) {
      note.hidden = true;
      return;
    }
    timer = setTimeout(() => {
      const japanese = english === null ? /^ja\b/i.test(navigator.language || '') : !english;
      note.textContent = TEXT[japanese ? 1 : 0];
      note.hidden = false;
    }, NOTE_DELAY_MS);
  });
})();
