// "Share this game": once the player's latest game has ended (an Endless game over, a stage
// cleared or failed), a small control outside the game's picture hands out a link that replays it,
// through the phone's share sheet where there is one, else by copying it.
'use strict';

(function () {
  const CANVAS_RATIO = 1080 / 1920;
  const CHECK_MS = 250;

  // Where the control goes: in the band the letterbox leaves above the game's picture, or beside
  // it, or else over the page's top edge, where the game draws no button.
  function place(control) {
    const width = window.innerWidth;
    const height = window.innerHeight;
    const pictureWidth = Math.min(width, height * CANVAS_RATIO);
    const pictureHeight = pictureWidth / CANVAS_RATIO;
    const topBand = (height - pictureHeight) / 2;
    const sideBand = (width - pictureWidth) / 2;
    const s = control.style;
    s.left = s.right = s.top = s.transform = '';
    if (topBand >= 36) {
      s.top = Math.max(2, (topBand - control.offsetHeight) / 2) + 'px';
      s.left = '50%';
      s.transform = 'translateX(-50%)';
    } else if (sideBand >= control.offsetWidth + 8) {
      s.top = '8px';
      s.right = Math.max(4, (sideBand - control.offsetWidth) / 2) + 'px';
    } else {
      s.top = '0';
      s.left = '50%';
      s.transform = 'translateX(-50%)';
    }
  }

  function makeControl() {
    const control = document.createElement('button');
    control.id = 'share-game';
    control.type = 'button';
    control.textContent = 'Share this game';
    const s = control.style;
    s.position = 'fixed';
    s.zIndex = '10';
    s.padding = '6px 14px';
    s.border = '0';
    s.borderRadius = '16px';
    s.background = '#fff8ec';
    s.color = '#3a2410';
    s.font = '600 14px/1.2 sans-serif';
    s.boxShadow = '0 1px 4px rgba(0,0,0,0.4)';
    s.touchAction = 'manipulation';
    control.hidden = true;
    document.body.appendChild(control);
    return control;
  }

  function showNote(control, text) {
    control.textContent = text;
    setTimeout(() => { control.textContent = 'Share this game'; }, 2500);
  }

  async function share(control) {
    const replay = Module.ccall('platewise_finished_game_replay', 'string', [], []);
    if (!replay) return;
    const link = window.location.href.split('#')[0] + window.platewiseLink.MARKER + await window.platewiseLink.encode(replay);
    window.platewise.sharedLink = link;
    if (navigator.share) {
      try {
        await navigator.share({ title: 'Platewise', text: 'Watch my game of Platewise', url: link });
      } catch (e) {
        // The player closed the share sheet.
      }
      return;
    }
    try {
      await navigator.clipboard.writeText(link);
      showNote(control, 'Link copied');
    } catch (e) {
      window.prompt('Copy this link to share the game:', link);
    }
  }

  function start() {
    const control = makeControl();
    control.addEventListener('click', () => {
      share(control).catch((e) => console.warn('platewise: the game cannot be shared: ' + e.message));
    });
    window.addEventListener('resize', () => { if (!control.hidden) place(control); });
    setInterval(() => {
      const finished = Module._platewise_finished_game() === 1;
      window.platewise.shareOffered = finished;
      if (finished === !control.hidden) return;
      control.hidden = !finished;
      if (finished) place(control);
    }, CHECK_MS);
  }

  window.platewiseShare = { start };
})();
