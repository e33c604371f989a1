// "Share this game": while the end of the player's latest game is on the screen (an Endless game
// over, a stage cleared or failed), a small control that hides nothing the game draws hands out a
// link that replays it, through the phone's share sheet where there is one, else by copying it. It
// goes when the player leaves that screen. Its words follow the game's language (page_words.js).
// window.platewiseShare.share(text, link) is the page's one way to share, for anything the game
// hands out.
'use strict';

(function () {
  const CANVAS_RATIO = 1080 / 1920;
  const CHECK_MS = 250;
  const NOTE_MS = 2500;
  const MARGIN = 4;
  const WORDS = {
    control: ['Share this game', 'このゲームをシェア'],
    short: ['Share', 'シェア'],
    copied: ['Link copied', 'リンクをコピーしました'],
    copyThis: ['Copy this link to share it:', 'このリンクをコピーしてシェアしてください：'],
    sheetText: ['Watch my game of Platewise', 'Platewiseのわたしのゲームを見てね'],
  };
  const say = (key) => window.platewiseWords.say(WORDS[key]);

  let control = null;
  let noteTimer = 0;

  // The game's picture: the 9:16 canvas fitted into the page, centred, in CSS pixels.
  function pictureBox() {
    const width = window.innerWidth;
    const height = window.innerHeight;
    const pictureWidth = Math.min(width, height * CANVAS_RATIO);
    const pictureHeight = pictureWidth / CANVAS_RATIO;
    return { width, height, left: (width - pictureWidth) / 2, top: (height - pictureHeight) / 2, pictureWidth, pictureHeight };
  }

  // The place the end screens leave free, in canvas units (1080 x 1920, y down): the counter
  // below the board, right of the play buttons and above the guide, where nothing is drawn and no
  // button of the game lies.
  const FREE_PLACE = { x: 420, y: 1420, width: 620, height: 140 };

  // Where the control goes, never over what the game draws: in the band the letterbox leaves above
  // the picture, or beside it; where neither has room (a 9:16 screen, or a window only a little
  // wider), in the place the end screens leave free; the short label where the whole one does not
  // fit. Answers which.
  function place() {
    const box = pictureBox();
    const scale = box.pictureWidth / 1080;
    const s = control.style;
    s.left = s.right = s.top = s.bottom = s.transform = '';
    const fits = (text, height, width) => {
      control.textContent = text;
      return control.offsetHeight + 2 * MARGIN <= height && control.offsetWidth + 2 * MARGIN <= width;
    };
    for (const key of ['control', 'short']) {
      if (fits(say(key), box.top, box.width)) {
        s.top = Math.max(MARGIN, (box.top - control.offsetHeight) / 2) + 'px';
        s.left = '50%';
        s.transform = 'translateX(-50%)';
        return 'top band';
      }
      if (fits(say(key), box.height, box.left)) {
        s.top = MARGIN * 2 + 'px';
        s.right = Math.max(MARGIN, (box.left - control.offsetWidth) / 2) + 'px';
        return 'side band';
      }
    }
    if (!fits(say('control'), FREE_PLACE.height * scale, FREE_PLACE.width * scale)) control.textContent = say('short');
    s.left = box.left + (FREE_PLACE.x + FREE_PLACE.width / 2) * scale - control.offsetWidth / 2 + 'px';
    s.top = box.top + (FREE_PLACE.y + FREE_PLACE.height / 2) * scale - control.offsetHeight / 2 + 'px';
    return 'free place';
  }

  function makeControl() {
    const button = document.createElement('button');
    button.id = 'share-game';
    button.type = 'button';
    button.hidden = true;
    document.body.appendChild(button);
    return button;
  }

  // A short note in the game's language: on the control, which then shows its own label again; or,
  // for a share of something else (the control is not up), in a note of its own near the bottom.
  let note = null;
  function showNote(key) {
    if (!control || control.hidden) {
      if (!note) {
        note = document.createElement('div');
        note.id = 'share-note';
        note.setAttribute('role', 'status');
        document.body.appendChild(note);
      }
      note.textContent = say(key);
      note.hidden = false;
      clearTimeout(noteTimer);
      noteTimer = setTimeout(() => { note.hidden = true; }, NOTE_MS);
      return;
    }
    clearTimeout(noteTimer);
    control.dataset.note = key;
    control.textContent = say(key);
    noteTimer = setTimeout(() => {
      delete control.dataset.note;
      if (!control.hidden) window.platewise.sharePlace = place();
    }, NOTE_MS);
  }

  // Offers `text` and `link` to the share sheet, else copies the link and says so, else shows it
  // for the player to copy. Answers how it went: 'shared', 'copied', 'shown' or 'closed'.
  async function share(text, link) {
    if (navigator.share) {
      try {
        await navigator.share({ title: 'Platewise', text, url: link });
        return 'shared';
      } catch (e) {
        // The player closed the share sheet.
        return 'closed';
      }
    }
    try {
      await navigator.clipboard.writeText(link);
      showNote('copied');
      return 'copied';
    } catch (e) {
      window.prompt(say('copyThis'), link);
      return 'shown';
    }
  }

  async function shareFinishedGame() {
    const replay = Module.ccall('platewise_finished_game_replay', 'string', [], []);
    if (!replay) return;
    const link = window.location.href.split('#')[0] + window.platewiseLink.MARKER + await window.platewiseLink.encode(replay);
    window.platewise.sharedLink = link;
    await share(say('sheetText'), link);
  }

  function start() {
    control = makeControl();
    control.addEventListener('click', () => {
      shareFinishedGame().catch((e) => console.warn('platewise: the game cannot be shared: ' + e.message));
    });
    const replace = () => {
      if (!control.hidden && !control.dataset.note) window.platewise.sharePlace = place();
    };
    window.addEventListener('resize', replace);
    window.platewiseWords.follow(replace);
    setInterval(() => {
      const finished = Module._platewise_finished_game() === 1;
      window.platewise.shareOffered = finished;
      if (finished === !control.hidden) return;
      control.hidden = !finished;
      clearTimeout(noteTimer);
      delete control.dataset.note;
      if (finished) replace();
    }, CHECK_MS);
  }

  window.platewiseShare = { start, share };
})();
